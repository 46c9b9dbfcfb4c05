/*
 * Finds the font directory, loads the regular and bold faces from it on first use, and connects
 * each loaded face to the shared disk cache.
 */
#include "platform/ui/FontSet.h"

#include <cstdlib>
#include <string>

#include "platform/engine/DataPaths.h"
#include "platform/engine/cache/DiskCache.h"
#include "platform/engine/Log.h"

namespace rl::ui {
namespace {

// RIDGELINE_FONT_DIR, else the fonts an installed game carries, else
// Debian's place for the DejaVu fonts.
std::string fontDir() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("RIDGELINE_FONT_DIR"); dir && *dir) return dir;
    if (const auto installed = installedDataDir()) return (*installed / "fonts").string();
    return "/usr/share/fonts/truetype/dejavu";
}

std::unique_ptr<Font> loadFont(const char* file) {
    const std::string path = fontDir() + "/" + file;
    std::string error;
    std::unique_ptr<Font> font = Font::load(path, error);
    if (!font) logLine("ui: cannot load the font " + path + ": " + error);
    else font->useGlyphCache(&DiskCache::shared());
    return font;
}

} // namespace

const FontSet& FontSet::standard() {
    static const FontSet fonts;
    return fonts;
}

FontSet::FontSet() : regular_(loadFont("DejaVuSans.ttf")), bold_(loadFont("DejaVuSans-Bold.ttf")) {}

void FontSet::keepBakedGlyphs() const {
    // Either face may have failed to load on its own.
    if (regular_) regular_->keepBakedGlyphs();
    if (bold_) bold_->keepBakedGlyphs();
}

} // namespace rl::ui
