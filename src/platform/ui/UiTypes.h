#pragma once
// Registers the UI toolkit's component types so content can name them:
// Canvas, RectTransform, Image, Text, Button, Slider, InputField,
// VerticalLayoutGroup, HorizontalLayoutGroup, GridLayoutGroup,
// ContentSizeFitter, ScrollRect, CanvasGroup, RectMask, and the touch
// controls TouchStick, TouchHoldButton and TouchLookArea.
namespace rl {

void registerUiTypes();

} // namespace rl
