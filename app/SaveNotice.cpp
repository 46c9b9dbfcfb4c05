/*
 * Words the save-failure bar from the store's state and draws it across the bottom of the
 * viewport. The text decides whether there is a bar: an empty one means nothing is drawn.
 */
#include "SaveNotice.h"

#include <glm/vec4.hpp>

#include "platform/render/Renderer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/FontSet.h"

namespace rl::app {

namespace {
constexpr float kNoticeTextSize = 22.0f;
constexpr float kNoticeHeight = 44.0f;
}

std::string saveNoticeText(const SettingsStore& store) {
    if (!store.commitFailing()) return {};
    const std::string& reason = store.failureReason();
    // rfind limited to position 0 is a "starts with" test: "disk full" plus any detail becomes the
    // plain phrase, and other reasons are shown as the store gives them.
    const std::string why = reason.rfind("disk full", 0) == 0 ? "the disk is full" : reason;
    return "Progress is not being saved (" + why + "). Retrying...";
}

void drawSaveNotice(Renderer& renderer, const SettingsStore& store, glm::vec2 viewport) {
    const std::string text = saveNoticeText(store);
    const Font* font = ui::FontSet::standard().regular();
    if (text.empty() || !font) return;
    const float top = viewport.y - kNoticeHeight;
    renderer.drawQuad({0, top, viewport.x, kNoticeHeight}, {0, 0, 1, 1}, TextureId{}, glm::vec4(0.45f, 0.06f, 0.05f, 0.92f));
    TextBox box;
    box.width = viewport.x;
    box.height = kNoticeHeight;
    box.align = TextAlign::Center;
    box.verticalAlign = TextVerticalAlign::Middle;
    renderer.drawText(*font, text, {0.0f, top}, kNoticeTextSize, glm::vec4(1.0f, 0.93f, 0.85f, 1.0f), box);
}

} // namespace rl::app
