#pragma once
// The procedural shapes a MeshRenderer can show, and the key that tells one
// built mesh from another. Every shape is centred on its object's origin.
//
//   Box       size = full extents
//   Plane     size.x by size.z, facing up; segments = subdivisions per side
//   Cylinder  diameter size.x, height size.y; segments around
//   Sphere    diameter size.x; segments around (half as many rings)
//   Capsule   diameter size.x, full height size.y including the caps
//   Cone      base diameter size.x, height size.y to a point; segments around
//   Wedge     a prism along x: base size.z wide at the bottom, ridge size.y up
//   Terrain   size.x by size.z, hills up to size.y; segments = cells along x;
//             `seed` picks the hills. The middle stays flat (things stand
//             there at y 0) and hills rise towards the edges: flatSize
//             (metres, the flat square's side) and riseLength (metres from
//             its edge to full height) place them, 0 for the defaults of 40 %
//             and 30 % of the size. With a steep
//             colour, the ground and rock colours are painted into the mesh
//             (see terrain/SteepGround.h).
#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/reflect/TypeOf.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshData.h"

namespace rl {

enum class MeshShape { Box, Plane, Cylinder, Sphere, Capsule, Terrain, Wedge, Cone };
RL_ENUM(MeshShape, {{"Box", MeshShape::Box},
                    {"Plane", MeshShape::Plane},
                    {"Cylinder", MeshShape::Cylinder},
                    {"Sphere", MeshShape::Sphere},
                    {"Capsule", MeshShape::Capsule},
                    {"Terrain", MeshShape::Terrain},
                    {"Wedge", MeshShape::Wedge},
                    {"Cone", MeshShape::Cone}})

struct MeshKey {
    MeshShape shape = MeshShape::Box;
    glm::vec3 size{1.0f};
    int segments = 16;
    int seed = 0; // terrain only; 0 for the other shapes so they share
    // Terrain only: where the hills rise (0: the defaults), and the painted
    // ground and steep colours (alpha 0: unpainted).
    float flatSize = 0.0f;
    float riseLength = 0.0f;
    glm::u8vec4 groundColor{0};
    glm::u8vec4 steepColor{0};

    bool operator==(const MeshKey&) const = default;
    bool operator<(const MeshKey& other) const;
};

// The key with what the shape ignores cleared and counts clamped to sane
// ranges, so equal-looking renderers share one mesh.
MeshKey normalizedKey(MeshShape shape, const glm::vec3& size, int segments, int seed);
// A terrain's key with its ground and steep colours (a steep colour of alpha
// 0 leaves it unpainted); other shapes ignore them.
MeshKey paintedKey(MeshKey key, const glm::vec4& ground, const glm::vec4& steep);
// A terrain's key with where its hills rise; other shapes ignore it.
MeshKey reliefKey(MeshKey key, float flatSize, float riseLength);

// The mesh, wound for the scene's view (see ViewConvention.h).
MeshData buildShapeMesh(const MeshKey& key);

// The terrain's heights before meshing (columns along x, rows along z).
HeightField terrainHeights(const glm::vec3& size, int segments, int seed, float flatSize = 0.0f,
                           float riseLength = 0.0f);

} // namespace rl
