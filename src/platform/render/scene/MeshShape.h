#pragma once
// The procedural shapes a MeshRenderer can show, and the key that tells one
// built mesh from another. Every shape is centred on its object's origin.
//
//   Box       size = full extents
//   Plane     size.x by size.z, facing up; segments = subdivisions per side
//   Cylinder  diameter size.x, height size.y; segments around
//   Sphere    diameter size.x; segments around (half as many rings)
//   Capsule   diameter size.x, full height size.y including the caps
//   Terrain   size.x by size.z, hills up to size.y; segments = cells along x;
//             `seed` picks the hills. The middle stays flat (things stand
//             there at y 0) and hills rise towards the edges.
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/reflect/TypeOf.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshData.h"

namespace rl {

enum class MeshShape { Box, Plane, Cylinder, Sphere, Capsule, Terrain };
RL_ENUM(MeshShape, {{"Box", MeshShape::Box},
                    {"Plane", MeshShape::Plane},
                    {"Cylinder", MeshShape::Cylinder},
                    {"Sphere", MeshShape::Sphere},
                    {"Capsule", MeshShape::Capsule},
                    {"Terrain", MeshShape::Terrain}})

struct MeshKey {
    MeshShape shape = MeshShape::Box;
    glm::vec3 size{1.0f};
    int segments = 16;
    int seed = 0; // terrain only; 0 for the other shapes so they share

    bool operator==(const MeshKey&) const = default;
    bool operator<(const MeshKey& other) const;
};

// The key with what the shape ignores cleared and counts clamped to sane
// ranges, so equal-looking renderers share one mesh.
MeshKey normalizedKey(MeshShape shape, const glm::vec3& size, int segments, int seed);

// The mesh, wound for the scene's view (see ViewConvention.h).
MeshData buildShapeMesh(const MeshKey& key);

// The terrain's heights before meshing (columns along x, rows along z).
HeightField terrainHeights(const glm::vec3& size, int segments, int seed);

} // namespace rl
