# Each library sees only the folders and headers it may use. A library's
# include path is a view of the source tree made of links to just those
# entries, so an include of anything else fails to compile.
#
#   kelmaro_layer_view(target ENTRIES game settings/Options.h ...)
function(kelmaro_layer_view target)
  cmake_parse_arguments(ARG "" "" "ENTRIES" ${ARGN})
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${view})
  foreach(entry IN LISTS ARG_ENTRIES)
    get_filename_component(parent ${view}/${entry} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${entry} ${view}/${entry} SYMBOLIC COPY_ON_ERROR)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${view})
  else()
    target_include_directories(${target} PUBLIC ${view})
  endif()
endfunction()
