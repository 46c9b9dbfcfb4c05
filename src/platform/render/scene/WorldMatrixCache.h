#pragma once
// World matrices of one frame, each object's worked out once: figures share
// their root's matrix among all their parts. An open-addressing table that
// forgets everything in O(1) at the start of a frame and keeps its memory, so
// a steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

namespace rl {

class GameObject;

class WorldMatrixCache {
public:
    // Forgets the last frame's matrices (objects may have moved since).
    void beginFrame();
    glm::mat4 worldMatrix(const GameObject& object);
    std::size_t cachedCount() const { return used_; }

private:
    struct Slot {
        const GameObject* object = nullptr;
        std::uint32_t stamp = 0; // valid only when equal to the cache's stamp
        glm::mat4 matrix{1.0f};
    };

    Slot& slotFor(const GameObject* object);
    void grow();

    std::vector<Slot> slots_;
    std::uint32_t stamp_ = 1;
    std::size_t used_ = 0;
};

} // namespace rl
