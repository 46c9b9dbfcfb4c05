/*
 * Asks each listed component for its static type in one call, which must come before content that
 * names these components is read. A new component type needs its own line in the list, along with
 * the header that declares it.
 */
#include "platform/ui/UiTypes.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchHoldButton.h"
#include "platform/ui/TouchLookArea.h"
#include "platform/ui/TouchOnly.h"
#include "platform/ui/TouchStick.h"

namespace rl {

void registerUiTypes() {
    ui::Canvas::staticType();
    ui::RectTransform::staticType();
    // Image has no include under its own name here, and neither has RectMask below; both
    // declarations arrive through one of the other headers.
    ui::Image::staticType();
    ui::Text::staticType();
    ui::Button::staticType();
    ui::Slider::staticType();
    ui::InputField::staticType();
    ui::VerticalLayoutGroup::staticType();
    ui::HorizontalLayoutGroup::staticType();
    ui::GridLayoutGroup::staticType();
    ui::ContentSizeFitter::staticType();
    ui::ScrollRect::staticType();
    ui::CanvasGroup::staticType();
    ui::RectMask::staticType();
    ui::TouchStick::staticType();
    ui::TouchHoldButton::staticType();
    ui::TouchLookArea::staticType();
    ui::TouchOnly::staticType();
}

} // namespace rl
