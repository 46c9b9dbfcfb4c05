#pragma once
// Shows a procedural shape (see MeshShape.h) with one material.
//
//   { "type": "MeshRenderer", "shape": "Box", "size": [1, 1, 1],
//     "baseColor": "#C8A070", "texture": "wood", "uvScale": [1, 1],
//     "isStatic": true }
//   { "type": "MeshRenderer", "shape": "Sphere", "size": [0.6, 0.6, 0.6],
//     "rimLight": 0.35, "highDetail": true }
//   { "type": "MeshRenderer", "shape": "Terrain", "baseColor": "#D8B88A",
//     "steepColor": "#A98D6E", "texture": "sand", ... }
//
// texture names a generated surface: ground, grass, concrete, camouflage,
// metal, wood, sand, turf ("" for plain colour). Meshes are built once per distinct
// shape, size and segment count and shared; textures once per name.
// isStatic renderers never move in normal play: the scene renderer bakes
// them, per material and area, into merged meshes the first frame it sees
// them, so they cost draw calls per material rather than per object. Moving,
// changing, disabling or destroying one rebuilds its batch on the next frame.
// Transparent renderers are never baked (they are sorted back to front).
// rimLight lights a figure's silhouette so it stands off the ground behind it;
// highDetail renderers are drawn only when the renderer's quality is High
// (visual clutter with no collider, so both levels play the same).
// steepColor (terrain only) paints steep faces in bare rock and flat ground
// in baseColor, baked into the terrain's mesh (see terrain/SteepGround.h).
// waves > 0 makes the surface water (opaque ones): it moves in swells of that
// height, ripples, and reflects the sky more the flatter it is seen.
// A mirroring (negative) scale turns a moving renderer inside out; baked ones
// are fixed up while merging.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Color.h"
#include "platform/reflect/ComponentType.h"
#include "platform/render/Material.h"
#include "platform/render/scene/EnabledRegistry.h"
#include "platform/render/scene/MeshShape.h"

namespace rl {

struct CachedMesh;

// What a scene renderer resolved for a renderer last time, so an unchanged
// renderer costs no lookups.
struct ResolvedResources {
    std::uint64_t cache = 0; // serial of the mesh cache that resolved them (0: none)
    MeshKey key;
    const CachedMesh* mesh = nullptr;
    std::string textureName;
    TextureId texture;
};

class MeshRenderer final : public Component {
    RL_COMPONENT(MeshRenderer)
public:
    MeshShape shape = MeshShape::Box;
    glm::vec3 size{1.0f};
    int segments = 16;
    int seed = 1; // terrain hills
    float flatSize = 0.0f;   // terrain: side of the flat middle, metres (0: 40 % of size)
    float riseLength = 0.0f; // terrain: from the flat edge to full hills, metres (0: 30 % of size)
    Color baseColor = Color::white();
    std::string texture;
    glm::vec2 uvScale{1.0f};
    bool lit = true;
    bool transparent = false;
    bool isStatic = false;
    float rimLight = 0.0f;   // silhouette light, 0..1: figures that must read at range
    bool highDetail = false; // drawn only at high render quality (extra plants, clutter)
    float shine = 0.0f;      // 0 matte .. 1 polished: the sun's highlight and a sheen of sky
    bool castShadows = true; // planes and terrain never cast (open ground)
    Color steepColor = Color::clear(); // terrain's rock on steep faces; alpha 0 none
    float waves = 0.0f;      // water: swell height in metres; it ripples and mirrors the sky

    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;
    ~MeshRenderer() override;

    MeshKey meshKey() const;
    // The colour drawn over the mesh's own: white when the mesh has its colours painted in.
    glm::vec4 tint() const;
    // The material with the given texture (the renderer's handle for `texture`).
    Material material(TextureId textureId) const;
    // Baked into static batches: opaque static ones.
    bool batchable() const { return isStatic && !transparent; }

    static void reflect(TypeBuilder<MeshRenderer>& t);

    // The scene renderer's bookkeeping; not content.
    FreshOnCopy<ResolvedResources> resolved;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class EnabledRegistry<MeshRenderer>;
    FreshOnCopy<RegistrySlot> registrySlot_;
};

} // namespace rl
