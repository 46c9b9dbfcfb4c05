# Toolchain of the browser build: WebAssembly and WebGL 2 through Emscripten,
# with SDL2, SQLite, Bullet, GoogleTest and Google Benchmark from the prefix
# scripts/web-deps builds. scripts/web passes the prefix:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/web.cmake -DRIDGELINE_WEB_PREFIX=... 
if(NOT RIDGELINE_WEB_PREFIX)
  set(RIDGELINE_WEB_PREFIX "$ENV{RIDGELINE_WEB_PREFIX}")
endif()
if(NOT RIDGELINE_WEB_PREFIX OR NOT EXISTS "${RIDGELINE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "RIDGELINE_WEB_PREFIX must name the libraries scripts/web-deps built")
endif()
# try_compile runs this file again in a fresh project: hand the prefix on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES RIDGELINE_WEB_PREFIX)

if(NOT EMSCRIPTEN_ROOT_PATH)
  find_program(RIDGELINE_EMCC emcc REQUIRED)
  get_filename_component(RIDGELINE_EMCC "${RIDGELINE_EMCC}" REALPATH)
  get_filename_component(EMSCRIPTEN_ROOT_PATH "${RIDGELINE_EMCC}" DIRECTORY)
endif()
# Tests and the console scenarios run under Node, on the real file system.
find_program(RIDGELINE_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${RIDGELINE_NODE};--no-experimental-fetch" CACHE STRING "" FORCE)
# They are linked without binaryen's optimisation (their code is optimised as
# it is compiled): an optimised link took 15-50 s a program, most of the
# browser build's time. ASSERTIONS stays off as in an optimised link.
set(RIDGELINE_NODE_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1 "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/web-node-env.js"
    -O0 -sASSERTIONS=0)

include("${EMSCRIPTEN_ROOT_PATH}/cmake/Modules/Platform/Emscripten.cmake")

list(APPEND CMAKE_FIND_ROOT_PATH "${RIDGELINE_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${RIDGELINE_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${RIDGELINE_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# emscripten's optimiser needs Debian's node modules (acorn), at configure
# time and at every link.
set(ENV{NODE_PATH} "/usr/share/nodejs")
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

set(RIDGELINE_PLATFORM "web" CACHE STRING "Platform variant folders to build: desktop or web" FORCE)
set(RIDGELINE_THREADS OFF CACHE BOOL "Background work on threads of its own (else on the main loop)" FORCE)

# Header-only libraries (glm, stb, nlohmann) sit in the prefix too; the game
# reports errors by exceptions, which WebAssembly builds leave off by default.
set(CMAKE_C_FLAGS_INIT "-isystem ${RIDGELINE_WEB_PREFIX}/include")
# libc++ 13 has only the experimental coroutine header (see Coroutine.h).
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -Wno-deprecated-experimental-coroutine -isystem ${RIDGELINE_WEB_PREFIX}/include")
# Every program that links the renderer draws with WebGL 2 (OpenGL ES 3).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1 -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1")
