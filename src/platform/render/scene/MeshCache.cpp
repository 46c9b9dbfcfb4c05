/*
 * Builds meshes and textures on first request, uploads them through the renderer and hands back
 * the stored result afterwards. Meshes are found by key and textures by name, while names that no
 * generator matches go to a separate set. The destructor gives the stored handles back to the
 * renderer.
 */
#include "platform/render/scene/MeshCache.h"

#include "platform/engine/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureGenerator.h"

namespace rl {

namespace {

std::uint64_t g_nextSerial = 1;

} // namespace

// out is written only on a match, so a caller must check the result before using the image.
bool generateSurfaceTexture(std::string_view name, Image& out, int size) {
    using Make = Image (*)(int, std::uint32_t);
    static constexpr std::pair<std::string_view, Make> kSurfaces[] = {
        {"ground", &TextureGenerator::ground},   {"grass", &TextureGenerator::grass},
        {"concrete", &TextureGenerator::concrete}, {"camouflage", &TextureGenerator::camouflage},
        {"metal", &TextureGenerator::metal},     {"wood", &TextureGenerator::wood},
        {"sand", &TextureGenerator::sand},       {"turf", &TextureGenerator::turf},
    };
    for (const auto& [known, make] : kSurfaces) {
        if (known == name) {
            out = make(size, 1);
            return true;
        }
    }
    return false;
}

MeshCache::MeshCache(Renderer& renderer, int surfaceSize)
    : renderer_(renderer), surfaceSize_(surfaceSize), serial_(g_nextSerial++) {}

MeshCache::~MeshCache() {
    for (const auto& [key, mesh] : meshes_) renderer_.releaseMesh(mesh->id);
    for (const auto& [name, id] : textures_) renderer_.releaseTexture(id);
}

// The mesh is held through a pointer that stays in the map until the cache dies, so the returned
// reference survives later insertions.
const CachedMesh& MeshCache::mesh(const MeshKey& key) {
    auto it = meshes_.find(key);
    if (it == meshes_.end()) {
        auto built = std::make_unique<CachedMesh>();
        built->data = buildShapeMesh(key);
        built->id = renderer_.createMesh(built->data);
        it = meshes_.emplace(key, std::move(built)).first;
    }
    return *it->second;
}

TextureId MeshCache::texture(std::string_view name) {
    if (name.empty()) return {};
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    if (unknownTextures_.find(name) != unknownTextures_.end()) return {};
    Image image;
    if (!generateSurfaceTexture(name, image, surfaceSize_)) {
        // Remembering the name makes the next request for it stop at the set lookup above, with no
        // second log line or generator search.
        unknownTextures_.emplace(name);
        logLine("render: no generated texture named '" + std::string(name) +
                "' (ground, grass, concrete, camouflage, metal, wood, sand, turf)");
        return {};
    }
    const TextureId id = renderer_.createTexture(image.width, image.height, image.rgba.data(), true, true);
    textures_.emplace(std::string(name), id);
    return id;
}

} // namespace rl
