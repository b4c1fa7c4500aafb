# The browser build's programs: the game for the page (WebGL 2, OpenAL, the
# data folder in IndexedDB) and a headless runner for node that plays a replay
# and prints what the desktop's --headless prints.
add_executable(carrot-trail-node src/app/web/NodeMain.cpp)
target_link_libraries(carrot-trail-node PRIVATE ct_game)
# The node runner reads and writes the real file system, as the desktop does.
target_link_options(carrot-trail-node PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  -sENVIRONMENT=node --pre-js ${CMAKE_SOURCE_DIR}/web/node-pre.js)
set_target_properties(carrot-trail-node PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/node-pre.js)
