#pragma once
// A small painter for generated sprites and icons. Shapes are signed distance
// functions in unit coordinates (0..1 across the canvas width, y down); the
// canvas turns distance into coverage, so every edge comes out anti-aliased.
#include <functional>
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Image.h"

namespace rl {

// Negative inside, positive outside, in unit coordinates.
using Shape = std::function<float(glm::vec2)>;

namespace shape {
Shape circle(glm::vec2 center, float radius);
Shape ring(glm::vec2 center, float radius, float thickness);
Shape box(glm::vec2 center, glm::vec2 halfSize, float cornerRadius = 0.0f);
Shape segment(glm::vec2 a, glm::vec2 b, float thickness);
Shape polygon(std::span<const glm::vec2> points); // any simple polygon, either winding
Shape grow(Shape s, float amount);                // outline: a larger copy of s
Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);                  // a with b cut away
} // namespace shape

class Canvas {
public:
    Canvas(int width, int height, glm::vec4 background = glm::vec4(0.0f));

    // softness widens the edge, in pixels (1 = plain anti-aliasing).
    void fill(const Shape& s, glm::vec4 color, float softness = 1.0f);
    // Colour runs from top to bottom of the canvas.
    void fillGradient(const Shape& s, glm::vec4 top, glm::vec4 bottom, float softness = 1.0f);
    // Makes the shape's area transparent again.
    void erase(const Shape& s, float softness = 1.0f);

    Image take() { return std::move(image_); }

private:
    template <typename Paint>
    void paint(const Shape& s, float softness, Paint&& paintPixel);

    Image image_;
    float unitsPerPixel_;
};

} // namespace rl
