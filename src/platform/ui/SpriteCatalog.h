#pragma once
// Every sprite the UI can name, process-wide: the generated built-ins and
// any the game adds. Pixels are generated on first request and kept; sizes
// and 9-slice borders are known without generating anything.
//
// Built-in names:
//   white                        plain white (the same as no sprite)
//   panel, panelOutline          white rounded panels to tint (9-slice)
//   panelDark                    dark translucent panel with a light rim (9-slice)
//   rounded                      small-radius white rounded rect: bars, tiles (9-slice)
//   pill                         fully rounded ends: slider tracks, chips (9-slice)
//   button                       light button face to tint (9-slice)
//   buttonGreen, buttonBlue, buttonRed, buttonOrange, buttonYellow, buttonGray
//   circle, softDisc, ring       discs: slider handles, dots, glows
//   crosshair, scope             HUD overlays
//   cash, coin, medal, star, lock, rifle, pistol, campaign, sniperMode, zombieMode   icons
//   portrait0 .. portrait3       player pictures
//   arrowLeft, arrowRight, close, check, plus, pause   white glyph icons to tint
//   camouflage, metal            tiling surfaces for backgrounds
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Image.h"
#include "platform/render/RenderTypes.h"

namespace rl::ui {

// Border widths in sprite pixels that stay unstretched in a 9-slice.
struct SpriteBorder {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool any() const { return left > 0.0f || top > 0.0f || right > 0.0f || bottom > 0.0f; }
};

struct SpriteInfo {
    glm::vec2 size{0.0f}; // native pixel size
    SpriteBorder border;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    bool plainWhite = false; // draws with the renderer's default texture
    unsigned version = 0;    // changes when the sprite is replaced
};

class SpriteCatalog {
public:
    static SpriteCatalog& instance();

    const SpriteInfo* find(std::string_view name) const;
    // The sprite's pixels (generated now if needed); empty for an unknown name.
    const rl::Image& pixels(std::string_view name);
    // Adds or replaces a sprite (pictures the game makes itself).
    void add(std::string name, rl::Image pixels, SpriteBorder border = {});
    // Adds or replaces a sprite painted when first needed; `size` must be the
    // size `generate` paints. Large pictures are kept in the disk cache under
    // `cacheKey`, which must name every input of the painter (the sprite's
    // name and size are enough for one that paints from nothing else).
    void addGenerated(std::string name, glm::vec2 size, SpriteBorder border, std::function<rl::Image()> generate,
                      std::string cacheKey = {});
    // Paints one large sprite nobody has asked for yet into the disk cache
    // (not into memory: only pictures in use are held); false when none is
    // left. Called between frames, it spreads the painting of a first start
    // over idle moments, so a screen shown later only reads its pictures.
    bool prepareOne();
    std::vector<std::string> names() const;

private:
    struct Entry {
        SpriteInfo info;
        std::function<rl::Image()> generate;
        std::string cacheKey;
        bool prepared = false; // in the disk cache, or found there
        std::unique_ptr<rl::Image> pixels;
    };
    SpriteCatalog();
    void addBuiltins();
    static void paint(std::string_view name, Entry& e);

    std::map<std::string, Entry, std::less<>> entries_;
    unsigned nextVersion_ = 1;
};

} // namespace rl::ui
