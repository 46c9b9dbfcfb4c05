/*
 * Paints three promotional banners in code, each from the background forward, since later shapes
 * cover earlier ones. The small helpers take pixel positions and convert them for LoadingPainter,
 * so the scenes can be read as 512 by 128 drawings with y growing downwards. Each picture starts
 * its own painter, lays sky and ground, adds the objects, draws the shared frame last and hands
 * the finished image over with take.
 */
#include "menu/BannerAdArt.h"

#include <cmath>
#include <vector>

#include <glm/common.hpp>

#include "menu/LoadingPainter.h"

namespace ridgeline {

namespace {

// Both axes are divided by the width, which keeps circles round: pixel (256, 64) becomes (0.5,
// 0.125), and the bottom edge lies at 0.25.
constexpr int kWidth = 512;
constexpr int kHeight = 128;

// Pixel coordinates to the painter's unit coordinates.
glm::vec2 at(float x, float y) { return {x / kWidth, y / kWidth}; }

// A filled shape with its bounds given in pixels.
void shapeIn(LoadingPainter& p, const rl::Shape& s, glm::vec3 color, glm::vec2 min, glm::vec2 max, float alpha = 1.0f) {
    p.fill(s, color, at(min.x, min.y), at(max.x, max.y), alpha);
}
// Takes the centre and half the size: centre (200, 102) with half (30, 7) covers x 170 to 230 and
// y 95 to 109.
void box(LoadingPainter& p, glm::vec2 centre, glm::vec2 half, glm::vec3 color, float corner = 0.0f) {
    shapeIn(p, rl::shape::box(at(centre.x, centre.y), at(half.x, half.y), corner / kWidth), color, centre - half,
            centre + half);
}
void line(LoadingPainter& p, glm::vec2 a, glm::vec2 b, float thickness, glm::vec3 color, float alpha = 1.0f) {
    // The bounds grow by the thickness on every side, as a level or upright line would otherwise
    // have bounds of no height or width. From (22, 80) to (30, 30) at thickness 3 they run from
    // (19, 27) to (33, 83).
    shapeIn(p, rl::shape::segment(at(a.x, a.y), at(b.x, b.y), thickness / kWidth), color, glm::min(a, b) - thickness,
            glm::max(a, b) + thickness, alpha);
}
// Needs at least one point, because front() is read first. The list is taken by value since the
// loop rewrites it in unit coordinates, after each point has been counted into the pixel bounds.
void polygon(LoadingPainter& p, std::vector<glm::vec2> points, glm::vec3 color) {
    glm::vec2 min = points.front(), max = points.front();
    for (glm::vec2& q : points) {
        min = glm::min(min, q);
        max = glm::max(max, q);
        q = at(q.x, q.y);
    }
    shapeIn(p, rl::shape::polygon(points), color, min, max);
}
void disc(LoadingPainter& p, glm::vec2 centre, float radius, glm::vec3 color) {
    shapeIn(p, rl::shape::circle(at(centre.x, centre.y), radius / kWidth), color, centre - radius, centre + radius);
}

// A dark rim and a thin light line inside it, like a framed sticker.
void bannerFrame(LoadingPainter& p) {
    p.frame({0.02f, 0.02f, 0.03f}, 3);
    // The light lines sit on rows 3 and 124, just inside the rim of 3, with the upper one
    // stronger.
    for (int x = 3; x < kWidth - 3; ++x) {
        p.blend(x, 3, {1, 1, 1}, 0.35f);
        p.blend(x, kHeight - 4, {1, 1, 1}, 0.2f);
    }
}

// Saw-toothed peaks: the distance to the nearest of a few tooth tips.
float peaks(float x) {
    // A smaller y is higher up, so the minimum picks the uppermost slope. At x = 80 the tip (120,
    // 18) gives 18 + 40 * 0.62 = 42.8 and beats (40, 40) with 64.8. The last tip lies beyond the
    // right edge, yet its slope still shapes the ridge there.
    const float tips[][2] = {{40, 40}, {120, 18}, {200, 46}, {290, 14}, {370, 38}, {450, 22}, {530, 44}};
    float y = 200.0f;
    for (const auto& t : tips) y = std::min(y, t[1] + std::abs(x - t[0]) * 0.62f);
    return y;
}

} // namespace

rl::Image summitRallyPicture() {
    LoadingPainter p(kWidth, kHeight);
    p.gradient({0.22f, 0.50f, 0.86f}, {0.78f, 0.88f, 0.97f});
    p.glow(at(430, 20), 0.22f, {0.5f, 0.45f, 0.25f}, 0.6f);
    // Snow on the tips, rock below.
    p.fillBelow(peaks, [](float depth) {
        // The colour depends on depth below the ridge alone, so the snow follows the whole
        // outline, dips included.
        return depth < 12.0f ? glm::vec3(0.96f, 0.97f, 1.0f) : glm::vec3(0.42f, 0.47f, 0.58f);
    });
    // The hill's edge swings 8 either side of 84, from row 76 to 92.
    p.fillBelow([](float x) { return 84.0f + 8.0f * std::sin(x * 0.018f + 1.0f); }, {0.24f, 0.52f, 0.27f});
    // The road sweeps in from the bottom left and over the hill.
    const glm::vec2 road[] = {{60, 140}, {150, 118}, {250, 104}, {330, 96}, {400, 92}, {470, 90}};
    // The thickness falls from 18 on the first stretch to 10 on the fifth, so the road narrows
    // with distance.
    for (std::size_t i = 1; i < std::size(road); ++i) line(p, road[i - 1], road[i], 20.0f - 2.0f * i, {0.20f, 0.20f, 0.23f});
    // Marks every other stretch, and there just the middle 40 percent: the first dash runs from
    // (87, 133.4) to (123, 124.6), partly below the picture.
    for (std::size_t i = 1; i < std::size(road); i += 2) {
        line(p, glm::mix(road[i - 1], road[i], 0.3f), glm::mix(road[i - 1], road[i], 0.7f), 2.0f, {0.98f, 0.82f, 0.25f});
    }
    // The car: red body, dark cabin glass, two wheels.
    box(p, {200, 102}, {30, 7}, {0.86f, 0.16f, 0.14f}, 5);
    polygon(p, {{184, 96}, {192, 86}, {214, 86}, {222, 96}}, {0.86f, 0.16f, 0.14f});
    polygon(p, {{189, 95}, {195, 89}, {211, 89}, {216, 95}}, {0.15f, 0.22f, 0.32f});
    disc(p, {182, 110}, 6.0f, {0.08f, 0.08f, 0.09f});
    disc(p, {218, 110}, 6.0f, {0.08f, 0.08f, 0.09f});
    // A chequered flag on the hill.
    line(p, {440, 92}, {440, 52}, 2.0f, {0.15f, 0.15f, 0.15f});
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            // An even sum of row and column gives white, so neighbours differ. The 7-pixel squares
            // cover x 441 to 469 and y 52 to 73, right beside the pole.
            const glm::vec3 colour = (r + c) % 2 ? glm::vec3(0.05f) : glm::vec3(1.0f);
            box(p, {444.5f + c * 7.0f, 55.5f + r * 7.0f}, {3.5f, 3.5f}, colour);
        }
    }
    // The frame comes last so that no shape reaching the edge, such as the road, covers it.
    bannerFrame(p);
    return p.take();
}

