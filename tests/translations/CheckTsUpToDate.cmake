# Runs lupdate over the code into copies of the shipped translation files and
# checks the copies: a text the code has and a file lacks comes out
# unfinished, and a text a file has and the code no longer has comes out
# vanished, so either fails the check. The shipped files stay as they are.
#
#   cmake -DLUPDATE=... -DTSCHECK=... -DSOURCE_LIST=... -DOPTIONS=... -DTS_FILES=... -DSCRATCH=... -P this
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(copies)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${SCRATCH}/${name})
  list(APPEND copies ${SCRATCH}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} @${SOURCE_LIST} -ts ${copies}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed")
endif()
execute_process(COMMAND ${TSCHECK} ${copies} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The translation files do not hold the code's texts as they are now: run "
                      "'cmake --build build --target update_translations', then translate what is "
                      "unfinished and remove what has vanished (see translations/CMakeLists.txt).")
endif()
