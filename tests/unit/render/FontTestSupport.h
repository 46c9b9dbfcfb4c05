#pragma once
// The DejaVu fonts the game ships with, loaded once per test binary.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/render/Font.h"

namespace rl::test {

inline const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

inline const Font& regularFont() {
    static const std::unique_ptr<Font> font = [] {
        std::string error;
        auto f = Font::load(kRegularFontPath, error);
        if (!f) throw std::runtime_error(error);
        return f;
    }();
    return *font;
}

} // namespace rl::test