rl::Image harborTacticsPicture() {
    LoadingPainter p(kWidth, kHeight);
    // The sky ends at 0.62 of the height, about row 79, which is also the sun's centre; moving the
    // horizon means changing both.
    p.gradient({0.22f, 0.15f, 0.38f}, {0.98f, 0.56f, 0.30f}, 0.0f, 0.62f);
    p.gradient({0.12f, 0.30f, 0.40f}, {0.03f, 0.10f, 0.18f}, 0.62f, 1.0f);
    const glm::vec2 sun{150, 79};
    p.glow(at(sun.x, sun.y), 0.30f, {0.45f, 0.25f, 0.10f}, 0.8f);
    disc(p, sun, 18.0f, {1.0f, 0.84f, 0.55f});
    p.gradient({0.12f, 0.30f, 0.40f}, {0.03f, 0.10f, 0.18f}, 0.62f, 1.0f); // the sea covers the sun's lower half
    // The sun's path on the water and a scatter of wave crests.
    for (int i = 0; i < 9; ++i) {
        // The nine streaks go from row 84 down to 120 while their half width shrinks from 16 to
        // 6.4.
        const float y = 84.0f + i * 4.5f, half = 16.0f - i * 1.2f;
        line(p, {sun.x - half, y}, {sun.x + half, y}, 1.6f, {1.0f, 0.75f, 0.45f}, 0.75f);
    }
    for (std::uint32_t i = 0; i < 70; ++i) {
        // The second arguments 31, 32 and 33 keep a crest's x, y and length from sharing one hash
        // value.
        const float x = hashUnit(i, 31) * kWidth, y = 86.0f + hashUnit(i, 32) * 38.0f;
        line(p, {x, y}, {x + 5.0f + 6.0f * hashUnit(i, 33), y}, 1.2f, {0.55f, 0.75f, 0.85f}, 0.35f);
    }
    const glm::vec3 steel{0.06f, 0.07f, 0.12f};
    // Dock and cranes on the left.
    box(p, {35, 82}, {40, 4}, steel);
    line(p, {22, 80}, {30, 30}, 3.0f, steel);
    line(p, {30, 30}, {90, 34}, 3.0f, steel);
    line(p, {30, 46}, {56, 33}, 1.5f, steel);
    line(p, {82, 34}, {82, 58}, 1.0f, steel);
    box(p, {82, 61}, {5, 3}, steel);
    // The warship: hull, decks, bridge, turrets, mast.
    polygon(p, {{250, 78}, {486, 78}, {470, 92}, {268, 92}}, steel);
    // The three boxes cover rows 66 to 78, 52 to 68 and 46 to 54; each reaches into the one below,
    // so no sky shows between them.
    box(p, {360, 72}, {70, 6}, steel);
    box(p, {375, 60}, {26, 8}, steel, 2);
    box(p, {372, 50}, {12, 4}, steel);
    line(p, {378, 46}, {378, 20}, 2.0f, steel);
    line(p, {370, 28}, {386, 28}, 1.5f, steel);
    box(p, {296, 70}, {10, 4}, steel, 2);
    line(p, {292, 69}, {268, 66}, 2.0f, steel);
    box(p, {438, 70}, {9, 4}, steel, 2);
    line(p, {444, 69}, {468, 66}, 2.0f, steel);
    // Lit windows centred from x 361 to 389, drawn after the bridge box they lie on.
    for (int w = 0; w < 5; ++w) box(p, {361.0f + w * 7.0f, 59}, {1.5f, 1.5f}, {1.0f, 0.80f, 0.45f});
    bannerFrame(p);
    return p.take();
}

