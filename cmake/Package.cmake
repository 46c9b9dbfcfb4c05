# `cpack -G DEB` (scripts/package) builds ridgeline_VERSION_ARCH.deb from the
# install rules above; the library dependencies come from dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME ridgeline)
set(CPACK_PACKAGE_VENDOR "Ridgeline developers")
set(CPACK_PACKAGE_CONTACT "Ridgeline developers <games@ridgeline.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player first-person sniper game")
set(CPACK_PACKAGE_DESCRIPTION "Ridgeline is a single-player first-person sniper game: stories of five
missions each in three modes, a weapon armory, quests and a daily reward.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Ridgeline;game;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Drawing offscreen and in a window goes through Mesa's EGL and drivers,
# which the linker does not see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libegl-mesa0, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://ridgeline.example.com/")
include(CPack)
