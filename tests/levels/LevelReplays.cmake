# One test per level map in assets/levels: the game plays the level's committed
# replay headless and its report must show the victory window, three stars and
# no death, and the flag must be reached on the frame the replay's header names.
# A level without a replay fails its test.
file(GLOB CT_LEVEL_MAPS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/levels/level_*.tmj)
foreach(map ${CT_LEVEL_MAPS})
  get_filename_component(stem ${map} NAME_WE)
  string(REGEX REPLACE "^level_0*([0-9]+)$" "\\1" number ${stem})
  add_test(NAME replay_${stem}
    COMMAND ${CMAKE_COMMAND}
      -DGAME=$<TARGET_FILE:carrot-trail>
      -DLEVEL=${number}
      -DREPLAY=${CMAKE_SOURCE_DIR}/assets/levels/${stem}.replay
      -DWORK=${CMAKE_BINARY_DIR}/replays/${stem}
      -P ${CMAKE_SOURCE_DIR}/tests/levels/PlayReplay.cmake)
  set_tests_properties(replay_${stem} PROPERTIES LABELS replay ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()
