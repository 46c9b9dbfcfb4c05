# Installs the game into a scratch prefix and checks what a player gets:
# every file in its usual place, a valid desktop entry, a manual page man can
# render, and a binary that runs from another folder on the installed content.
#   cmake -DBUILD=<build dir> -DWORK=<scratch dir> -P installed_game.cmake
file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} --component game
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status})")
endif()

foreach(f bin/ridgeline share/ridgeline/content/scenes/Startup.json share/ridgeline/fonts/DejaVuSans.ttf
          share/ridgeline/fonts/DejaVuSans-Bold.ttf share/applications/ridgeline.desktop
          share/icons/hicolor/48x48/apps/ridgeline.png share/icons/hicolor/256x256/apps/ridgeline.png
          share/man/man6/ridgeline.6.gz share/doc/ridgeline/copyright/libsdl2-2.0-0)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "missing after install: ${f}")
  endif()
endforeach()
file(GLOB programs RELATIVE ${prefix}/bin ${prefix}/bin/*)
if(NOT programs STREQUAL "ridgeline")
  message(FATAL_ERROR "bin/ should hold the game alone, not: ${programs}")
endif()

execute_process(COMMAND desktop-file-validate ${prefix}/share/applications/ridgeline.desktop
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${status} ${out}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 man -l ${prefix}/share/man/man6/ridgeline.6.gz
                RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT page MATCHES "--script FILE" OR NOT page MATCHES "RIDGELINE_CONTENT" OR err MATCHES "warning")
  message(FATAL_ERROR "man -l: ${status} ${err}\n${page}")
endif()

# A scene that only the installed content has: the game can load it only if
# it found its content from its own location.
file(WRITE ${prefix}/share/ridgeline/content/scenes/InstalledCheck.json
  "{ \"objects\": [ { \"name\": \"OnlyInstalled\" } ] }\n")
file(WRITE ${WORK}/elsewhere/check.txt
  "expect scene == InstalledCheck\nexpect exists OnlyInstalled == true\nstep 3\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=RIDGELINE_CONTENT --unset=RIDGELINE_FONT_DIR
                        ${prefix}/bin/ridgeline --headless --scene InstalledCheck --script check.txt
                WORKING_DIRECTORY ${WORK}/elsewhere
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "2 passed, 0 failed")
  message(FATAL_ERROR "the installed game failed (${status}):\n${out}\n${err}")
endif()
message(STATUS "installed game ran from ${WORK}/elsewhere: ${out}")
