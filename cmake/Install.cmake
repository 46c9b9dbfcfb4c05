# `cmake --install` lays the game out the way Linux games are installed:
#   bin/ridgeline
#   share/ridgeline/content, share/ridgeline/fonts   (found from bin/ at run time)
#   share/applications/ridgeline.desktop
#   share/icons/hicolor/SIZExSIZE/apps/ridgeline.png
#   share/man/man6/ridgeline.6.gz
#   share/doc/ridgeline/copyright/     (the licences of the libraries used)
# Only the game goes in: tests, benchmarks and tools stay in the build tree.
include(GNUInstallDirs)

set(RIDGELINE_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${icon_dir}/256x256/ridgeline.png
  COMMAND ridgeline-icon ${icon_dir} ${RIDGELINE_ICON_SIZES}
  DEPENDS ridgeline-icon
  COMMENT "Drawing the application icon")
add_custom_target(ridgeline_icons ALL DEPENDS ${icon_dir}/256x256/ridgeline.png)

set(man_page ${CMAKE_BINARY_DIR}/man/ridgeline.6)
add_custom_command(OUTPUT ${man_page}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:ridgeline> -DOUTPUT=${man_page} -DVERSION=${PROJECT_VERSION}
          -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
  COMMAND gzip -9nf ${man_page}
  DEPENDS ridgeline ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
  COMMENT "Writing the manual page from --help")
add_custom_target(ridgeline_man ALL DEPENDS ${man_page}.gz)

install(TARGETS ridgeline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ridgeline/content COMPONENT game)
install(FILES /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/ridgeline/fonts COMPONENT game)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/ridgeline.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
foreach(size ${RIDGELINE_ICON_SIZES})
  install(FILES ${icon_dir}/${size}x${size}/ridgeline.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT game)
endforeach()
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)

# The licence texts of what the game links or compiles in, as Debian ships them.
foreach(pkg libsdl2-2.0-0 libsqlite3-0 libbullet3.24 libbenchmark1debian libglm-dev nlohmann-json3-dev libstb-dev
            fonts-dejavu-core)
  if(EXISTS /usr/share/doc/${pkg}/copyright)
    install(FILES /usr/share/doc/${pkg}/copyright RENAME ${pkg}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ridgeline/copyright COMPONENT game)
  endif()
endforeach()
