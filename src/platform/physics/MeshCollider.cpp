/*
 * Turns vertex and index lists into a Bullet triangle mesh. The fill methods replace the lists and
 * ask for a rebuild; buildShape copies the lists, scaled, into storage that the Bullet shape reads
 * in place. Shape and storage are therefore handed back together.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/BuiltShape.h"

namespace rl {

RL_DEFINE_COMPONENT(MeshCollider)

namespace {

// The Bullet mesh keeps raw pointers into both vectors, so neither may grow once it is made.
struct TriangleStorage : ShapeStorage {
    std::vector<btScalar> points; // three per vertex, scale applied
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
};

} // namespace

void MeshCollider::setBox(const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    vertices = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    indices = {0, 2, 1, 0, 3, 2,  // -z
               4, 5, 6, 4, 6, 7,  // +z
               0, 1, 5, 0, 5, 4,  // -y
               3, 7, 6, 3, 6, 2,  // +y
               0, 4, 7, 0, 7, 3,  // -x
               1, 2, 6, 1, 6, 5}; // +x
    // Resizing one box to another keeps 8 vertices and 36 indices, so shapeKey does not change and
    // the rebuild must be requested here.
    refreshShape();
}

void MeshCollider::setPlane(float width, float depth) {
    const float x = width * 0.5f;
    const float z = depth * 0.5f;
    vertices = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
    indices = {0, 2, 1, 0, 3, 2};
    refreshShape();
}

BuiltShape MeshCollider::buildShape(const glm::vec3& scale) const {
    BuiltShape out;
    auto storage = std::make_unique<TriangleStorage>();
    storage->points.reserve(vertices.size() * 3);
    for (const glm::vec3& v : vertices) {
        const glm::vec3 s = v * scale;
        storage->points.insert(storage->points.end(), {s.x, s.y, s.z});
    }
    // Content is trusted but never allowed to crash: triangles naming missing vertices are dropped.
    const int count = static_cast<int>(vertices.size());
    std::size_t dropped = 0;
    // A trailing partial triangle is left out: with 7 indices, i takes only 0 and 3.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            ++dropped;
            continue;
        }
        storage->indices.insert(storage->indices.end(), {a, b, c});
    }
    if (dropped > 0 || indices.size() % 3 != 0) {
        logLine("MeshCollider on '" + gameObject().name() + "': dropped triangles with bad indices");
    }
    // With no usable triangle the shape stays null, and Bullet is not asked to build a tree over
    // nothing.
    if (storage->indices.empty()) return out;
    storage->mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(storage->indices.size() / 3), storage->indices.data(), 3 * static_cast<int>(sizeof(int)),
        count, storage->points.data(), 3 * static_cast<int>(sizeof(btScalar)));
    out.shape = std::make_unique<btBvhTriangleMeshShape>(storage->mesh.get(), true);
    // Moving the pointer leaves the arrays where they are, so the shape's pointers into them stay
    // valid.
    out.storage = std::move(storage);
    return out;
}

} // namespace rl
