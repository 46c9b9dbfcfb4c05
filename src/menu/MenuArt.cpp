/*
 * Draws the menu's pictures in code and registers them under their sprite names. Each painter
 * opens a canvas, lays shapes on it from back to front and takes the image; the mode and story
 * cards are then finished pixel by pixel. Shape coordinates run from 0 to 1 across the width, with
 * y downwards in the same unit, so the bottom edge lies at height divided by width. addMenuSprites
 * ties names to painters, which run only when a picture is needed.
 */
#include "menu/MenuArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/render/Canvas.h"
#include "platform/render/TextureGenerator.h"
#include "platform/ui/SpriteCatalog.h"

namespace ridgeline {

namespace {

namespace sh = rl::shape;
using glm::vec2;
using glm::vec4;

constexpr int kCardW = 360;
constexpr int kCardH = 440;
// 440 / 360 gives about 1.222, the y of a card's bottom edge.
constexpr float kCardAspect = static_cast<float>(kCardH) / kCardW; // unit height of a card

vec4 rgb(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }

// Everything outside a rounded rectangle of corner `radius` pixels made clear.
void roundImageCorners(rl::Image& image, float radius) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // dx and dy are zero except within `radius` of a side, so only in the corners do both
            // count and the distance becomes round. For pixel (0, 0) and radius 24 both are 23.5,
            // which puts it about 9 pixels outside the curve. On a straight side one of them is
            // 23.5 and the other 0, so the outermost pixel keeps half its alpha.
            const float dx = std::max({radius - px, px - (static_cast<float>(image.width) - radius), 0.0f});
            const float dy = std::max({radius - py, py - (static_cast<float>(image.height) - radius), 0.0f});
            const float inside = radius - std::sqrt(dx * dx + dy * dy); // pixels inside the edge
            if (inside >= 1.0f) continue;
            glm::u8vec4 p = image.pixel(x, y);
            // The existing alpha is scaled, not replaced, so pixels that were already transparent
            // stay so.
            p.a = static_cast<std::uint8_t>(static_cast<float>(p.a) * std::clamp(inside, 0.0f, 1.0f));
            image.setPixel(x, y, p);
        }
    }
}

// A ridge line across the picture: tips at (x, y) pairs, down to `bottom`.
rl::Shape ridge(std::initializer_list<vec2> tips, float bottom) {
    // The outline starts and ends 0.05 beyond the sides, which keeps its upright edges out of the
    // picture. The tips must run from left to right, or the polygon would cross itself.
    std::vector<vec2> points{{-0.05f, bottom}};
    points.insert(points.end(), tips.begin(), tips.end());
    points.push_back({1.05f, bottom});
    return sh::polygon(points);
}

// `icon` drawn over `base` with its top-left corner at (x, y), alpha over.
void composite(rl::Image& base, const rl::Image& icon, int x, int y) {
    for (int j = 0; j < icon.height; ++j) {
        for (int i = 0; i < icon.width; ++i) {
            const int bx = x + i, by = y + j;
            if (bx < 0 || by < 0 || bx >= base.width || by >= base.height) continue;
            const glm::vec4 s = glm::vec4(icon.pixel(i, j)) / 255.0f;
            const glm::vec4 d = glm::vec4(base.pixel(bx, by)) / 255.0f;
            // Colours are stored without their alpha multiplied in, so the weighted sum is divided
            // by the combined alpha. An icon pixel of alpha 0.5 over an opaque base gives alpha 1
            // and the average of both colours. Where both are fully transparent the colour is set
            // to black, to avoid dividing by zero.
            const float a = s.a + d.a * (1.0f - s.a);
            const glm::vec3 rgbOut = a > 0.0f ? (glm::vec3(s) * s.a + glm::vec3(d) * d.a * (1.0f - s.a)) / a : glm::vec3(0);
            base.setPixel(bx, by, glm::u8vec4(glm::round(glm::vec4(rgbOut, a) * 255.0f)));
        }
    }
}

rl::Shape starShape(vec2 c, float outer, float inner) {
    std::array<vec2, 10> points;
    for (int i = 0; i < 10; ++i) {
        // The ten points are 36 degrees apart and start straight up, since y grows downwards. Even
        // ones lie on the outer radius, odd ones on the inner.
        const float a = glm::pi<float>() * static_cast<float>(i) / 5.0f;
        points[static_cast<std::size_t>(i)] = c + vec2(std::sin(a), -std::cos(a)) * (i % 2 == 0 ? outer : inner);
    }
    return sh::polygon(points);
}

