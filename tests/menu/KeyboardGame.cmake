# Plays tests/replays/keyboard_game.replay from scene 0 on a fresh data folder: a first run
# with keys only. Checks that the file never uses the pointer, that the run ends in level 3
# with levels 0-2 won and lock 1 open, and that a second start on the same folder finds
# the map with lock 1 open and the bunny on flag 3.
# -DGAME= the game, -DREPLAY= the replay, -DWORK= a scratch folder.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(faults "")

file(STRINGS "${REPLAY}" pointer REGEX "^[^#]*(P=|Tap=|Wheel=)")
if(pointer)
  string(APPEND faults "the replay uses the pointer: ${pointer}; ")
endif()
file(STRINGS "${REPLAY}" keys REGEX "^[^#]*(Enter|Left|Right)")
if(NOT keys)
  string(APPEND faults "the replay presses no menu key; ")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/../RunGame.cmake")
run_game(report "${WORK}/report.json" --scene 0 --input "${REPLAY}" --data-dir "${WORK}/data")
report_get(scene "${report}" sceneName)
report_true(loading "${report}" loading)
report_get(completed "${report}" record completedLvls)
report_get(lock1 "${report}" record unlockedLocks 1)
require("the run ends in ${scene}, not in level 3" scene STREQUAL "level_03")
require("the loading screen is still up" NOT loading)
require("completedLvls ${completed}, not 3 or more" completed GREATER_EQUAL 3)
foreach(n 0 1 2)
  report_get(stars "${report}" record starsCollected ${n})
  require("level ${n} has ${stars} stars" stars GREATER_EQUAL 1)
endforeach()
require("lock 1 is not open (unlockedLocks[1] = ${lock1})" lock1 EQUAL 1)
if(faults)
  message(FATAL_ERROR "keyboard game: ${faults}\nreport: ${report}")
endif()

# Started again on the same folder, the map remembers: lock 1 open, the bunny on flag 3.
run_game(again "${WORK}/again.json" --scene WorldMap --frames 30 --data-dir "${WORK}/data")
report_get(lock "${again}" map locks 1)
report_get(flag3 "${again}" map flags 3)
report_get(target "${again}" map targetLvl)
require("the map's lock 1 is ${lock}" lock STREQUAL "unlocked")
require("flag 3 is ${flag3}" flag3 STREQUAL "open")
require("targetLvl ${target}, not 3" target EQUAL 3)
if(faults)
  message(FATAL_ERROR "keyboard game, started again: ${faults}\nreport: ${again}")
endif()
message(STATUS "keyboard game: title, intro, levels 0-2 won, lock 1 opened, level 3 started, keys only")
