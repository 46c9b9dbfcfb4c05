/*
 * Exposes an image's fields to reflection and sizes its element from the sprite catalog.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteCatalog.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(Image)

void Image::reflect(TypeBuilder<Image>& t) {
    reflectGraphic(t);
    t.field("sprite", &Image::sprite)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount)
        .field("fillOrigin", &Image::fillOrigin)
        .field("preserveAspect", &Image::preserveAspect)
        .field("sliced", &Image::sliced)
        .op("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
    const SpriteInfo* info = SpriteCatalog::instance().find(sprite);
    RectTransform* rt = gameObject().getComponent<RectTransform>();
    // Without both a known sprite and a RectTransform, anchors and size stay as they were.
    if (!info || !rt) return;
    // A fixed size needs a single anchor point: the lower-left anchor wins.
    rt->anchorMax = rt->anchorMin;
    // Assigned once the anchors coincide, so the sprite's size alone decides the element's size.
    rt->sizeDelta = info->size;
}

} // namespace rl::ui
