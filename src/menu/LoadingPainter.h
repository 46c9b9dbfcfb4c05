#pragma once
// A small opaque painter for the start-up scene's generated pictures: sky
// gradients, ridge lines drawn column by column, anti-aliased shapes (the
// render layer's signed-distance shapes, in unit coordinates: 0..1 across
// the width, y down) and soft glows. Colours are linear 0..1 RGB.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Canvas.h"
#include "platform/render/Image.h"

namespace ridgeline {

class LoadingPainter {
public:
    LoadingPainter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Unit coordinates of a pixel row (y down, in units of the width).
    float unitY(float rowFraction) const { return rowFraction * static_cast<float>(height_) / static_cast<float>(width_); }

    // Vertical gradient over the rows between fractions `from` and `to` of the height.
    void gradient(glm::vec3 top, glm::vec3 bottom, float from = 0.0f, float to = 1.0f);
    // Fills every pixel below the line y = edge(x) (both in pixels, y down);
    // `shade` gives the colour at a depth in pixels under the line.
    void fillBelow(const std::function<float(float x)>& edge, const std::function<glm::vec3(float depth)>& shade,
                   float alpha = 1.0f);
    void fillBelow(const std::function<float(float x)>& edge, glm::vec3 color, float alpha = 1.0f);
    // A shape in unit coordinates, evaluated only inside `bounds` (unit min, max).
    void fill(const rl::Shape& shape, glm::vec3 color, glm::vec2 boundsMin, glm::vec2 boundsMax, float alpha = 1.0f,
              float softness = 1.0f);
    // A soft radial glow added over what is there (unit centre and radius).
    void glow(glm::vec2 centre, float radius, glm::vec3 color, float strength);
    // A frame of `thickness` pixels round the edge.
    void frame(glm::vec3 color, int thickness, float alpha = 1.0f);
    void blend(int x, int y, glm::vec3 color, float alpha);

    rl::Image take() const;

private:
    int width_;
    int height_;
    std::vector<glm::vec3> pixels_;
};

// A stable pseudo-random value in [0, 1) for an index and a salt.
float hashUnit(std::uint32_t index, std::uint32_t salt);

} // namespace ridgeline
