# What the native build finds on the system, for the browser build: nlohmann's
# headers through a folder holding only a link to them (the system's include
# folder itself would bring glibc's headers into emscripten's), no threads.
set(CT_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${CT_WEB_INCLUDE})
if(NOT EXISTS ${CT_WEB_INCLUDE}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${CT_WEB_INCLUDE}/nlohmann SYMBOLIC)
endif()
if(NOT EXISTS ${CT_WEB_INCLUDE}/stb)
  file(CREATE_LINK /usr/include/stb ${CT_WEB_INCLUDE}/stb SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${CT_WEB_INCLUDE})
add_library(Threads::Threads INTERFACE IMPORTED)
# Coroutines' symmetric transfer needs wasm tail calls.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The game catches exceptions (a damaged file is one): wasm's own exception handling.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# The whole program optimised at its link: the engine's small calls (a component's
# lookups, the animator's, the physics' queries) inlined across files as the
# compiler sees fit; the simulation runs about a tenth faster in the page for it.
add_compile_options(-flto)
add_link_options(-flto)
