# Builds the Debian package of the build into OUT_DIR with the package
# settings of scripts/package.sh, and checks what an install of it brings: the
# game folder with the sounds and the theme, and every package the program
# needs at run time, also those it does not link (the sound libraries, Qt's
# X11 platform plugin), as the packages installed here lay them out, and the
# recommendation of Qt's translations.
#
# The build is installed first and cpack packs that tree: cpack left to
# install the build itself would first bring the whole build up to date,
# the sanitized and fuzz builds included, from inside a test.
file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${OUT_DIR}/tree/usr
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT_DIR}
                        -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=${OUT_DIR}/tree;/"
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB deb ${OUT_DIR}/kelmaro_*.deb)
if(NOT deb)
  message(FATAL_ERROR "cpack made no kelmaro_*.deb in ${OUT_DIR}:\n${output}")
endif()

set(problems "")
execute_process(COMMAND ${DPKG_DEB} --contents ${deb} OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
foreach(file usr/lib/kelmaro/kelmaro usr/lib/kelmaro/Sound/Default/Rotate.wav usr/lib/kelmaro/Music/Theme.wav
             usr/bin/kelmaro)
  string(FIND "${contents}" " ./${file}" at)
  if(at EQUAL -1)
    string(APPEND problems "\n  no ${file}")
  endif()
endforeach()

# Every file the program needs at run time comes with a package it depends on:
# a library it links (found by the library scan) and those it loads by name.
execute_process(COMMAND ${DPKG_DEB} --field ${deb} Depends OUTPUT_VARIABLE depends COMMAND_ERROR_IS_FATAL ANY)
string(STRIP "${depends}" depends)
string(REGEX REPLACE "\\([^)]*\\)" "" names "${depends}")
string(REGEX REPLACE "[ \n]" "" names "${names}")
string(REGEX REPLACE "[,|]" ";" names "${names}")
set(brought "")
foreach(name IN LISTS names)
  execute_process(COMMAND ${DPKG_QUERY} --listfiles ${name} OUTPUT_VARIABLE files RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    string(APPEND problems "\n  depends on ${name}, which is not installed here")
  endif()
  string(APPEND brought "${files}")
endforeach()
foreach(file libQt6Widgets.so.6 libSDL2-2.0.so.0 libSDL2_mixer-2.0.so.0 qt6/plugins/platforms/libqxcb.so)
  string(FIND "${brought}" "/${file}\n" at)
  if(at EQUAL -1)
    string(APPEND problems "\n  no dependency brings ${file}")
  endif()
endforeach()

# Qt's own texts in the player's language come with Qt's translations.
execute_process(COMMAND ${DPKG_DEB} --field ${deb} Recommends OUTPUT_VARIABLE recommends COMMAND_ERROR_IS_FATAL ANY)
if(NOT recommends MATCHES "qt6-translations-l10n")
  string(APPEND problems "\n  no recommendation of qt6-translations-l10n")
endif()

if(problems)
  message(FATAL_ERROR "${deb} (Depends: ${depends}):${problems}")
endif()
