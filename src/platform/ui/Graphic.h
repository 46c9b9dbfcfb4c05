#pragma once
// What Image and Text share: a tint and whether the element catches pointers.
#include <glm/vec4.hpp>

#include "platform/engine/Color.h"
#include "platform/reflect/ComponentType.h"
#include "platform/ui/UiPart.h"

namespace rl::ui {

class Graphic : public UiPart {
public:
    Color color;
    bool raycastTarget = true;

    // Set by the Button, Slider or InputField this graphic shows (pressed,
    // disabled); multiplies `color` when drawn and never changes it.
    Color stateTint;

    glm::vec4 drawColor(float alpha) const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * alpha};
    }

protected:
    template <class T>
    static void reflectGraphic(TypeBuilder<T>& t) {
        t.template field<Color>("color", &Graphic::color).template field<bool>("raycastTarget", &Graphic::raycastTarget);
    }
};

} // namespace rl::ui
