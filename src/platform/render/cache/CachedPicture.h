#pragma once
// A generated picture kept in the disk cache: made once, read back at later
// starts. The key names the generator and every input it paints from.
#include <functional>
#include <string_view>

#include "platform/engine/cache/DiskCache.h"
#include "platform/render/Image.h"

namespace rl {

Image cachedPicture(std::string_view key, const std::function<Image()>& make, const DiskCache& cache = DiskCache::shared());

} // namespace rl