rl::Image outpostZPicture() {
    LoadingPainter p(kWidth, kHeight);
    // The gradient stops at 0.85, about row 109. The ground drawn later starts between rows 101
    // and 107 and covers that end.
    p.gradient({0.01f, 0.03f, 0.03f}, {0.08f, 0.22f, 0.13f}, 0.0f, 0.85f);
    const glm::vec2 moon{400, 36};
    p.glow(at(moon.x, moon.y), 0.20f, {0.25f, 0.45f, 0.25f}, 0.7f);
    disc(p, moon, 20.0f, {0.86f, 0.95f, 0.80f});
    disc(p, {393, 31}, 4.0f, {0.74f, 0.84f, 0.70f});
    disc(p, {408, 43}, 3.0f, {0.74f, 0.84f, 0.70f});
    const glm::vec3 shadow{0.02f, 0.04f, 0.03f};
    p.fillBelow([](float x) { return 104.0f + 3.0f * std::sin(x * 0.03f); }, shadow);
    // The watchtower: legs, cabin with a lit window, roof.
    line(p, {70, 106}, {84, 52}, 3.0f, shadow);
    line(p, {130, 106}, {116, 52}, 3.0f, shadow);
    line(p, {74, 90}, {126, 70}, 2.0f, shadow);
    line(p, {126, 90}, {74, 70}, 2.0f, shadow);
    box(p, {100, 44}, {24, 10}, shadow);
    polygon(p, {{70, 34}, {100, 18}, {130, 34}}, shadow);
    box(p, {100, 43}, {10, 4}, {0.80f, 0.95f, 0.35f});
    // A sagging wire fence.
    for (int i = 0; i < 11; ++i) line(p, {170.0f + i * 32.0f, 104}, {170.0f + i * 32.0f, 78}, 2.5f, shadow);
    // Ten spans join eleven posts 32 pixels apart. Each wire is two straight pieces that meet 3
    // pixels lower at mid-span.
    for (int i = 0; i < 10; ++i) {
        const float x = 170.0f + i * 32.0f;
        for (float y : {82.0f, 92.0f}) {
            line(p, {x, y}, {x + 16, y + 3}, 1.0f, shadow);
            line(p, {x + 16, y + 3}, {x + 32, y}, 1.0f, shadow);
        }
    }
    // Three figures shambling towards the fence, arms out.
    const float figures[][2] = {{240, 1.0f}, {300, 0.85f}, {350, 0.95f}};
    for (const auto& f : figures) {
        // The scale s shortens a figure from the head down while the feet stay on row 104: at 0.85
        // the top is 104 - 28.9 = 75.1.
        const float x = f[0], s = f[1], top = 104.0f - 34.0f * s;
        disc(p, {x, top + 4.0f * s}, 4.5f * s, shadow);
        line(p, {x, top + 9.0f * s}, {x - 1.0f, top + 24.0f * s}, 6.0f * s, shadow);
        line(p, {x, top + 12.0f * s}, {x + 11.0f * s, top + 13.0f * s}, 2.2f * s, shadow);
        line(p, {x - 2.0f, top + 23.0f * s}, {x - 5.0f * s, 104}, 2.4f * s, shadow);
        line(p, {x, top + 23.0f * s}, {x + 4.0f * s, 104}, 2.4f * s, shadow);
    }
    // Green mist along the ground.
    for (int band = 0; band < 3; ++band) {
        // The bands start around rows 100, 108 and 116 and overlap, so the faint green thickens
        // towards the bottom.
        const float base = 100.0f + band * 8.0f;
        p.fillBelow([base, band](float x) { return base + 4.0f * std::sin(x * 0.02f + band * 2.0f); },
                    glm::vec3(0.35f, 0.85f, 0.35f), 0.10f);
    }
    bannerFrame(p);
    return p.take();
}

} // namespace ridgeline
