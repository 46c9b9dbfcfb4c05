#pragma once
// A value picked by dragging along a track. The fill child stretches from
// the start to the value and the handle child sits at the value (the slider
// drives their anchors). Pressing anywhere on the slider jumps to that
// point; dragging follows the pointer along the handle's parent rect (or
// the fill's parent, or the slider's own rect).
#include <functional>
#include <vector>

#include "platform/reflect/Listener.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiCallbacks.h"

namespace rl::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
RL_ENUM(SliderDirection, {{"LeftToRight", SliderDirection::LeftToRight},
                          {"RightToLeft", SliderDirection::RightToLeft},
                          {"BottomToTop", SliderDirection::BottomToTop},
                          {"TopToBottom", SliderDirection::TopToBottom}})

class Slider final : public Selectable {
    RL_COMPONENT(Slider)
public:
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<GameObject> fillRect;
    Ref<GameObject> handleRect;
    std::vector<Listener> onValueChanged; // listeners without an argument receive the value

    // Clamped (and rounded for wholeNumbers); listeners run when it changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * t); }

    int addListener(std::function<void(float)> fn, const Component* owner = nullptr) {
        return valueListeners_.add(std::move(fn), owner);
    }
    void removeListener(int id) { valueListeners_.remove(id); }
    void removeAllListeners() { valueListeners_.clear(); }

    // The object whose rect the value runs along.
    GameObject& slideArea() const;
    // The normalised value at a screen point over the slide area's screen rect.
    float normalizedAt(glm::vec2 screenPoint, const Rect& areaScreenRect) const;
    // Puts the fill and handle anchors at the current value (layout pass).
    void updateVisuals() const;
    // The handle shows the pressed and disabled tints (the track stays as it is).
    Image* defaultTarget() const override;

    static void reflect(TypeBuilder<Slider>& t);
    void attach(UiParts& parts) override {
        if (!parts.slider) parts.slider = this;
        attachSelectable(parts);
    }

private:
    float constrain(float v) const;
    CallbackList<float> valueListeners_;
};

} // namespace rl::ui
