// ridgeline-icon OUTDIR SIZE...: writes OUTDIR/SIZExSIZE/ridgeline.png for each
// size, the layout of the freedesktop icon theme folders.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "IconArt.h"

// Each size is parsed, drawn and written before the next is looked at, so a bad size ends the run
// with status 2 after earlier icons are on disk.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: ridgeline-icon OUTDIR SIZE...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        // Trailing text leaves end on a character, so 64px is refused at the p; an empty argument
        // parses as 0 and falls below 16.
        if (!end || *end || size < 16 || size > 1024) {
            std::fprintf(stderr, "ridgeline-icon: %s is not a size from 16 to 1024\n", argv[i]);
            return 2;
        }
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        std::error_code ec;
        std::filesystem::create_directories(out / name, ec);
        if (!rl::writePng((out / name / "ridgeline.png").string(), rl::icon::drawIcon(static_cast<int>(size)))) {
            return 1;
        }
    }
    return 0;
}
