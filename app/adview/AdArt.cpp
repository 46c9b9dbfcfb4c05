/*
 * Paints the landscape pictures behind ad cards and picks the icon and label that go with them. A
 * request for a picture builds a catalog name from topic and shape, and registers a generator
 * under that name if the catalog has none yet. The generator paints back to front: sky, stars,
 * sun, three ridges, then the corners cut away. The painting uses no random source, so the same
 * topic and size give the same picture.
 */
#include "adview/AdArt.h"

#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/ui/SpriteCatalog.h"

namespace rl::app {
namespace {

struct Palette {
    glm::vec4 skyTop, skyBottom, sun;
    std::array<glm::vec4, 3> ridges; // far to near
};

Palette paletteFor(HouseAdTopic topic) {
    switch (topic) {
    case HouseAdTopic::Weapon:
        return {{0.05f, 0.09f, 0.18f, 1}, {0.30f, 0.45f, 0.68f, 1}, {0.92f, 0.95f, 1.0f, 1},
                {{{0.17f, 0.25f, 0.40f, 1}, {0.10f, 0.16f, 0.28f, 1}, {0.04f, 0.07f, 0.14f, 1}}}};
    case HouseAdTopic::PromotedGame:
        return {{0.05f, 0.11f, 0.20f, 1}, {0.18f, 0.58f, 0.58f, 1}, {0.98f, 0.95f, 0.78f, 1},
                {{{0.13f, 0.30f, 0.36f, 1}, {0.08f, 0.18f, 0.24f, 1}, {0.03f, 0.08f, 0.13f, 1}}}};
    case HouseAdTopic::Mode:
    default:
        return {{0.075f, 0.13f, 0.25f, 1}, {0.98f, 0.56f, 0.22f, 1}, {1.0f, 0.86f, 0.56f, 1},
                {{{0.24f, 0.24f, 0.38f, 1}, {0.12f, 0.15f, 0.28f, 1}, {0.04f, 0.07f, 0.15f, 1}}}};
    }
}

// A ridge line across the picture at `base` (unit y), down to the bottom edge.
Shape ridge(float base, float height, float bottom, float roughness, float phase) {
    // The points run from x = -0.05 to 1.05, a little past both sides, so the outline's ends fall
    // outside the picture.
    std::vector<glm::vec2> points;
    constexpr int kSteps = 28;
    for (int i = 0; i <= kSteps; ++i) {
        const float x = -0.05f + 1.1f * static_cast<float>(i) / kSteps;
        // The two sines add up to at most 0.85 either way, so the crest stays between 0.075 and
        // 0.925 of `height` above `base`, before the jag is added.
        const float wave = std::sin(x * 5.1f + phase) * 0.55f + std::sin(x * 11.3f + phase * 2.3f) * 0.3f;
        // Even points move down and odd ones up (y grows downwards), which gives the smooth wave a
        // saw-toothed edge.
        const float jag = (i % 2 == 0 ? 1.0f : -1.0f) * roughness;
        points.push_back({x, base - height * (0.5f + 0.5f * wave) + jag});
    }
    // Closes the outline below the bottom edge, so the fill reaches the picture's last row.
    points.push_back({1.05f, bottom + 0.05f});
    points.push_back({-0.05f, bottom + 0.05f});
    return shape::polygon(points);
}

Image paint(HouseAdTopic topic, int width, int height, int cornerPixels) {
    const Palette p = paletteFor(topic);
    // Shapes are in units of the picture's width: x runs from 0 to 1 and y from 0 to h. A 300x372
    // picture has h = 1.24.
    const float h = static_cast<float>(height) / static_cast<float>(width); // unit height
    const float px = 1.0f / static_cast<float>(width);
    const Shape all = shape::box({0.5f, h * 0.5f}, {0.5f, h * 0.5f});
    Canvas canvas(width, height);
    canvas.fillGradient(all, p.skyTop, p.skyBottom);
    // Stars in the upper sky, the same every time.
    for (int i = 0; i < 14; ++i) {
        // Stepping by 0.618 and keeping the fraction scatters the stars without a random source:
        // 0.137, 0.755, 0.373 and so on. The same trick keeps y between 5% and 35% of the height.
        const float x = std::fmod(0.137f + i * 0.618f, 1.0f);
        const float y = h * (0.05f + 0.3f * std::fmod(0.29f + i * 0.414f, 1.0f));
        canvas.fill(shape::circle({x, y}, px * (i % 3 == 0 ? 1.6f : 1.0f)), {1, 1, 1, 0.55f});
    }
    // Low over the ridges, off to the side of the icon in the middle.
    const glm::vec2 sun{0.8f, h * 0.56f};
    // The height limits the sun in flat pictures: at 426x144, h is about 0.338 and the radius
    // about 0.047, while the tall picture gets the full 0.08.
    const float sunRadius = std::min(0.08f, h * 0.14f);
    canvas.fill(shape::circle(sun, sunRadius * 2.2f), glm::vec4(glm::vec3(p.sun), 0.18f), width * sunRadius * 1.4f);
    canvas.fill(shape::circle(sun, sunRadius), p.sun, 1.5f);
    // Drawn far to near, since each nearer ridge has to cover the foot of the one behind it.
    canvas.fill(ridge(h * 0.66f, h * 0.22f, h, px * 2.0f, 0.7f), p.ridges[0]);
    canvas.fill(ridge(h * 0.78f, h * 0.16f, h, px * 3.0f, 2.9f), p.ridges[1]);
    canvas.fill(ridge(h * 0.92f, h * 0.10f, h, px * 1.5f, 4.4f), p.ridges[2]);
    // Rounded corners, so the picture sits in its card like the game's panels.
    const float r = cornerPixels * px;
    // Erases what lies between a box two pixels larger than the picture and a rounded box half a
    // pixel inside it, which leaves the rounded picture.
    canvas.erase(shape::subtract(shape::grow(all, px * 2.0f), shape::box({0.5f, h * 0.5f}, {0.5f - px * 0.5f, h * 0.5f - px * 0.5f}, r)));
    return canvas.take();
}

const char* topicWord(HouseAdTopic topic) {
    switch (topic) {
    case HouseAdTopic::Weapon: return "weapon";
    case HouseAdTopic::PromotedGame: return "game";
    default: return "mode";
    }
}

// Only the text is lowered, so `word` must be given in lower case. It matches inside longer words
// too: "Snipers" mentions "sniper".
bool mentions(const std::string& text, const char* word) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(word) != std::string::npos;
}

} // namespace