void pine(rl::Canvas& c, float x, float base, float height, vec4 color) {
    const float w = height * 0.32f;
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start 0.24 of the height apart but are 0.46 long, so each overlaps the next. For
        // base 0.9 and height 0.36 the tops are at 0.54, 0.626 and 0.713, and the last tier ends
        // at 0.878, just above the base.
        const float top = base - height + tier * height * 0.24f;
        const float bottom = top + height * 0.46f;
        const float half = w * (0.55f + 0.22f * tier);
        const std::array<vec2, 3> tri{{{x, top}, {x - half, bottom}, {x + half, bottom}}};
        c.fill(sh::polygon(tri), color);
    }
    // A box is given by its centre and half sizes. The trunk reaches from 0.14 of the height above
    // the base to 0.02 below it, so its top is hidden in the lowest tier.
    c.fill(sh::box({x, base - height * 0.06f}, {height * 0.03f, height * 0.08f}), color);
}

} // namespace

rl::Image menuBackdropPicture() {
    rl::Canvas c(960, 540);
    const float h = 540.0f / 960.0f;
    c.fillGradient(sh::box({0.5f, h * 0.5f}, {0.6f, h}), rgb(0.04f, 0.07f, 0.15f), rgb(0.16f, 0.24f, 0.38f));
    // The moon low enough to stay clear of the top bar.
    c.fill(sh::circle({0.54f, 0.17f}, 0.04f), rgb(0.92f, 0.90f, 0.78f, 0.85f), 6.0f);
    // A faint, very soft disc round the same centre makes the moon's halo; the two centres have to
    // be moved together.
    c.fill(sh::circle({0.54f, 0.17f}, 0.11f), rgb(0.6f, 0.7f, 0.9f, 0.08f), 40.0f);
    // A scatter of faint stars, fixed positions from a small integer hash.
    for (unsigned i = 0; i < 70; ++i) {
        // The unsigned product wraps, which scatters neighbouring indices. The remainder by 997
        // gives x and the quotient gives y, so the two do not follow each other in a visible
        // pattern. Stars stay in the upper half of the picture.
        const unsigned k = i * 2654435761u;
        const float x = static_cast<float>(k % 997u) / 997.0f;
        const float y = static_cast<float>((k / 997u) % 271u) / 271.0f * h * 0.5f;
        c.fill(sh::circle({x, y}, 0.0012f + 0.0008f * static_cast<float>(i % 3)), rgb(1, 1, 1, 0.35f + 0.1f * (i % 4)));
    }
    // The ridges go from far to near, each lower and darker than the one before. Their bottom edge
    // at h + 0.1 lies under the picture, so no soft lower edge shows.
    c.fill(ridge({{0.0f, 0.36f}, {0.12f, 0.30f}, {0.27f, 0.35f}, {0.41f, 0.26f}, {0.55f, 0.33f}, {0.7f, 0.27f},
                  {0.86f, 0.34f}, {1.0f, 0.29f}},
                 h + 0.1f),
           rgb(0.13f, 0.20f, 0.33f));
    c.fill(ridge({{0.0f, 0.43f}, {0.18f, 0.38f}, {0.33f, 0.44f}, {0.5f, 0.37f}, {0.64f, 0.42f}, {0.8f, 0.36f},
                  {1.0f, 0.42f}},
                 h + 0.1f),
           rgb(0.08f, 0.13f, 0.23f));
    c.fill(ridge({{0.0f, 0.50f}, {0.22f, 0.47f}, {0.4f, 0.52f}, {0.6f, 0.48f}, {0.82f, 0.53f}, {1.0f, 0.49f}}, h + 0.1f),
           rgb(0.04f, 0.07f, 0.13f));
    return c.take();
}

