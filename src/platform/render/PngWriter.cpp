// The only translation unit that compiles stb_image_write; STATIC keeps its
// symbols private so another module may embed its own copy without clashing.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "platform/engine/Log.h"
#include "platform/render/Image.h"

namespace rl {

bool writePng(const std::string& path, const Image& image) {
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        logLine("render: cannot write an empty image to " + path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        logLine("render: could not write PNG file " + path);
        return false;
    }
    return true;
}

} // namespace rl