// The name is the cache key, so a picture is registered once per topic and shape. `look` holds
// width, height and corner radius in pixels; the generator captures it and the topic by value, so
// it doesn't depend on this call's locals.
std::string adArtSprite(HouseAdTopic topic, AdArtShape shape) {
    const char* suffix = shape == AdArtShape::Tall ? "-tall" : shape == AdArtShape::Wide ? "-wide" : "-square";
    const std::string name = std::string("adview/art-") + topicWord(topic) + suffix;
    ui::SpriteCatalog& catalog = ui::SpriteCatalog::instance();
    if (!catalog.find(name)) {
        // 500x620, 284x96 and 40x40 reference units, about as sharp as a 1080p screen shows them.
        const glm::ivec3 look = shape == AdArtShape::Tall   ? glm::ivec3(300, 372, 10)
                                : shape == AdArtShape::Wide ? glm::ivec3(426, 144, 8)
                                                            : glm::ivec3(96, 96, 8);
        catalog.addGenerated(name, {look.x, look.y}, {}, [topic, look] { return paint(topic, look.x, look.y, look.z); });
    }
    return name;
}

// Title and body are searched together and the first match wins: a mode card naming both zombies
// and snipers gets the zombie icon.
std::string adIconSprite(const AdPanel& panel) {
    const std::string text = panel.title + " " + panel.body;
    switch (panel.topic) {
    case HouseAdTopic::Mode:
        if (mentions(text, "zombie")) return "zombieMode";
        if (mentions(text, "sniper")) return "sniperMode";
        return "campaign";
    case HouseAdTopic::Weapon: return mentions(text, "sidearm") || mentions(text, "pistol") ? "pistol" : "rifle";
    case HouseAdTopic::PromotedGame: return "star";
    }
    return "campaign";
}

std::string adTopicLabel(HouseAdTopic topic) {
    switch (topic) {
    case HouseAdTopic::Weapon: return "ARMORY";
    case HouseAdTopic::PromotedGame: return "FROM OUR STUDIO";
    default: return "GAME MODE";
    }
}

} // namespace rl::app
