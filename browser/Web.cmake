# The browser build's programs: the game for the page (WebGL 2, OpenAL, the
# data folder in IndexedDB) and a headless runner for node that plays a replay
# and prints what the desktop's --headless prints.
add_executable(carrot-trail-node src/app/web/NodeMain.cpp)
target_link_libraries(carrot-trail-node PRIVATE ct_game)
# The node runner reads and writes the real file system, as the desktop does.
target_link_options(carrot-trail-node PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  -sENVIRONMENT=node --pre-js ${CMAKE_SOURCE_DIR}/browser/node-pre.js)
set_target_properties(carrot-trail-node PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/browser/node-pre.js)

# The page's game: the web frontend over the engine, assets packed into one .data file.
file(GLOB CT_WEB_ENGINE_SOURCES CONFIGURE_DEPENDS src/engine/web/*.cpp)
add_library(ct_web STATIC ${CT_WEB_ENGINE_SOURCES})
target_link_libraries(ct_web PUBLIC ct_engine)
file(GLOB CT_APP_WEB_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
list(FILTER CT_APP_WEB_SOURCES EXCLUDE REGEX "/NodeMain.cpp$")
add_executable(carrot-trail-web ${CT_APP_WEB_SOURCES})
target_link_libraries(carrot-trail-web PRIVATE ct_game ct_web)
set(CT_WEB_FONT /usr/share/fonts/opentype/unifont/unifont.otf)
file(GLOB_RECURSE CT_WEB_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
target_link_options(carrot-trail-web PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -lopenal -lidbfs.js
  "-sEXPORTED_FUNCTIONS=_main,_ct_background,_ct_kept,_ct_report" "-sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,addRunDependency,removeRunDependency"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${CT_WEB_FONT}@${CT_WEB_FONT}")
set(CT_WEB_PAGE ${CMAKE_SOURCE_DIR}/browser/index.html ${CMAKE_SOURCE_DIR}/browser/page.js ${CMAKE_SOURCE_DIR}/browser/sw.js
  ${CMAKE_SOURCE_DIR}/browser/manifest.webmanifest ${CMAKE_SOURCE_DIR}/browser/Stage.cmake)
set_target_properties(carrot-trail-web PROPERTIES OUTPUT_NAME carrot-trail
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site LINK_DEPENDS "${CT_WEB_ASSETS};${CT_WEB_PAGE}")
add_custom_command(TARGET carrot-trail-web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR} -DOUT=${CMAKE_BINARY_DIR}/site -P ${CMAKE_SOURCE_DIR}/browser/Stage.cmake
  COMMENT "The page, its manifest and its offline worker")

# The level bench in a page (bench/web, served by browser/bench/figures.js from build/web/bench):
# the native level bench's plays, nothing drawn. Built only when asked for:
# ninja -C build/web level-frames-page.
add_executable(level-frames-page EXCLUDE_FROM_ALL bench/web/level_frames_page.cpp)
target_include_directories(level-frames-page PRIVATE ${CMAKE_SOURCE_DIR}/bench)
target_link_libraries(level-frames-page PRIVATE ct_game)
target_link_options(level-frames-page PRIVATE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  "-sEXPORTED_FUNCTIONS=_main,_bench_build,_bench_run"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
set_target_properties(level-frames-page PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
  LINK_DEPENDS "${CT_WEB_ASSETS};${CMAKE_SOURCE_DIR}/browser/bench/level-frames.html")
add_custom_command(TARGET level-frames-page POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/browser/bench/level-frames.html ${CMAKE_BINARY_DIR}/bench/index.html)
