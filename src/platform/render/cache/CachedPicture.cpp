/*
 * Returns a picture from the disk cache, or makes it and stores it for next time. An entry is a
 * small header followed by the raw RGBA bytes. One that is missing or does not add up is treated
 * as a miss, so the caller gets a picture either way unless make returns an empty one.
 */
#include "platform/render/cache/CachedPicture.h"

#include <cstring>

namespace rl {
namespace {

constexpr std::size_t kHeader = 8; // width and height, 32 bits each

} // namespace

Image cachedPicture(std::string_view key, const std::function<Image()>& make, const DiskCache& cache) {
    if (auto bytes = cache.load(key); bytes && bytes->size() >= kHeader) {
        std::uint32_t width = 0, height = 0;
        std::memcpy(&width, bytes->data(), 4);
        std::memcpy(&height, bytes->data() + 4, 4);
        // The side limit bounds the pixel data to 2^30 bytes, so the product cannot overflow. The
        // length must match exactly: a 2x2 picture takes 8 + 16 = 24 bytes.
        if (width > 0 && height > 0 && width <= 16384 && height <= 16384 &&
            bytes->size() == kHeader + static_cast<std::size_t>(width) * height * 4) {
            Image image;
            image.width = static_cast<int>(width);
            image.height = static_cast<int>(height);
            image.rgba.assign(bytes->begin() + kHeader, bytes->end());
            return image;
        }
    }
    Image image = make();
    // An empty picture is not stored, so the next call runs make again.
    if (!image.empty()) {
        std::vector<std::uint8_t> bytes(kHeader + image.rgba.size());
        const std::uint32_t width = static_cast<std::uint32_t>(image.width), height = static_cast<std::uint32_t>(image.height);
        // Written in the machine's own byte order, as the reading side expects.
        std::memcpy(bytes.data(), &width, 4);
        std::memcpy(bytes.data() + 4, &height, 4);
        std::memcpy(bytes.data() + kHeader, image.rgba.data(), image.rgba.size());
        cache.store(key, bytes);
    }
    return image;
}

} // namespace rl
