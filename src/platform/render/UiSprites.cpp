// UI sprites: panels, buttons, discs, the crosshair and the scope overlay.
#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Canvas.h"
#include "platform/render/TextureGenerator.h"

namespace rl {
namespace {

// Scales only the colour and keeps alpha. Factors above 1 can overshoot, so 0.95 * 1.08 = 1.026 is
// clamped to 1.
glm::vec4 shadeColor(glm::vec4 c, float factor) {
    return {glm::clamp(glm::vec3(c) * factor, 0.0f, 1.0f), c.a};
}

} // namespace

Image TextureGenerator::roundedPanel(int size, int cornerRadius, glm::vec4 fill, glm::vec4 border, int borderWidth) {
    size = std::max(size, 4);
    const float px = 1.0f / size;
    // Lengths are fractions of the side from here on. The radius stops at half the side, where the
    // corners already meet.
    const float radius = std::clamp(static_cast<float>(cornerRadius), 0.0f, size * 0.5f) * px;
    const float inset = std::max(borderWidth, 0) * px;
    Canvas canvas(size, size);
    const Shape outer = shape::box({0.5f, 0.5f}, glm::vec2(0.5f - px * 0.5f), radius);
    // Taking the inset off the radius keeps both corner arcs concentric, so the border is equally
    // thick around them. For size 64, radius 12 and border 2, the outer half-extent is 31.5
    // pixels, the inner one 29.5 and the inner radius 10.
    const Shape inner = shape::box({0.5f, 0.5f}, glm::vec2(0.5f - px * 0.5f - inset), std::max(radius - inset, 0.0f));
    // Border and fill do not overlap, so a translucent fill stays translucent.
    if (inset > 0.0f) canvas.fill(shape::subtract(outer, inner), border);
    canvas.fillGradient(inner, shadeColor(fill, 1.08f), shadeColor(fill, 0.92f));
    return canvas.take();
}

Image TextureGenerator::button(int width, int height, glm::vec4 color) {
    width = std::max(width, 4);
    height = std::max(height, 4);
    const float px = 1.0f / width;
    // Both axes are measured in widths, so a 128x32 button has its centre at (0.5, 0.125) and its
    // corners stay round.
    const glm::vec2 centre{0.5f, 0.5f * height / width};
    const glm::vec2 half = centre - px * 0.5f;
    const float radius = std::min(half.x, half.y) * 0.45f;
    Canvas canvas(width, height);
    // A darker rim below, a lighter face, and a soft highlight on the upper half.
    canvas.fill(shape::box(centre, half, radius), shadeColor(color, 0.55f));
    // The face is two pixels smaller on each side and then moved up by one, which leaves a rim of
    // one pixel above, two at the sides and three below.
    const glm::vec2 faceHalf = half - glm::vec2(px * 2.0f, px * 2.0f);
    canvas.fillGradient(shape::box(centre - glm::vec2(0.0f, px), faceHalf, radius * 0.9f), shadeColor(color, 1.18f),
                        shadeColor(color, 0.88f));
    // The highlight reaches from 0.92 to 0.08 of the face's half-height above the centre, so it
    // stays off the lower half.
    const glm::vec2 shineCentre{centre.x, centre.y - faceHalf.y * 0.5f};
    canvas.fill(shape::box(shineCentre, {faceHalf.x - radius * 0.5f, faceHalf.y * 0.42f}, radius * 0.6f),
                glm::vec4(1.0f, 1.0f, 1.0f, 0.12f), 2.0f);
    return canvas.take();
}

Image TextureGenerator::circle(int size, glm::vec4 color) {
    Canvas canvas(size, size);
    // Half a pixel of margin keeps the edge inside the picture: size 64 gives a radius of 31.5
    // pixels. The max avoids dividing by zero.
    canvas.fill(shape::circle({0.5f, 0.5f}, 0.5f - 0.5f / std::max(size, 1)), color);
    return canvas.take();
}

Image TextureGenerator::softDisc(int size) {
    size = std::max(size, 2);
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres and maps the picture to -1..1, so the rim lies at distance
            // 1.
            const glm::vec2 d = (glm::vec2(x + 0.5f, y + 0.5f) / static_cast<float>(size) - 0.5f) * 2.0f;
            // Without the clamp the corners, where the squared distance nears 2, would turn opaque
            // again once the negative value is squared.
            const float falloff = std::max(1.0f - glm::dot(d, d), 0.0f);
            // Alpha is (1 - r²)², so halfway out it is 0.5625 * 255, stored as 143. The colour
            // stays white even at zero alpha, so filtering between pixels brings in no dark
            // fringe.
            image.setPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(falloff * falloff * 255.0f + 0.5f)});
        }
    }
    return image;
}

