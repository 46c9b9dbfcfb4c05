# Writes the game's manual page from what `ridgeline --help` prints, so the
# options have one source. Run as a script:
#   cmake -DGAME=path/to/ridgeline -DOUTPUT=ridgeline.6 -DVERSION=x.y.z -P ManPage.cmake
execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GAME} --help failed (${status})")
endif()

# roff treats a leading dot or quote as a request and backslash as an escape;
# a hyphen in an option name must be \- to be copied and searched as one.
function(roff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Semicolons would split CMake's lists: carry them as a placeholder.
string(REPLACE ";" "<semicolon>" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(options "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  (-[^ ].*[^ ]|-[^ ]+)   *([^ ].*)$")
    # "  --opt ARG      what it does"
    string(REGEX MATCH "^  (-[^ ]+( [^ -][^ ]*)*)" head "${line}")
    string(STRIP "${head}" head)
    string(LENGTH "${head}" head_length)
    math(EXPR rest_start "${head_length} + 2")
    string(SUBSTRING "${line}" ${rest_start} -1 body)
    string(STRIP "${body}" body)
    roff_escape("${head}" head)
    roff_escape("${body}" body)
    string(REGEX REPLACE "^(\\\\-[^ ]+)" "\\\\fB\\1\\\\fR" head "${head}")
    string(APPEND options ".TP\n${head}\n${body}\n")
  elseif(line MATCHES "^     +([^ ].*)$")
    # A continuation of the option above.
    roff_escape("${CMAKE_MATCH_1}" more)
    string(APPEND options "${more}\n")
  endif()
endforeach()
string(REPLACE "<semicolon>" ";" options "${options}")
if(options STREQUAL "")
  message(FATAL_ERROR "no options found in the output of ${GAME} --help")
endif()

string(TIMESTAMP year "%Y")
file(WRITE ${OUTPUT}
".TH RIDGELINE 6 \"${year}\" \"ridgeline ${VERSION}\" \"Games\"
.SH NAME
ridgeline \\- a first\\-person sniper game
.SH SYNOPSIS
.B ridgeline
[\\fIoptions\\fR]
.SH DESCRIPTION
Ridgeline is a single\\-player first\\-person sniper game: stories of five
missions each in three modes, a weapon armory, quests and a daily reward.
Without options it opens a window and starts with the loading screen.
.PP
Controls: the mouse looks, W A S D walk, the left button fires and the right
button aims; R reloads, G throws a grenade; Escape pauses; the backquote key
opens the console.
.SH OPTIONS
${options}.SH ENVIRONMENT
.TP
.B RIDGELINE_CONTENT
the content folder (scenes, catalogs, settings) to use instead of the
installed one.
.TP
.B RIDGELINE_FONT_DIR
the folder holding DejaVuSans.ttf and DejaVuSans\\-Bold.ttf.
.TP
.B XDG_DATA_HOME
the saved game is kept in \\fI$XDG_DATA_HOME/ridgeline/settings.db\\fR
(default \\fI~/.local/share/ridgeline/\\fR).
.SH EXIT STATUS
0 when the game ends normally or a script meets every expectation; 1 when a
script fails; 2 for a bad option or bad content, with a message naming the
file, line and column.
.SH FILES
.TP
.I PREFIX/share/ridgeline/content
the scenes, catalogs and settings a designer edits.
.TP
.I PREFIX/share/ridgeline/fonts
the fonts the interface is drawn with.
")
