/*
 * Maps sprite names to their size, border and pixels, and delays painting until the pixels are
 * asked for. Registering a sprite stores a painter; pixels() runs it through paint() once and
 * keeps the result, going by way of the disk cache for large pictures. prepareOne() fills that
 * disk cache ahead of time without keeping pixels in memory. Registrations draw their versions
 * from one counter, so a holder of derived data such as SpriteLibrary can tell that a name was
 * replaced.
 */
#include "platform/ui/SpriteCatalog.h"

#include "platform/render/Canvas.h"
#include "platform/render/TextureGenerator.h"
#include "platform/render/cache/CachedPicture.h"

namespace rl::ui {
namespace {

constexpr glm::vec4 kWhite{1.0f};

SpriteBorder uniform(float width) { return {width, width, width, width}; }

// White line-art glyphs for tinting: back, forward, close, confirm, add,
// pause, and the hit marker's four diagonal ticks around an open centre
// (so the reticle stays clear under it).
rl::Image glyph(const char* which) {
    constexpr int size = 64;
    rl::Canvas canvas(size, size);
    const std::string_view w = which;
    const float t = 0.055f;
    if (w == "arrowLeft" || w == "arrowRight") {
        // Mirrors the arrow about the centre: the tip is at x 0.36 and the tails at 0.62 for
        // arrowLeft, 0.64 and 0.38 for arrowRight.
        const float dir = w == "arrowLeft" ? 1.0f : -1.0f;
        const glm::vec2 tip{0.5f - 0.14f * dir, 0.5f};
        canvas.fill(shape::unite(shape::segment(tip, {0.5f + 0.12f * dir, 0.24f}, t),
                                 shape::segment(tip, {0.5f + 0.12f * dir, 0.76f}, t)),
                    kWhite);
    } else if (w == "close") {
        canvas.fill(shape::unite(shape::segment({0.27f, 0.27f}, {0.73f, 0.73f}, t),
                                 shape::segment({0.73f, 0.27f}, {0.27f, 0.73f}, t)),
                    kWhite);
    } else if (w == "check") {
        canvas.fill(shape::unite(shape::segment({0.22f, 0.52f}, {0.42f, 0.72f}, t),
                                 shape::segment({0.42f, 0.72f}, {0.8f, 0.3f}, t)),
                    kWhite);
    } else if (w == "plus") {
        canvas.fill(shape::unite(shape::segment({0.5f, 0.22f}, {0.5f, 0.78f}, t),
                                 shape::segment({0.22f, 0.5f}, {0.78f, 0.5f}, t)),
                    kWhite);
    } else if (w == "hitTicks") {
        // Each tick runs from 0.33 out to 0.1 from its corner; 1 - in and 1 - out mirror it to the
        // other three corners.
        constexpr float in = 0.33f, out = 0.1f;
        canvas.fill(shape::unite(shape::unite(shape::segment({in, in}, {out, out}, t), shape::segment({1 - in, in}, {1 - out, out}, t)),
                                 shape::unite(shape::segment({in, 1 - in}, {out, 1 - out}, t),
                                              shape::segment({1 - in, 1 - in}, {1 - out, 1 - out}, t))),
                    kWhite);
    } else if (w == "pause") {
        canvas.fill(shape::unite(shape::box({0.36f, 0.5f}, {0.07f, 0.26f}, 0.03f),
                                 shape::box({0.64f, 0.5f}, {0.07f, 0.26f}, 0.03f)),
                    kWhite);
    }
    // A name that matches no branch returns the canvas with nothing drawn on it.
    return canvas.take();
}

rl::Image ring(int size) {
    rl::Canvas canvas(size, size);
    canvas.fill(shape::ring({0.5f, 0.5f}, 0.42f, 0.07f), kWhite);
    return canvas.take();
}

} // namespace

SpriteCatalog& SpriteCatalog::instance() {
    // Built, with its built-ins, on the first call; the language makes this initialisation happen
    // once even if threads race to it.
    static SpriteCatalog catalog;
    return catalog;
}

SpriteCatalog::SpriteCatalog() { addBuiltins(); }

void SpriteCatalog::addGenerated(std::string name, glm::vec2 size, SpriteBorder border,
                                 std::function<rl::Image()> generate, std::string cacheKey) {
    // Finds the existing entry or creates an empty one, so every field must be rewritten below or
    // a replaced sprite would keep old state.
    Entry& e = entries_[name];
    e.info = {size, border, {0.0f, 0.0f, 1.0f, 1.0f}, false, nextVersion_++};
    e.generate = std::move(generate);
    // Small pictures paint faster than a file opens.
    constexpr float kCachedArea = 128.0f * 128.0f;
    // The limit itself counts as large: a 128x128 icon is cached and so is a 256x96 button (24576
    // pixels), while a 64x64 panel (4096) is not.
    if (size.x * size.y >= kCachedArea) {
        // The fallback key for the built-in button reads "sprite button 256x96". A painter that
        // depends on more than name and size needs its own key, or it could be given an outdated
        // picture.
        e.cacheKey = !cacheKey.empty() ? std::move(cacheKey)
                                       : "sprite " + name + " " + std::to_string(static_cast<int>(size.x)) + "x" +
                                             std::to_string(static_cast<int>(size.y));
    } else {
        e.cacheKey.clear();
    }
    e.prepared = false;
    // Makes the next pixels() call paint again. This destroys the old image, so a reference
    // returned earlier by pixels() must not be kept across a replacement.
    e.pixels.reset();
}

void SpriteCatalog::paint(std::string_view name, Entry& e) {
    // Only "white" gets here without a painter: sprites from add() have none either, but they
    // already hold their pixels. One white pixel is enough for it.
    if (!e.generate) {
        e.pixels = std::make_unique<rl::Image>(1, 1, glm::u8vec4{255, 255, 255, 255});
    } else if (e.cacheKey.empty()) {
        e.pixels = std::make_unique<rl::Image>(e.generate());
    } else {
        e.pixels = std::make_unique<rl::Image>(cachedPicture(e.cacheKey, e.generate));
    }
}

bool SpriteCatalog::prepareOne() {
    const DiskCache& cache = DiskCache::shared();
    if (!cache.enabled()) return false;
    for (auto& [name, e] : entries_) {
        // Passes over sprites already in memory, already looked at, too small for the disk cache,
        // or without a painter.
        if (e.pixels || e.prepared || e.cacheKey.empty() || !e.generate) continue;
        // Set before the cache is consulted, so each entry is tried once and repeated calls come
        // to an end even if storing fails.
        e.prepared = true;
        if (cache.has(e.cacheKey)) continue; // a look at a file, not worth a frame
        // The returned picture is dropped on purpose; the call is made for what it leaves in the
        // cache. Returning right after it limits one call to one painting.
        cachedPicture(e.cacheKey, e.generate, cache);
        return true;
    }
    return false;
}

void SpriteCatalog::addBuiltins() {
    using TG = TextureGenerator;
    // Registered by hand because it has no painter; plainWhite tells SpriteLibrary to create no
    // texture for it.
    Entry& white = entries_["white"];
    white.info = {{32.0f, 32.0f}, {}, {0.0f, 0.0f, 1.0f, 1.0f}, true, nextVersion_++};

    addGenerated("panel", {64, 64}, uniform(18), [] { return TG::roundedPanel(64, 16, kWhite, kWhite, 0); });
    addGenerated("panelOutline", {64, 64}, uniform(18),
                 [] { return TG::roundedPanel(64, 16, glm::vec4(1, 1, 1, 0), kWhite, 3); });
    addGenerated("panelDark", {64, 64}, uniform(18), [] {
        return TG::roundedPanel(64, 16, {0.08f, 0.10f, 0.14f, 0.93f}, {1.0f, 1.0f, 1.0f, 0.16f}, 2);
    });
    addGenerated("rounded", {32, 32}, uniform(8), [] { return TG::roundedPanel(32, 6, kWhite, kWhite, 0); });
    // Borders of 32 on both sides meet in the middle of the 64 pixels, so the whole picture
    // belongs to the corners.
    addGenerated("pill", {64, 64}, uniform(32), [] { return TG::roundedPanel(64, 32, kWhite, kWhite, 0); });

    const std::pair<const char*, glm::vec4> buttons[] = {
        {"button", {0.86f, 0.86f, 0.86f, 1.0f}},     {"buttonGreen", {0.20f, 0.68f, 0.36f, 1.0f}},
        {"buttonBlue", {0.18f, 0.48f, 0.86f, 1.0f}}, {"buttonRed", {0.84f, 0.24f, 0.22f, 1.0f}},
        {"buttonOrange", {0.95f, 0.55f, 0.15f, 1.0f}}, {"buttonYellow", {0.96f, 0.78f, 0.20f, 1.0f}},
        {"buttonGray", {0.38f, 0.41f, 0.46f, 1.0f}},
    };
    for (const auto& [name, color] : buttons) {
        // The painter runs long after this loop has ended, so it captures its own copy of the
        // colour, not a reference into the local array.
        const glm::vec4 c = color;
        addGenerated(name, {256, 96}, uniform(26), [c] { return TG::button(256, 96, c); });
    }

    addGenerated("circle", {128, 128}, {}, [] { return TG::circle(128); });
    addGenerated("softDisc", {64, 64}, {}, [] { return TG::softDisc(64); });
    addGenerated("ring", {128, 128}, {}, [] { return ring(128); });
    addGenerated("crosshair", {128, 128}, {}, [] { return TG::crosshair(128); });
    addGenerated("scope", {512, 512}, {}, [] { return TG::scopeOverlay(512); });

    const std::pair<const char*, Icon> icons[] = {
        {"cash", Icon::Cash},       {"coin", Icon::Coin},     {"medal", Icon::Medal},
        {"star", Icon::Star},       {"lock", Icon::Lock},     {"rifle", Icon::Rifle},
        {"pistol", Icon::Pistol},   {"campaign", Icon::Campaign}, {"sniperMode", Icon::SniperMode},
        {"zombieMode", Icon::ZombieMode},
    };
    for (const auto& [name, icon] : icons) {
        const Icon which = icon;
        addGenerated(name, {128, 128}, {}, [which] { return TG::icon(which, 128); });
    }
    for (int v = 0; v < 4; ++v) {
        addGenerated("portrait" + std::to_string(v), {128, 128}, {}, [v] { return TG::portrait(128, v); });
    }
    for (const char* name : {"arrowLeft", "arrowRight", "close", "check", "plus", "pause", "hitTicks"}) {
        // Capturing the bare pointer is enough here, as it points to a string literal, which lives
        // as long as the program.
        addGenerated(name, {64, 64}, {}, [name] { return glyph(name); });
    }
    addGenerated("camouflage", {256, 256}, {}, [] { return TG::camouflage(256); });
    addGenerated("metal", {256, 256}, {}, [] { return TG::metal(256); });
}

const SpriteInfo* SpriteCatalog::find(std::string_view name) const {
    const auto it = entries_.find(name);
    // The pointer leads into a map node: adding other sprites leaves it valid, and replacing this
    // one changes the info behind it in place.
    return it == entries_.end() ? nullptr : &it->second.info;
}

const rl::Image& SpriteCatalog::pixels(std::string_view name) {
    // Unknown names share this empty image, and no entry is created for them.
    static const rl::Image none;
    const auto it = entries_.find(name);
    if (it == entries_.end()) return none;
    Entry& e = it->second;
    if (!e.pixels) paint(name, e);
    return *e.pixels;
}

void SpriteCatalog::add(std::string name, rl::Image pixels, SpriteBorder border) {
    Entry& e = entries_[std::move(name)];
    // The size must be read here, before the image is moved from at the end.
    e.info = {{static_cast<float>(pixels.width), static_cast<float>(pixels.height)}, border, {0.0f, 0.0f, 1.0f, 1.0f},
              false, nextVersion_++};
    // Without a painter or key, prepareOne() passes over this sprite and no earlier generated
    // picture can come back under its name.
    e.generate = nullptr;
    e.cacheKey.clear();
    e.prepared = false;
    e.pixels = std::make_unique<rl::Image>(std::move(pixels));
}

std::vector<std::string> SpriteCatalog::names() const {
    std::vector<std::string> out;
    // Map order, so the names come out sorted.
    for (const auto& [name, e] : entries_) out.push_back(name);
    return out;
}

} // namespace rl::ui
