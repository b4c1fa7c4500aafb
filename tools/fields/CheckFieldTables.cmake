# Writes the Tiled project and the level guide's class tables afresh from the
# classes' field tables and fails when the committed files differ, so that
# neither drifts from the code. Run by ctest:
#   cmake -DTOOL=ct_field_tables -DSOURCE=<repo> -DOUT=<dir> -P CheckFieldTables.cmake
file(MAKE_DIRECTORY ${OUT})
configure_file(${SOURCE}/docs/levels.md ${OUT}/levels.md COPYONLY)
execute_process(COMMAND ${TOOL} --tiled-project ${OUT}/carrot-trail.tiled-project --docs ${OUT}/levels.md
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ct_field_tables failed (${rc})")
endif()
set(stale)
foreach(pair "assets/carrot-trail.tiled-project;carrot-trail.tiled-project" "docs/levels.md;levels.md")
  list(GET pair 0 committed)
  list(GET pair 1 written)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE}/${committed} ${OUT}/${written} RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    list(APPEND stale ${committed})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "out of date with the classes' field tables: ${stale}; write them again with\n"
    "  ct_field_tables --tiled-project assets/carrot-trail.tiled-project --docs docs/levels.md")
endif()