rl::Image modeCardPicture(int mode) {
    static const std::array<std::array<vec4, 2>, 3> colours{{
        {rgb(0.36f, 0.46f, 0.26f), rgb(0.12f, 0.18f, 0.10f)},
        {rgb(0.22f, 0.40f, 0.62f), rgb(0.06f, 0.12f, 0.24f)},
        {rgb(0.56f, 0.16f, 0.14f), rgb(0.16f, 0.04f, 0.05f)},
    }};
    static const std::array<rl::Icon, 3> icons{rl::Icon::Campaign, rl::Icon::SniperMode, rl::Icon::ZombieMode};
    // The colours and icons share this index. A mode outside 0 to 2 takes the nearest one, so 7 is
    // drawn as 2.
    const std::size_t m = static_cast<std::size_t>(std::clamp(mode, 0, 2));
    rl::Canvas c(kCardW, kCardH);
    const vec2 half{0.5f, kCardAspect * 0.5f};
    c.fillGradient(sh::box(half, half), colours[m][0], colours[m][1]);
    // Diagonal light bands for texture.
    for (int i = -2; i < 6; ++i) {
        // Each band leans 0.6 to the right on its way up. The first ones start left of the card,
        // at -0.4 and -0.2, because otherwise the upper left would stay bare.
        const float x = 0.2f * static_cast<float>(i);
        c.fill(sh::segment({x, kCardAspect}, {x + 0.6f, 0.0f}, 0.025f), rgb(1, 1, 1, 0.05f));
    }
    c.fill(sh::circle({0.5f, 0.5f}, 0.33f), rgb(0, 0, 0, 0.25f), 8.0f);
    rl::Image card = c.take();
    // The icon's corner lands at (65, 65), which puts its centre at pixel (180, 180). That is
    // (0.5, 0.5) in canvas units, the centre of the dark disc; a new icon size has to change all
    // three numbers.
    composite(card, rl::TextureGenerator::icon(icons[m], 230), (kCardW - 230) / 2, 180 - 115);
    // Rounding comes last, so that it cuts everything already on the card.
    roundImageCorners(card, 24.0f);
    return card;
}

rl::Image storyCardPicture(int story) {
    rl::Canvas c(kCardW, kCardH);
    const float H = kCardAspect;
    const vec2 half{0.5f, H * 0.5f};
    // Numbers below 0 give the first scene and those above 2 the last, which is the default case.
    switch (std::clamp(story, 0, 2)) {
    case 0: // desert at sunset
        c.fillGradient(sh::box(half, half), rgb(0.98f, 0.62f, 0.30f), rgb(0.55f, 0.22f, 0.20f));
        c.fill(sh::circle({0.66f, 0.42f}, 0.12f), rgb(1.0f, 0.88f, 0.55f), 2.0f);
        c.fill(ridge({{0.0f, 0.72f}, {0.3f, 0.62f}, {0.6f, 0.74f}, {1.0f, 0.64f}}, H + 0.1f), rgb(0.80f, 0.50f, 0.26f));
        c.fill(ridge({{0.0f, 0.92f}, {0.4f, 0.80f}, {0.75f, 0.90f}, {1.0f, 0.84f}}, H + 0.1f), rgb(0.62f, 0.36f, 0.18f));
        // A post with a crossbar, drawn after the dunes so that its foot stands in front of the
        // far slope: it spans 0.59 to 0.73, while that slope is near 0.65 here.
        c.fill(sh::box({0.22f, 0.66f}, {0.008f, 0.07f}), rgb(0.25f, 0.14f, 0.10f));
        c.fill(sh::box({0.22f, 0.6f}, {0.05f, 0.006f}), rgb(0.25f, 0.14f, 0.10f));
        break;
    case 1: // harbour at dusk
        c.fillGradient(sh::box(half, half), rgb(0.30f, 0.22f, 0.50f), rgb(0.95f, 0.52f, 0.40f));
        // The water begins at 0.62 of the card's height and runs slightly past the bottom. It is
        // painted before the cranes and the ship, which stand in front of it.
        c.fillGradient(sh::box({0.5f, H * 0.82f}, {0.6f, H * 0.2f}), rgb(0.10f, 0.26f, 0.40f), rgb(0.03f, 0.08f, 0.16f));
        for (int i = 0; i < 2; ++i) {
            const float x = 0.25f + 0.42f * static_cast<float>(i);
            const vec4 steel = rgb(0.10f, 0.10f, 0.16f);
            c.fill(sh::box({x, 0.62f}, {0.018f, 0.22f}), steel);
            // The arm reaches further to the right of the mast than to the left, and the thin
            // cable hangs near its long end.
            c.fill(sh::segment({x - 0.12f, 0.42f}, {x + 0.2f, 0.42f}, 0.014f), steel);
            c.fill(sh::segment({x + 0.16f, 0.42f}, {x + 0.16f, 0.58f}, 0.004f), steel);
        }
        c.fill(sh::box({0.55f, 0.86f}, {0.22f, 0.035f}, 0.01f), rgb(0.16f, 0.12f, 0.14f));
        for (int i = 0; i < 4; ++i) {
            // The containers are 0.08 wide and 0.09 apart, which leaves narrow gaps. They dip
            // slightly into the hull's top edge, and their colour moves from red towards blue.
            c.fill(sh::box({0.4f + 0.09f * i, 0.81f}, {0.04f, 0.02f}), rgb(0.7f - 0.1f * i, 0.3f, 0.2f + 0.1f * i));
        }
        break;
    default: // pine forest under a pale sky
        c.fillGradient(sh::box(half, half), rgb(0.58f, 0.76f, 0.74f), rgb(0.14f, 0.30f, 0.26f));
        c.fill(ridge({{0.0f, 0.6f}, {0.35f, 0.5f}, {0.7f, 0.58f}, {1.0f, 0.5f}}, H + 0.1f), rgb(0.30f, 0.44f, 0.42f));
        for (int i = 0; i < 7; ++i) {
            const float x = 0.07f + 0.145f * static_cast<float>(i);
            // The feet alternate between 0.90 and 0.95, and the heights repeat 0.36, 0.52, 0.44,
            // so the row looks irregular without any random numbers.
            pine(c, x, 0.9f + 0.05f * static_cast<float>(i % 2), 0.36f + 0.08f * static_cast<float>((i * 5) % 3),
                 rgb(0.06f, 0.20f, 0.14f));
        }
        c.fill(sh::box({0.5f, H - 0.03f}, {0.6f, 0.06f}), rgb(0.05f, 0.14f, 0.10f));
        break;
    }
    rl::Image card = c.take();
    roundImageCorners(card, 24.0f);
    return card;
}

