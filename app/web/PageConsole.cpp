/*
 * Lets page script run console lines: offering a console keeps its address and installs a Module
 * function that calls the exported C entry below.
 */
#include "PageConsole.h"

#include <emscripten.h>

#include <string>

#include "platform/console/Console.h"

namespace rl::app {
namespace {

Console* pageConsole = nullptr;

} // namespace

void offerConsoleToPage(Console& console) {
    // Borrowed, so the console must outlive the page's calls.
    pageConsole = &console;
    EM_ASM({
        Module['ridgelineConsole'] = function(line) {
            return ccall('ridgeline_console_line', 'string', ['string'], [line]);
        };
    });
}

} // namespace rl::app

// The reply stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ridgeline_console_line(const char* line) {
    // Static, so that the returned pointer outlives this call.
    static std::string reply;
    if (!rl::app::pageConsole) return "error: the game has not started";
    const rl::LineResult result = rl::app::pageConsole->runLine(line, "page");
    reply = result.ok ? result.text : "error: " + result.text;
    return reply.c_str();
}
