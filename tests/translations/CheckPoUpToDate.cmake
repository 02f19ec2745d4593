# Extracts the texts of the launcher's and the metainfo's templates as
# translations/README.md tells, merges each language's .po file with
# them, and fails when a text is untranslated (new in a template), fuzzy
# (changed) or obsolete (gone from the templates). The shipped files stay as
# they are.
#
#   cmake -DXGETTEXT=... -DMSGMERGE=... -DMSGATTRIB=... -DSOURCE_DIR=... -DLANGUAGES=... -DSCRATCH=... -P this
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${XGETTEXT} --from-code=UTF-8 --add-location=file -o ${SCRATCH}/templates.pot
                        packaging/org.example.kelmaro.desktop.in packaging/org.example.kelmaro.metainfo.xml.in
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "xgettext failed")
endif()
set(problems "")
foreach(language IN LISTS LANGUAGES)
  set(merged ${SCRATCH}/${language}.po)
  execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching -o ${merged}
                          ${SOURCE_DIR}/translations/metadata/${language}.po ${SCRATCH}/templates.pot
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "msgmerge failed for ${language}")
  endif()
  foreach(kind untranslated only-fuzzy only-obsolete)
    execute_process(COMMAND ${MSGATTRIB} --${kind} --no-wrap ${merged} OUTPUT_VARIABLE found)
    # Each entry's text on one line; the header's (empty) text is no entry.
    string(REGEX MATCHALL "\nmsgid \"[^\"\n][^\n]*" texts "\n${found}")
    list(JOIN texts "" texts)
    if(texts)
      string(REPLACE "--only-" "" shown "--${kind}")
      string(REPLACE "--" "" shown "${shown}")
      string(APPEND problems "\n  ${language}.po, ${shown}:${texts}")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "translations/metadata/ does not translate the templates as they are now (see "
                      "translations/README.md):${problems}")
endif()
