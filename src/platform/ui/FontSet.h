#pragma once
// The UI's fonts: DejaVu Sans regular and bold, loaded once per process and
// shared by every world (measuring needs no renderer). A missing font is
// logged once; text then measures as nothing and is not drawn.
#include <memory>

#include "platform/render/Font.h"

namespace rl::ui {

class FontSet {
public:
    static const FontSet& standard();

    const Font* regular() const { return regular_.get(); }
    const Font* bold() const { return bold_ ? bold_.get() : regular_.get(); }
    const Font* pick(bool isBold) const { return isBold ? bold() : regular(); }
    // Keeps the glyphs baked this run in the disk cache, for the next start's text.
    void keepBakedGlyphs() const;

private:
    FontSet();
    std::unique_ptr<Font> regular_;
    std::unique_ptr<Font> bold_;
};

} // namespace rl::ui
