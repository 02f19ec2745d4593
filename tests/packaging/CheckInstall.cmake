# Installs the build into PREFIX and checks the layout: the game folder, the
# relative link in bin, and the desktop files with icons of the right size.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(problems "")
macro(expect condition text)
  if(NOT (${condition}))
    string(APPEND problems "\n  ${text}")
  endif()
endmacro()

set(game ${PREFIX}/lib/kelmaro)
expect("EXISTS ${game}/kelmaro AND NOT IS_SYMLINK ${game}/kelmaro" "no program file lib/kelmaro/kelmaro")
expect("IS_DIRECTORY ${game}/Sound" "no lib/kelmaro/Sound")
expect("IS_SYMLINK ${PREFIX}/bin/kelmaro" "bin/kelmaro is not a link")
if(IS_SYMLINK ${PREFIX}/bin/kelmaro)
  file(READ_SYMLINK ${PREFIX}/bin/kelmaro target)
  expect("\"${target}\" STREQUAL \"../lib/kelmaro/kelmaro\"" "bin/kelmaro points at ${target}")
endif()
file(GLOB_RECURSE sounds_built RELATIVE ${BUILD_DIR}/Sound ${BUILD_DIR}/Sound/*)
file(GLOB_RECURSE sounds_installed RELATIVE ${game}/Sound ${game}/Sound/*)
expect("\"${sounds_built}\" STREQUAL \"${sounds_installed}\"" "Sound/ differs from the build's")

foreach(file applications/org.example.kelmaro.desktop metainfo/org.example.kelmaro.metainfo.xml
             man/man6/kelmaro.6.gz doc/kelmaro/copyright doc/kelmaro/changelog.gz)
  expect("EXISTS ${PREFIX}/share/${file}" "no share/${file}")
endforeach()

# A PNG's width and height are the big-endian words at bytes 16 and 20.
foreach(size 16 24 32 48 64 128 256)
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/kelmaro.png)
  if(NOT EXISTS ${icon})
    string(APPEND problems "\n  no ${size}-pixel icon")
    continue()
  endif()
  file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
  math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hex_size}" 2 -1 digits)
  string(LENGTH "${digits}" length)
  while(length LESS 8)
    string(PREPEND digits 0)
    string(LENGTH "${digits}" length)
  endwhile()
  expect("\"${header}\" STREQUAL \"${digits}${digits}\"" "the ${size}-pixel icon measures ${header}")
endforeach()

if(problems)
  message(FATAL_ERROR "install under ${PREFIX}:${problems}")
endif()
