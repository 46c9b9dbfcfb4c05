#pragma once
// A UTF-8 label drawn from the glyph atlas of DejaVu Sans (regular or bold).
// fontSize is in canvas units. With bestFit the size is the largest in
// minSize..maxSize (whole units) at which the text fits its rect. Labels do
// not catch pointers unless raycastTarget is set.
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace rl::ui {

class Text final : public Graphic {
    RL_COMPONENT(Text)
public:
    Text() { raycastTarget = false; }
    Text(const Text& other) = default;

    std::string text;
    float fontSize = 32.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true; // word-wrap at the rect width; off: lines run past it
    bool bold = false;
    bool bestFit = false;
    float minSize = 10.0f;
    float maxSize = 40.0f;

    static void reflect(TypeBuilder<Text>& t);
    void attach(UiParts& parts) override {
        if (!parts.text) parts.text = this;
    }

    // Size of the text at `size` units, wrapped at wrapWidth when above zero.
    // The last answer is kept, as most labels ask the same thing every frame.
    TextMetrics measure(const Font& font, float size, float wrapWidth) const;
    // The size to draw at inside a box of `box` units.
    float sizeFor(const Font& font, glm::vec2 box) const;

private:
    struct MeasureKey {
        std::string text;
        const Font* font = nullptr;
        float size = -1.0f;
        float wrapWidth = 0.0f;
        bool operator==(const MeasureKey&) const = default;
    };
    struct FitKey {
        std::string text;
        const Font* font = nullptr;
        glm::vec2 box{-1.0f};
        glm::vec2 range{-1.0f};
        bool wrap = false;
        bool operator==(const FitKey&) const = default;
    };
    mutable MeasureKey measuredKey_;
    mutable TextMetrics measured_;
    mutable FitKey fittedKey_;
    mutable float fitted_ = 0.0f;
};

} // namespace rl::ui
