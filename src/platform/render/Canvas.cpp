/*
 * Paints images on the CPU by evaluating a distance function once per pixel. The shape functions
 * return closures that own copies of their inputs, and the combining ones wrap other closures, so
 * a composed shape is a tree walked again for every pixel. Fills and erasing both go through
 * Canvas::paint, which turns distance into coverage and passes it to a lambda that edits image_,
 * so each call acts on what earlier calls left.
 */
#include "platform/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace rl {
namespace shape {

Shape circle(glm::vec2 c, float r) {
    return [=](glm::vec2 p) { return glm::distance(p, c) - r; };
}

Shape ring(glm::vec2 c, float r, float thickness) {
    return [=](glm::vec2 p) { return std::abs(glm::distance(p, c) - r) - thickness * 0.5f; };
}

Shape box(glm::vec2 c, glm::vec2 half, float corner) {
    return [=](glm::vec2 p) {
        // The box shrinks by the corner radius here and gets it back at the end, which rounds the
        // corners without growing the box. With half 0.4 and corner 0.1, a point 0.5 right of the
        // centre gives q = (0.2, -0.3) and a distance of 0.2 - 0.1 = 0.1.
        const glm::vec2 q = glm::abs(p - c) - half + corner;
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - corner;
    };
}

Shape segment(glm::vec2 a, glm::vec2 b, float thickness) {
    return [=](glm::vec2 p) {
        const glm::vec2 ab = b - a;
        // The floor under the squared length avoids 0/0 when a equals b; t is then 0 and the
        // segment becomes a dot.
        const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
        return glm::distance(p, a + ab * t) - thickness * 0.5f;
    };
}

Shape polygon(std::span<const glm::vec2> points) {
    std::vector<glm::vec2> pts(points.begin(), points.end());
    return [pts](glm::vec2 p) {
        // Distance to the nearest edge; inside by the even-odd crossing rule.
        float best = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const glm::vec2 a = pts[j], b = pts[i];
            const glm::vec2 ab = b - a;
            const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
            best = std::min(best, glm::distance(p, a + ab * t));
            // The uneven comparison counts a vertex shared by two edges once and rejects
            // horizontal edges before the division by ab.y.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ab.x / ab.y) inside = !inside;
        }
        return inside ? -best : best;
    };
}

Shape grow(Shape s, float amount) {
    return [=](glm::vec2 p) { return s(p) - amount; };
}

Shape unite(Shape a, Shape b) {
    return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}

Shape intersect(Shape a, Shape b) {
    return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Shape subtract(Shape a, Shape b) {
    return [=](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

} // namespace shape

// Units scale by width alone, which keeps circles round: on a 200 by 100 canvas y runs from 0 to
// 0.5.
Canvas::Canvas(int width, int height, glm::vec4 background)
    : image_(width, height, glm::u8vec4(glm::clamp(background, 0.0f, 1.0f) * 255.0f + 0.5f)),
      unitsPerPixel_(1.0f / static_cast<float>(std::max(width, 1))) {}

template <typename Paint>
void Canvas::paint(const Shape& s, float softness, Paint&& paintPixel) {
    softness = std::max(softness, 1e-3f);
    for (int y = 0; y < image_.height; ++y) {
        for (int x = 0; x < image_.width; ++x) {
            const glm::vec2 unit = glm::vec2(x + 0.5f, y + 0.5f) * unitsPerPixel_;
            const float pixels = s(unit) / unitsPerPixel_;
            // At softness 1 an edge through the pixel centre gives 0.5 and the ramp ends half a
            // pixel to each side; softness 4 widens that to two pixels.
            const float coverage = std::clamp(0.5f - pixels / softness, 0.0f, 1.0f);
            if (coverage > 0.0f) paintPixel(x, y, coverage);
        }
    }
}

void Canvas::fill(const Shape& s, glm::vec4 color, float softness) {
    fillGradient(s, color, color, softness);
}

void Canvas::fillGradient(const Shape& s, glm::vec4 top, glm::vec4 bottom, float softness) {
    const float rows = static_cast<float>(std::max(image_.height - 1, 1));
    paint(s, softness, [&](int x, int y, float coverage) {
        const glm::vec4 c = glm::mix(top, bottom, static_cast<float>(y) / rows);
        const glm::vec4 dst = glm::vec4(image_.pixel(x, y)) / 255.0f;
        // Straight-alpha "over".
        const float a = c.a * coverage;
        const float outA = a + dst.a * (1.0f - a);
        const glm::vec3 rgb = outA > 0.0f ? (glm::vec3(c) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA
                                          : glm::vec3(0.0f);
        image_.setPixel(x, y, glm::u8vec4(glm::clamp(glm::vec4(rgb, outA), 0.0f, 1.0f) * 255.0f + 0.5f));
    });
}

void Canvas::erase(const Shape& s, float softness) {
    paint(s, softness, [&](int x, int y, float coverage) {
        glm::u8vec4 px = image_.pixel(x, y);
        px.a = static_cast<std::uint8_t>(std::lround(px.a * (1.0f - coverage)));
        image_.setPixel(x, y, px);
    });
}

} // namespace rl
