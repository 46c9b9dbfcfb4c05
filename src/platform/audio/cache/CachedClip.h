#pragma once
// A generated sound kept in the disk cache: synthesised once, read back at
// later starts. The key names the generator and every input it plays from.
#include <functional>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/engine/cache/DiskCache.h"

namespace rl {

// Safe from any thread.
ClipPtr cachedClip(std::string_view key, const std::function<ClipPtr()>& make, const DiskCache& cache = DiskCache::shared());

} // namespace rl
