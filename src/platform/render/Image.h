#pragma once
// An RGBA8 image in memory, rows top to bottom.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace rl {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h, glm::u8vec4 fill = {0, 0, 0, 0});

    bool empty() const { return width <= 0 || height <= 0; }
    glm::u8vec4 pixel(int x, int y) const;
    void setPixel(int x, int y, glm::u8vec4 value);
    // GL reads rows bottom up; this turns them the right side up.
    void flipVertically();
    // The next mipmap level: half size (at least 1x1), each texel the average of
    // up to four. Colour is weighted by alpha so clear texels do not darken edges.
    Image halfSize() const;
    // The same from `width` x `height` RGBA pixels not held in an Image (no copy first).
    static Image halfSizeOf(const std::uint8_t* rgba, int width, int height);
};

// Writes the image as a PNG file; false (and a log line) when it cannot.
bool writePng(const std::string& path, const Image& image);

} // namespace rl
