/*
 * Turns the command line into an Options value in one left-to-right pass, or stops at the first
 * bad option with a message in `error`. Options that need a value take the following argument
 * through a small lambda that moves the loop's own index, so the loop never sees that argument as
 * an option. Numbers must parse to their last character and fall in range before they are
 * accepted. Nothing is acted on here: even --help only sets a flag, and a bad option after it
 * still fails the parse.
 */
#include "Options.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/engine/FloatText.h"

namespace rl::app {

const char* usageText() {
    // The defaults and limits in this text are typed by hand. The 1280x720 size and the 1/60 step
    // repeat Options' initialisers, and the 86400 and 0.0001 limits repeat the checks in
    // parseOptions, so change them together.
    return "usage: ridgeline [options]\n"
           "  --help                 show this text\n"
           "  --version              print the version\n"
           "  --headless             run without a window, renderer or sound device\n"
           "  --script FILE          run an automation script (prints 'N passed, N failed')\n"
           "  --store memory|PATH    settings store (default: the user's data folder;\n"
           "                         scripts default to memory)\n"
           "  --scene NAME           start in scene NAME instead of Startup\n"
           "  --seed N               seed of the random source (scripts default to 1)\n"
           "  --dt SECONDS           fixed frame step when headless (default 1/60; 0.0001 to 1)\n"
           "  --run SECONDS          run this long (at most 86400), then quit\n"
           "  --screenshot FILE      write a PNG of the frame after --run, then quit\n"
           "  --tour DIR             write a picture of every scene the game reaches into DIR\n"
           "  --size WxH             window or offscreen size (default 1280x720)\n"
           "  --fullscreen           open the window full screen\n"
           "  --stats                print frame times and peak memory when the game quits\n"
           "  --uncapped             no frame cap and no vsync (default: 60 frames a second,\n"
           "                         30 with the battery saver on)\n"
           "  --startup-probe        print 'first-frame SCENE' and 'menu' as they show, then quit\n"
           "  --bench [FILTER]       run the benchmarks and print a table\n";
}

namespace {

// A full day: 24 * 60 * 60 seconds.
constexpr float kMaxRunSeconds = 86400.0f;

bool parseFloat(std::string_view s, float& out) { return floattext::parse(s, out); }

// The end-pointer test rejects trailing text: "12x" parses as 12 but stops before the x, so it
// fails. An empty string, a leading sign and a number too big for unsigned fail through the error
// code.
bool parseUnsigned(std::string_view s, unsigned& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

} // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Advances the loop's `i`, so call it at most once per option. It takes the next argument
        // as it stands, even one starting with a dash: "--script --stats" reads a script named
        // "--stats".
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--uncapped") {
            o.uncapped = true;
        } else if (a == "--startup-probe") {
            o.startupProbe = true;
        } else if (a == "--bench") {
            o.bench = true;
            // The filter is optional, so the next argument is taken only when it doesn't start
            // with a dash: "--bench --stats" leaves the filter empty and still sees --stats.
            if (i + 1 < argc && argv[i + 1][0] != '-') o.benchFilter = argv[++i];
        } else if (a == "--script") {
            const char* v = value("a file");
            if (!v) return std::nullopt;
            o.script = v;
        } else if (a == "--store") {
            const char* v = value("memory or a file path");
            if (!v) return std::nullopt;
            o.store = v;
        } else if (a == "--scene") {
            const char* v = value("a scene name");
            if (!v) return std::nullopt;
            o.scene = v;
        } else if (a == "--screenshot") {
            const char* v = value("a file");
            if (!v) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--tour") {
            const char* v = value("a folder");
            if (!v) return std::nullopt;
            o.tour = v;
        } else if (a == "--seed") {
            const char* v = value("a number");
            unsigned seed = 0;
            // The null test must come first, because a string_view cannot be built from a null
            // pointer. A missing value and a malformed one end in the same message, which replaces
            // the lambda's.
            if (!v || !parseUnsigned(v, seed)) {
                error = "--seed needs a whole number";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (a == "--dt") {
            // Parsed straight into `o.dt`; a failure drops the whole of `o`, so no half-checked
            // step gets out. The range is written as a negated "inside" test so that NaN, for
            // which both comparisons are false, is refused too.
            const char* v = value("seconds");
            // Below a tenth of a millisecond a second of play is ten thousand frames.
            if (!v || !parseFloat(v, o.dt) || !(o.dt >= 1e-4f && o.dt <= 1.0f)) {
                error = "--dt needs seconds from 0.0001 to 1";
                return std::nullopt;
            }
        } else if (a == "--run") {
            const char* v = value("seconds");
            float s = 0.0f;
            // NaN would never be reached; a month of frames is a mistake too.
            if (!v || !parseFloat(v, s) || !(s >= 0.0f && s <= kMaxRunSeconds)) {
                // The cast makes the message say 86400 rather than 86400.000000.
                error = "--run needs seconds from 0 to " + std::to_string(static_cast<int>(kMaxRunSeconds));
                return std::nullopt;
            }
            // Zero is accepted, and the optional keeps "--run 0" apart from no --run at all.
            o.runSeconds = s;
        } else if (a == "--size") {
            const char* v = value("WxH");
            if (!v) return std::nullopt;
            const std::string_view s = v;
            // Splits at the first lower-case x: "1280x720" gives 1280 and 720, while "1280x720x2"
            // fails because "720x2" is not a whole number.
            const auto x = s.find('x');
            unsigned w = 0, h = 0;
            if (x == std::string_view::npos || !parseUnsigned(s.substr(0, x), w) || !parseUnsigned(s.substr(x + 1), h) ||
                w == 0 || h == 0 || w > 16384 || h > 16384) {
                error = "--size needs WIDTHxHEIGHT, for example 1280x720";
                return std::nullopt;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else {
            error = "unknown option " + std::string(a) + " (see --help)";
            return std::nullopt;
        }
    }
    return o;
}

} // namespace rl::app
