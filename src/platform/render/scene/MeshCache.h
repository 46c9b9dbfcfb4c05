#pragma once
// A renderer's shared shape meshes and generated surface textures: each
// distinct mesh key is built and uploaded once, each texture name once. The
// CPU copy of every mesh stays, for baking static batches. Everything is
// released with the cache, so the renderer must outlive it.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/Image.h"
#include "platform/render/MeshData.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/scene/MeshShape.h"

namespace rl {

class Renderer;

struct CachedMesh {
    MeshId id;
    MeshData data;
};

class MeshCache {
public:
    // Generated surfaces are made surfaceSize pixels a side.
    explicit MeshCache(Renderer& renderer, int surfaceSize = 256);
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    const CachedMesh& mesh(const MeshKey& key);
    // None for "" and for names the generator does not know (logged once each).
    TextureId texture(std::string_view name);

    // Unique for the life of the process: tells this cache's handles from a
    // former cache's that lived at the same address.
    std::uint64_t serial() const { return serial_; }
    std::size_t meshCount() const { return meshes_.size(); }
    std::size_t textureCount() const { return textures_.size(); }

private:
    Renderer& renderer_;
    int surfaceSize_;
    std::uint64_t serial_;
    std::map<MeshKey, std::unique_ptr<CachedMesh>> meshes_;
    std::map<std::string, TextureId, std::less<>> textures_;
    std::set<std::string, std::less<>> unknownTextures_;
};

// A generated tiling surface by name; false for an unknown name.
bool generateSurfaceTexture(std::string_view name, Image& out, int size = 256);

} // namespace rl