rl::Image characterPicture(int variant) {
    struct Gear {
        vec4 uniform, dark, skin, helmet;
    };
    static const std::array<Gear, 3> gear{{
        {rgb(0.72f, 0.60f, 0.40f), rgb(0.45f, 0.36f, 0.22f), rgb(0.86f, 0.67f, 0.52f), rgb(0.62f, 0.52f, 0.34f)},
        {rgb(0.30f, 0.40f, 0.24f), rgb(0.17f, 0.23f, 0.14f), rgb(0.62f, 0.45f, 0.33f), rgb(0.22f, 0.30f, 0.18f)},
        {rgb(0.42f, 0.45f, 0.50f), rgb(0.20f, 0.22f, 0.26f), rgb(0.92f, 0.76f, 0.64f), rgb(0.12f, 0.13f, 0.15f)},
    }};
    // A variant outside 0 to 2 wears the nearest set of colours.
    const Gear& g = gear[static_cast<std::size_t>(std::clamp(variant, 0, 2))];
    // The canvas is twice as high as wide, so y runs from 0 to 2 in this figure.
    rl::Canvas c(256, 512);
    const vec4 outline = rgb(0.03f, 0.04f, 0.06f, 0.9f);
    const vec4 boots = rgb(0.08f, 0.08f, 0.09f);
    const vec4 gun = rgb(0.10f, 0.11f, 0.13f);
    // Ground shadow, then the figure back to front, each part with a dark rim.
    c.fill(sh::box({0.5f, 1.93f}, {0.3f, 0.025f}, 0.025f), rgb(0, 0, 0, 0.45f), 6.0f);
    const rl::Shape legs = sh::unite(sh::box({0.41f, 1.52f}, {0.075f, 0.36f}, 0.04f), sh::box({0.59f, 1.52f}, {0.075f, 0.36f}, 0.04f));
    const rl::Shape torso = sh::box({0.5f, 0.92f}, {0.2f, 0.3f}, 0.08f);
    const rl::Shape arms = sh::unite(sh::segment({0.3f, 0.72f}, {0.24f, 1.08f}, 0.06f), sh::segment({0.7f, 0.72f}, {0.62f, 1.0f}, 0.06f));
    const rl::Shape head = sh::circle({0.5f, 0.46f}, 0.12f);
    // The body parts are joined, grown by 0.012 (about 3 pixels) and filled dark first. The parts
    // painted over it afterwards leave only the rim visible, without dark lines where they meet.
    c.fill(sh::grow(sh::unite(sh::unite(legs, torso), sh::unite(arms, head)), 0.012f), outline);
    c.fill(legs, g.uniform);
    c.fill(sh::unite(sh::box({0.41f, 1.85f}, {0.085f, 0.05f}, 0.02f), sh::box({0.59f, 1.85f}, {0.085f, 0.05f}, 0.02f)), boots);
    c.fill(sh::box({0.41f, 1.42f}, {0.07f, 0.05f}, 0.02f), g.dark);
    c.fill(sh::box({0.59f, 1.5f}, {0.07f, 0.05f}, 0.02f), g.dark);
    c.fill(torso, g.uniform);
    c.fill(sh::box({0.5f, 0.95f}, {0.17f, 0.2f}, 0.05f), g.dark); // vest
    for (int i = 0; i < 3; ++i) c.fill(sh::box({0.4f + 0.1f * i, 1.02f}, {0.035f, 0.05f}, 0.01f), g.uniform);
    c.fill(sh::box({0.5f, 1.2f}, {0.2f, 0.03f}), rgb(0.1f, 0.1f, 0.1f)); // belt
    c.fill(arms, g.uniform);
    // The rifle held across the body.
    c.fill(sh::segment({0.18f, 1.12f}, {0.86f, 0.76f}, 0.03f), gun);
    c.fill(sh::box({0.56f, 0.93f}, {0.05f, 0.02f}), gun);
    c.fill(sh::segment({0.5f, 0.86f}, {0.62f, 0.8f}, 0.012f), rgb(0.25f, 0.27f, 0.3f)); // scope
    // The hands cover the ends of the arms and come after the rifle, so that the left one in the
    // picture closes over it.
    c.fill(sh::unite(sh::circle({0.24f, 1.1f}, 0.045f), sh::circle({0.64f, 0.98f}, 0.045f)), g.skin); // hands
    c.fill(head, g.skin);
    c.fill(sh::box({0.5f, 0.47f}, {0.1f, 0.018f}), rgb(0.05f, 0.05f, 0.06f, 0.85f)); // eye band
    // The box ends at the circle's centre line, which leaves the upper half as a dome. Its radius
    // of 0.14 is wider than the head's 0.12, and the brim below hides the straight cut.
    c.fill(sh::intersect(sh::circle({0.5f, 0.43f}, 0.14f), sh::box({0.5f, 0.34f}, {0.2f, 0.09f})), g.helmet);
    c.fill(sh::box({0.5f, 0.425f}, {0.15f, 0.015f}, 0.01f), g.helmet);
    return c.take();
}

