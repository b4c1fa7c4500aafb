# Install rules and the Debian package (./package runs `cpack -G DEB`).
# The program goes to <prefix>/games and its content to
# <prefix>/share/games/carrot-trail, where the program finds it from its own
# path, so the package runs wherever it is unpacked.
set(CT_PACKAGE_FILES ${CMAKE_SOURCE_DIR}/assets/package)
set(CT_METAINFO_ID example.carrottrail.CarrotTrail)

# The shipped program is hardened as Debian hardens its packages: checked
# buffer functions, and relocations resolved and made read-only at start-up.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT CT_SANITIZE)
  foreach(target ct_engine ct_game carrot-trail)
    target_compile_definitions(${target} PRIVATE _FORTIFY_SOURCE=2)
  endforeach()
  if(CT_SDL_SOURCES)
    target_compile_definitions(ct_sdl PRIVATE _FORTIFY_SOURCE=2)
  endif()
  target_link_options(carrot-trail PRIVATE -Wl,-z,relro,-z,now)
endif()

# The manual page is written from the option table that --help prints.
add_executable(ct_man_page tools/package/ManPage.cpp)
target_link_libraries(ct_man_page PRIVATE ct_game)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/package/carrot-trail.6 ${CMAKE_BINARY_DIR}/package/carrot-trail.6.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
  COMMAND ct_man_page > ${CMAKE_BINARY_DIR}/package/carrot-trail.6
  COMMAND gzip -9nf -k ${CMAKE_BINARY_DIR}/package/carrot-trail.6
  DEPENDS ct_man_page VERBATIM)

execute_process(COMMAND date -u -R -d "${CT_RELEASE_DATE} 12:00:00"
  OUTPUT_VARIABLE CT_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${CT_PACKAGE_FILES}/carrot-trail.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/package/${CT_METAINFO_ID}.metainfo.xml @ONLY)
configure_file(${CT_PACKAGE_FILES}/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/package/changelog.gz
  COMMAND gzip -9nf -k ${CMAKE_BINARY_DIR}/package/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/package/changelog VERBATIM)
add_custom_target(ct_package_files ALL DEPENDS ${CMAKE_BINARY_DIR}/package/carrot-trail.6.gz
  ${CMAKE_BINARY_DIR}/package/changelog.gz)

install(TARGETS carrot-trail RUNTIME DESTINATION games)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/games/carrot-trail
  PATTERN package EXCLUDE)
install(FILES ${CT_PACKAGE_FILES}/carrot-trail.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/package/${CT_METAINFO_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/package/carrot-trail.6.gz DESTINATION share/man/man6)
install(FILES ${CT_PACKAGE_FILES}/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
  DESTINATION share/doc/carrot-trail)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${CT_PACKAGE_FILES}/icons/${size}x${size}/carrot-trail.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME carrot-trail)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Carrot Trail team")
set(CPACK_PACKAGE_CONTACT "The Carrot Trail team <support@carrottrail.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pixel-art platformer where a bunny runs and you jump")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://carrottrail.example/")
# Libraries are found by dpkg-shlibdeps; the font is data, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-unifont")
# The summary above is the synopsis line; CPack indents these lines and turns
# the empty one into a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Carrot Trail is a pixel-art auto-runner: the bunny runs by itself and the
player jumps, double-jumps, wall-jumps, ducks and climbs through 52
hand-made levels in seven worlds, collects carrots, coins, stars and
crowns, frees chicks from cages and beats four castle bosses.

Between levels the bunny walks a world map, and the freed chicks move
into a village that earns carrots in real time. It plays with a
keyboard, a mouse, a touch screen or a gamepad.")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

if(CT_PYTHON)
  add_test(NAME package_deb COMMAND ${CT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/package/check_package.py
    ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/package-check)
  set_tests_properties(package_deb PROPERTIES LABELS package)
endif()
