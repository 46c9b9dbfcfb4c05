/*
 * Holds one texture per sprite name for the current renderer and creates it when get() first meets
 * the name. Later calls return the same entry as long as its version matches the catalog's. A
 * replaced sprite is uploaded again into that entry, so pointers from get() hold until
 * releaseTextures() or a change of renderer.
 */
#include "platform/ui/SpriteLibrary.h"

#include "platform/engine/Log.h"
#include "platform/render/NullRenderer.h"

namespace rl::ui {

SpriteLibrary::SpriteLibrary(Renderer* renderer) { setRenderer(renderer); }

void SpriteLibrary::setRenderer(Renderer* renderer) {
    if (renderer == renderer_) return;
    // Nothing is released here, so releaseTextures() has to run first if the old renderer lives
    // on.
    loaded_.clear(); // textures belong to the old renderer
    renderer_ = renderer;
    headless_ = !renderer || dynamic_cast<NullRenderer*>(renderer) != nullptr;
}

const Sprite* SpriteLibrary::get(std::string_view name) {
    SpriteCatalog& catalog = SpriteCatalog::instance();
    const SpriteInfo* info = catalog.find(name);
    if (!info) {
        // insert() reports true only for a new name, which keeps a per-frame lookup from flooding
        // the log.
        if (reportedUnknown_.insert(std::string(name)).second) {
            logLine("ui: unknown sprite '" + std::string(name) + "' drawn as a plain rectangle");
        }
        return nullptr;
    }
    auto it = loaded_.find(name);
    if (it != loaded_.end() && it->second.version == info->version) return &it->second.sprite;
    if (it == loaded_.end()) it = loaded_.emplace(std::string(name), Loaded{}).first;

    Loaded& l = it->second;
    // Reached with a valid texture only when the sprite was replaced; its id is overwritten next.
    if (l.sprite.texture.valid() && renderer_) renderer_->releaseTexture(l.sprite.texture);
    l.sprite = {TextureId{}, info->uv, info->size, info->border};
    l.version = info->version;
    if (renderer_ && !info->plainWhite) {
        const int w = static_cast<int>(info->size.x), h = static_cast<int>(info->size.y);
        // A null renderer only hands out ids, so no pixels are generated for it.
        const std::uint8_t* rgba = headless_ ? nullptr : catalog.pixels(name).rgba.data();
        l.sprite.texture = renderer_->createTexture(w, h, rgba, false, true);
    }
    return &l.sprite;
}

void SpriteLibrary::releaseTextures() {
    if (renderer_) {
        for (auto& [name, l] : loaded_) {
            if (l.sprite.texture.valid()) renderer_->releaseTexture(l.sprite.texture);
        }
    }
    loaded_.clear();
}

} // namespace rl::ui
