# Installs the build into PREFIX and checks the layout: the game folder with
# its sounds and music, the relative link in bin, and the desktop files with
# icons of the right size; the installed program, launcher and metainfo speak
# every language of LANGUAGES.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(problems "")
function(problem text)
  set(problems "${problems}\n  ${text}" PARENT_SCOPE)
endfunction()

set(game ${PREFIX}/lib/kelmaro)
if(NOT EXISTS ${game}/kelmaro OR IS_SYMLINK ${game}/kelmaro OR IS_DIRECTORY ${game}/kelmaro)
  problem("no program file lib/kelmaro/kelmaro")
endif()
if(NOT IS_SYMLINK ${PREFIX}/bin/kelmaro)
  problem("bin/kelmaro is not a link")
else()
  file(READ_SYMLINK ${PREFIX}/bin/kelmaro target)
  if(NOT target STREQUAL "../lib/kelmaro/kelmaro")
    problem("bin/kelmaro points at ${target}")
  endif()
endif()
# The sound schemes and the music, as the build laid them out.
foreach(folder Sound Music)
  if(NOT IS_DIRECTORY ${game}/${folder})
    problem("no lib/kelmaro/${folder}")
  endif()
  file(GLOB_RECURSE built RELATIVE ${BUILD_DIR}/${folder} ${BUILD_DIR}/${folder}/*)
  file(GLOB_RECURSE installed RELATIVE ${game}/${folder} ${game}/${folder}/*)
  if(NOT built STREQUAL installed)
    problem("${folder}/ holds [${installed}], the build's [${built}]")
  endif()
endforeach()
if(NOT EXISTS ${game}/Music/Theme.wav)
  problem("no lib/kelmaro/Music/Theme.wav")
endif()

foreach(file applications/org.example.kelmaro.desktop metainfo/org.example.kelmaro.metainfo.xml
             man/man6/kelmaro.6.gz doc/kelmaro/copyright doc/kelmaro/changelog.gz)
  if(NOT EXISTS ${PREFIX}/share/${file})
    problem("no share/${file}")
  endif()
endforeach()

# A PNG's width and height are the big-endian words at bytes 16 and 20.
foreach(size 16 24 32 48 64 128 256)
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/kelmaro.png)
  if(NOT EXISTS ${icon})
    problem("no ${size}-pixel icon")
    continue()
  endif()
  file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
  math(EXPR word "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${word}" 2 -1 word)
  string(LENGTH "${word}" length)
  math(EXPR padding "8 - ${length}")
  string(REPEAT 0 ${padding} zeros)
  if(NOT header STREQUAL "${zeros}${word}${zeros}${word}")
    problem("the ${size}-pixel icon measures ${header}")
  endif()
endforeach()

# The translations come with the program: its --help in each language.
foreach(language IN LISTS LANGUAGES)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL LANG=C.UTF-8 LANGUAGE=${language}
                          ${game}/kelmaro --help
                  OUTPUT_VARIABLE help RESULT_VARIABLE failed)
  string(REGEX MATCH "^[^\n]*" usage "${help}")
  if(failed OR usage STREQUAL "Usage: kelmaro [--help | --version]" OR NOT usage MATCHES "kelmaro")
    problem("the installed program's --help in ${language} begins \"${usage}\"")
  endif()
endforeach()
# The launcher names, describes and finds the game in each language, and the
# metainfo summarises and describes it.
file(READ ${PREFIX}/share/applications/org.example.kelmaro.desktop launcher)
file(READ ${PREFIX}/share/metainfo/org.example.kelmaro.metainfo.xml metainfo)
foreach(language IN LISTS LANGUAGES)
  foreach(key Name GenericName Comment Keywords)
    if(NOT launcher MATCHES "\n${key}\\[${language}\\]=[^\n]")
      problem("the launcher has no ${key}[${language}]")
    endif()
  endforeach()
  # gettext writes the language as XML has it ("pt-BR") since 0.22, as Qt does before ("pt_BR").
  string(REPLACE "_" "[-_]" xml_language "${language}")
  foreach(element summary p li caption keyword)
    if(NOT metainfo MATCHES "<${element} xml:lang=\"${xml_language}\">")
      problem("the metainfo has no ${element} in ${language}")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "install under ${PREFIX}:${problems}")
endif()
