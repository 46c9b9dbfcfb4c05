#pragma once
// Base of every UI component. An object's UI parts are found with one pass
// over its components (the layout walk does this for every element, every
// frame), each part filling in its own slot.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace rl::ui {

class RectTransform;
class Canvas;
class Image;
class Text;
class Selectable;
class Button;
class Slider;
class InputField;
class ScrollRect;
class LayoutGroup;
class ContentSizeFitter;
class CanvasGroup;
class RectMask;
class TouchControl;

struct UiParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Selectable* selectable = nullptr; // the first Button, Slider or InputField
    Button* button = nullptr;
    Slider* slider = nullptr;
    InputField* input = nullptr;
    ScrollRect* scroll = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    TouchControl* touch = nullptr; // a TouchStick, TouchHoldButton or TouchLookArea
};

class UiPart : public Component {
public:
    virtual void attach(UiParts& parts) = 0;
};

// Enabled, live UI parts of the object; the first of each kind wins.
UiParts collectParts(const GameObject& object);

} // namespace rl::ui
