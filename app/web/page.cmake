# The browser build's outputs: the page (ridgeline.html + .js + .wasm + .data)
# and the same game for Node (ridgeline_node.js), which the console scenarios
# run under.
set(RIDGELINE_PAGE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/web/page)
set(RIDGELINE_FONT_SOURCE_DIR /usr/share/fonts/truetype/dejavu)

# The game for Node links the page's objects (rl_app, rl_bench): nothing is compiled twice.
get_target_property(ridgeline_sources ridgeline SOURCES)
get_target_property(ridgeline_libraries ridgeline LINK_LIBRARIES)
add_executable(ridgeline_node ${ridgeline_sources})
target_link_libraries(ridgeline_node PRIVATE ${ridgeline_libraries})
target_link_options(ridgeline_node PRIVATE ${RIDGELINE_NODE_LINK_OPTIONS})

# Emscripten's platform file names every executable .js; the page is the .html.
set_target_properties(ridgeline PROPERTIES SUFFIX ".html")
target_link_options(ridgeline PRIVATE
  # Saves: IndexedDB under the save folder; the tests read files through FS
  # and ask the game through the page console (ccall).
  -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS,ccall
  # SDL's audio starts on the first gesture through autoResumeAudioContext
  # (named in a file: the '$' of JavaScript library names does not survive
  # CMake's escaping for the shell).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${RIDGELINE_PAGE_DIR}/library-functions.json
  -sMINIFY_HTML=0
  # SHELL: keeps each option with its value (CMake folds repeated options).
  "SHELL:--shell-file ${RIDGELINE_PAGE_DIR}/shell.html"
  "SHELL:--pre-js ${RIDGELINE_PAGE_DIR}/saves.js"
  "SHELL:--preload-file ${RIDGELINE_CONTENT_DIR}@/content"
  "SHELL:--preload-file ${RIDGELINE_FONT_SOURCE_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${RIDGELINE_FONT_SOURCE_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
# The packed content and the page are inputs of the link.
file(GLOB_RECURSE ridgeline_content_files CONFIGURE_DEPENDS ${RIDGELINE_CONTENT_DIR}/*)
set_property(TARGET ridgeline APPEND PROPERTY LINK_DEPENDS
  ${RIDGELINE_PAGE_DIR}/shell.html ${RIDGELINE_PAGE_DIR}/saves.js ${ridgeline_content_files})
# The page's files at the top of the build folder, where `scripts/web serve` serves them.
set_target_properties(ridgeline PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
