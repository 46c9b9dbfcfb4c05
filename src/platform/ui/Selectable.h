#pragma once
// What Button, Slider and InputField share: the interactable flag and the
// tints they put on their target image for each state. The UI system
// decides the state; the image's own colour is never changed.
#include "platform/ui/Image.h"
#include "platform/ui/UiPart.h"

namespace rl::ui {

enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public UiPart {
public:
    bool interactable = true;
    Ref<Image> targetGraphic; // null: defaultTarget()
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Image* target() const;
    // The image tinted when targetGraphic is not set: the one on this object.
    virtual Image* defaultTarget() const;
    void applyState(SelectionState state);
    SelectionState state() const { return state_; }

protected:
    template <class T>
    static void reflectSelectable(TypeBuilder<T>& t) {
        t.template field<bool>("interactable", &Selectable::interactable)
            .template field<Ref<Image>>("targetGraphic", &Selectable::targetGraphic)
            .template field<Color>("normalColor", &Selectable::normalColor)
            .template field<Color>("pressedColor", &Selectable::pressedColor)
            .template field<Color>("disabledColor", &Selectable::disabledColor);
    }
    void attachSelectable(UiParts& parts) {
        if (!parts.selectable) parts.selectable = this;
    }

private:
    SelectionState state_ = SelectionState::Normal;
};

} // namespace rl::ui
