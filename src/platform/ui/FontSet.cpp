#include "platform/ui/FontSet.h"

#include <cstdlib>
#include <string>

#include "platform/engine/Log.h"

namespace rl::ui {
namespace {

std::unique_ptr<Font> loadFont(const char* file) {
    // Debian's place for the DejaVu fonts; RIDGELINE_FONT_DIR overrides it (packaged builds).
    const char* dir = std::getenv("RIDGELINE_FONT_DIR");
    const std::string path = std::string(dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu") + "/" + file;
    std::string error;
    std::unique_ptr<Font> font = Font::load(path, error);
    if (!font) logLine("ui: cannot load the font " + path + ": " + error);
    return font;
}

} // namespace

const FontSet& FontSet::standard() {
    static const FontSet fonts;
    return fonts;
}

FontSet::FontSet() : regular_(loadFont("DejaVuSans.ttf")), bold_(loadFont("DejaVuSans-Bold.ttf")) {}

} // namespace rl::ui
