#pragma once
// The sprites of the catalog as textures of one renderer, uploaded on first
// use. Headless it needs no pixels: with no renderer or a NullRenderer only
// sizes and borders are used. An unknown name is logged once and draws as
// a plain tinted rectangle.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/Renderer.h"
#include "platform/ui/SpriteCatalog.h"

namespace rl::ui {

struct Sprite {
    TextureId texture; // none: the renderer's white
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec2 size{0.0f};
    SpriteBorder border;
};

class SpriteLibrary {
public:
    explicit SpriteLibrary(Renderer* renderer = nullptr);

    // Null for an unknown name (an empty name is not looked up: plain white).
    const Sprite* get(std::string_view name);
    // Frees the textures while the renderer is still alive.
    void releaseTextures();
    void setRenderer(Renderer* renderer);
    Renderer* renderer() const { return renderer_; }

private:
    struct Loaded {
        Sprite sprite;
        unsigned version = 0;
    };
    Renderer* renderer_ = nullptr;
    bool headless_ = true;
    std::map<std::string, Loaded, std::less<>> loaded_;
    std::set<std::string, std::less<>> reportedUnknown_;
};

} // namespace rl::ui