Image TextureGenerator::crosshair(int size) {
    Canvas canvas(size, size);
    const float gap = 0.12f, reach = 0.42f, thick = 0.035f;
    const glm::vec2 c{0.5f, 0.5f};
    // The four arms and the centre dot are joined into one shape, so the outline and the white
    // mark are each a single fill. The arms run from 0.12 to 0.42 of the side, leaving the area
    // around the dot open.
    Shape arms = shape::segment(c + glm::vec2(gap, 0), c + glm::vec2(reach, 0), thick);
    arms = shape::unite(arms, shape::segment(c - glm::vec2(gap, 0), c - glm::vec2(reach, 0), thick));
    arms = shape::unite(arms, shape::segment(c + glm::vec2(0, gap), c + glm::vec2(0, reach), thick));
    arms = shape::unite(arms, shape::segment(c - glm::vec2(0, gap), c - glm::vec2(0, reach), thick));
    arms = shape::unite(arms, shape::circle(c, thick * 0.8f));
    // A dark outline keeps the white mark visible on bright sky and snow.
    canvas.fill(shape::grow(arms, 0.02f), {0.0f, 0.0f, 0.0f, 0.55f}, 1.5f);
    // Must follow the outline, whose grown shape also covers the mark itself.
    canvas.fill(arms, glm::vec4(1.0f));
    return canvas.take();
}

Image TextureGenerator::scopeOverlay(int size) {
    Canvas canvas(size, size, {0.0f, 0.0f, 0.0f, 1.0f});
    const glm::vec2 c{0.5f, 0.5f};
    // The hole uses the public constant, so code that places the view by kScopeLensRadius matches
    // it; at size 512 the radius is about 240.6 pixels. The reticle has to be drawn after the
    // erase, which would otherwise remove it.
    const float lens = kScopeLensRadius;
    // Clear lens with a dark rim that fades inwards, like looking down a tube.
    canvas.erase(shape::circle(c, lens), 2.0f);
    canvas.fill(shape::ring(c, lens, 0.06f), {0.0f, 0.0f, 0.0f, 0.5f}, size * 0.03f);

    const float fine = 0.004f, post = 0.018f;
    canvas.fill(shape::segment({c.x - lens, c.y}, {c.x + lens, c.y}, fine), glm::vec4(0, 0, 0, 1));
    canvas.fill(shape::segment({c.x, c.y - lens}, {c.x, c.y + lens}, fine), glm::vec4(0, 0, 0, 1));
    // Heavy posts from the rim stop short of the centre, leading the eye in.
    const float postEnd = lens * 0.45f;
    // Posts come from the left, right and bottom only; above the centre there is just the fine
    // line.
    canvas.fill(shape::segment({c.x - lens, c.y}, {c.x - postEnd, c.y}, post), glm::vec4(0, 0, 0, 1));
    canvas.fill(shape::segment({c.x + lens, c.y}, {c.x + postEnd, c.y}, post), glm::vec4(0, 0, 0, 1));
    canvas.fill(shape::segment({c.x, c.y + lens}, {c.x, c.y + postEnd}, post), glm::vec4(0, 0, 0, 1));
    // Dots split the stretch from the centre to the post ends into fifths, at about 0.042, 0.085,
    // 0.127 and 0.169. A fifth dot would land on the post ends.
    for (int i = 1; i <= 4; ++i) {
        const float offset = postEnd * static_cast<float>(i) / 5.0f;
        for (const glm::vec2 dot : {glm::vec2(offset, 0), glm::vec2(-offset, 0), glm::vec2(0, offset), glm::vec2(0, -offset)}) {
            canvas.fill(shape::circle(c + dot, 0.006f), glm::vec4(0, 0, 0, 1));
        }
    }
    // Drawn last so the crossing black lines do not cover it.
    canvas.fill(shape::circle(c, 0.004f), {0.9f, 0.1f, 0.1f, 1.0f});
    return canvas.take();
}

} // namespace rl
