#pragma once
// Command-line options of the game executable.
#include <optional>
#include <string>

namespace rl::app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    bool bench = false;
    bool stats = false;     // print frame statistics when the game quits
    bool uncapped = false;  // no frame cap and no vsync: as many frames as the machine draws
    bool startupProbe = false; // report the first frame and the menu, then quit
    std::string script;
    std::string store;      // "", "memory" or a file path
    std::string scene;      // start here instead of "Startup"
    std::string screenshot; // write a PNG after `runSeconds` and quit
    std::string tour;       // write a PNG of every scene reached into this folder
    std::string benchFilter;
    std::optional<float> runSeconds;
    std::optional<unsigned> seed;
    float dt = 1.0f / 60.0f;
    int width = 1280;
    int height = 720;
};

// Parses argv; on a bad option returns nullopt and sets `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();

} // namespace rl::app
