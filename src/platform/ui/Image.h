#pragma once
// A picture: a sprite by name (see SpriteCatalog.h), tinted, optionally
// partly filled (health and loading bars, radial timers). Sprites with
// borders stretch as 9-slices unless `sliced` is off; a bordered bar filled
// horizontally or vertically keeps its end caps on the filled part. No
// sprite draws a plain tinted rectangle.
#include <string>

#include "platform/ui/Graphic.h"

namespace rl::ui {

enum class ImageFill { None, Horizontal, Vertical, Radial360 };
RL_ENUM(ImageFill, {{"None", ImageFill::None},
                    {"Horizontal", ImageFill::Horizontal},
                    {"Vertical", ImageFill::Vertical},
                    {"Radial360", ImageFill::Radial360}})

class Image final : public Graphic {
    RL_COMPONENT(Image)
public:
    std::string sprite;
    ImageFill fillMethod = ImageFill::None;
    float fillAmount = 1.0f;
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the
    // bottom, 1 from the top. Radial360 always sweeps clockwise from the top.
    int fillOrigin = 0;
    bool preserveAspect = false;
    bool sliced = true;

    // Sizes the element to the sprite's own pixel size (unknown sprites: no change).
    void SetNativeSize();

    static void reflect(TypeBuilder<Image>& t);
    void attach(UiParts& parts) override {
        if (!parts.image) parts.image = this;
    }
};

} // namespace rl::ui