rl::Image starPicture() {
    rl::Canvas c(128, 128);
    // The centre is lowered because the star's lower tips reach only about 0.37 below it, while
    // the top one reaches 0.46 above.
    c.fill(starShape({0.5f, 0.53f}, 0.46f, 0.2f), vec4(1.0f));
    return c.take();
}

rl::Image menuIconPicture(MenuIcon which) {
    rl::Canvas c(128, 128);
    const vec4 white(1.0f);
    switch (which) {
    case MenuIcon::Gear: {
        rl::Shape teeth = sh::circle({0.5f, 0.5f}, 0.3f);
        for (int i = 0; i < 8; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 8.0f;
            const vec2 d{std::cos(a), std::sin(a)};
            // Each tooth starts at 0.26, inside the disc of radius 0.3, so it joins without a gap.
            // The hole is cut after the last tooth.
            teeth = sh::unite(teeth, sh::segment(vec2(0.5f) + d * 0.26f, vec2(0.5f) + d * 0.42f, 0.07f));
        }
        c.fill(sh::subtract(teeth, sh::circle({0.5f, 0.5f}, 0.13f)), white);
        break;
    }
    case MenuIcon::Chart:
        for (int i = 0; i < 3; ++i) {
            const float h = 0.18f + 0.12f * static_cast<float>(i);
            // h is half a bar's height, so centring at 0.86 - h stands all the bars on the same
            // line, with tops at 0.50, 0.26 and 0.02.
            c.fill(sh::box({0.27f + 0.23f * i, 0.86f - h}, {0.08f, h}, 0.03f), white);
        }
        break;
    case MenuIcon::Video: {
        c.fill(sh::subtract(sh::box({0.5f, 0.5f}, {0.4f, 0.3f}, 0.08f), sh::box({0.5f, 0.5f}, {0.33f, 0.23f}, 0.05f)), white);
        const std::array<vec2, 3> play{{{0.42f, 0.36f}, {0.42f, 0.64f}, {0.64f, 0.5f}}};
        c.fill(sh::polygon(play), white);
        break;
    }
    case MenuIcon::Speaker: {
        const std::array<vec2, 6> cone{{{0.14f, 0.38f}, {0.3f, 0.38f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.3f, 0.62f}, {0.14f, 0.62f}}};
        c.fill(sh::polygon(cone), white);
        // This area begins at x 0.58, right of the cone, and cuts the two rings down to sound
        // waves.
        const rl::Shape right = sh::box({0.9f, 0.5f}, {0.32f, 0.5f});
        c.fill(sh::intersect(sh::ring({0.5f, 0.5f}, 0.2f, 0.05f), right), white);
        c.fill(sh::intersect(sh::ring({0.5f, 0.5f}, 0.34f, 0.05f), right), white);
        break;
    }
    case MenuIcon::Note:
        c.fill(sh::circle({0.32f, 0.74f}, 0.12f), white);
        c.fill(sh::circle({0.7f, 0.66f}, 0.12f), white);
        c.fill(sh::box({0.42f, 0.46f}, {0.03f, 0.28f}), white);
        c.fill(sh::box({0.8f, 0.38f}, {0.03f, 0.28f}), white);
        c.fill(sh::segment({0.42f, 0.2f}, {0.8f, 0.12f}, 0.06f), white);
        break;
    case MenuIcon::Clock:
        c.fill(sh::ring({0.5f, 0.5f}, 0.36f, 0.07f), white);
        c.fill(sh::segment({0.5f, 0.5f}, {0.5f, 0.28f}, 0.055f), white);
        c.fill(sh::segment({0.5f, 0.5f}, {0.66f, 0.6f}, 0.055f), white);
        break;
    case MenuIcon::Gift:
        c.fill(sh::box({0.5f, 0.62f}, {0.34f, 0.26f}, 0.04f), white);
        c.fill(sh::box({0.5f, 0.32f}, {0.4f, 0.08f}, 0.03f), white);
        // The ribbon is a gap cut through box and lid together. The bow must be drawn after it,
        // since its loops reach into the erased strip.
        c.erase(sh::box({0.5f, 0.55f}, {0.05f, 0.4f}));
        c.fill(sh::ring({0.38f, 0.16f}, 0.09f, 0.035f), white);
        c.fill(sh::ring({0.62f, 0.16f}, 0.09f, 0.035f), white);
        break;
    }
    return c.take();
}

