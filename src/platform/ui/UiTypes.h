#pragma once
// Registers the UI toolkit's component types so content can name them:
// Canvas, RectTransform, Image, Text, Button, Slider, InputField,
// VerticalLayoutGroup, HorizontalLayoutGroup, GridLayoutGroup,
// ContentSizeFitter, ScrollRect, CanvasGroup, RectMask.
namespace rl {

void registerUiTypes();

} // namespace rl
