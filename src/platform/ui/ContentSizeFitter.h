#pragma once
// Sizes its element to what it holds, per axis: a layout group's children
// (a list container grows with its generated rows), else a Text's measured
// size, else an Image's sprite size.
#include "platform/reflect/ComponentType.h"
#include "platform/ui/UiPart.h"

namespace rl::ui {

enum class FitMode { Unconstrained, PreferredSize };
RL_ENUM(FitMode, {{"Unconstrained", FitMode::Unconstrained}, {"PreferredSize", FitMode::PreferredSize}})

class ContentSizeFitter final : public UiPart {
    RL_COMPONENT(ContentSizeFitter)
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    static void reflect(TypeBuilder<ContentSizeFitter>& t) {
        t.field("horizontalFit", &ContentSizeFitter::horizontalFit).field("verticalFit", &ContentSizeFitter::verticalFit);
    }
    void attach(UiParts& parts) override {
        if (!parts.fitter) parts.fitter = this;
    }
};

} // namespace rl::ui