void addMenuSprites() {
    rl::ui::SpriteCatalog& catalog = rl::ui::SpriteCatalog::instance();
    // Painted when first shown (and kept in the disk cache), not at start-up.
    auto addMissing = [&](const std::string& name, glm::vec2 size, std::function<rl::Image()> make) {
        // A name already in the catalog keeps its picture. Otherwise the painter is handed over
        // without being run.
        if (!catalog.find(name)) catalog.addGenerated(name, size, {}, std::move(make));
    };
    addMissing(std::string(kMenuBackdropSprite), {960, 540}, [] { return menuBackdropPicture(); });
    addMissing(std::string(kMenuStarSprite), {128, 128}, [] { return starPicture(); });
    const std::pair<const char*, MenuIcon> icons[] = {{"menu/gear", MenuIcon::Gear},     {"menu/chart", MenuIcon::Chart},
                                                      {"menu/video", MenuIcon::Video},   {"menu/speaker", MenuIcon::Speaker},
                                                      {"menu/note", MenuIcon::Note},     {"menu/gift", MenuIcon::Gift},
                                                      {"menu/clock", MenuIcon::Clock}};
    for (const auto& [name, icon] : icons) {
        // A structured binding cannot be captured by a lambda in C++17, so the value is copied to
        // a plain variable. The capture is by value because the painter may run after this
        // function has returned.
        const MenuIcon which = icon;
        addMissing(name, {128, 128}, [which] { return menuIconPicture(which); });
    }
    const char* modes[] = {"mode/campaign", "mode/sniper", "mode/zombie"};
    for (int i = 0; i < 3; ++i) {
        addMissing(modes[i], {kCardW, kCardH}, [i] { return modeCardPicture(i); });
        // Sprite names count from 1 and the painters from 0, so "story/1" is drawn by
        // storyCardPicture(0).
        addMissing("story/" + std::to_string(i + 1), {kCardW, kCardH}, [i] { return storyCardPicture(i); });
        addMissing("character/" + std::to_string(i + 1), {256, 512}, [i] { return characterPicture(i); });
    }
    for (int i = 0; i < 4; ++i) {
        addMissing("player/" + std::to_string(i + 1), {128, 128}, [i] { return rl::TextureGenerator::portrait(128, i); });
    }
}

} // namespace ridgeline
