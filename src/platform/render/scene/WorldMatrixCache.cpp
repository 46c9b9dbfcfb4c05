/*
 * Computes world matrices by recursing up the parents and stores each result in a linearly probed
 * hash table. A slot counts as filled only while its stamp equals stamp_, so beginFrame empties
 * the table by moving to the next stamp.
 */
#include "platform/render/scene/WorldMatrixCache.h"

#include <cstdint>

#include "platform/engine/GameObject.h"

namespace rl {

namespace {

std::size_t hashOf(const GameObject* object, std::size_t mask) {
    const auto bits = reinterpret_cast<std::uintptr_t>(object) >> 4;
    // Masking works as a modulo only because the table size is a power of two: 256, then doubled.
    return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> 20) & mask;
}

} // namespace

void WorldMatrixCache::beginFrame() {
    used_ = 0;
    if (++stamp_ == 0) {
        // After four billion frames the stamps wrap; start the table afresh.
        for (Slot& s : slots_) s.stamp = 0;
        stamp_ = 1;
    }
}

WorldMatrixCache::Slot& WorldMatrixCache::slotFor(const GameObject* object) {
    // Growing before the table is more than half full guarantees a free slot, which is what ends
    // the probe below. It also makes the first allocation, since 2 > 0.
    if ((used_ + 1) * 2 > slots_.size()) grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hashOf(object, mask);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.stamp != stamp_) {
            s.object = object;
            s.stamp = 0; // claimed by the caller once the matrix is known
            return s;
        }
        if (s.object == object) return s;
    }
}

void WorldMatrixCache::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 256 : old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.stamp != stamp_) continue;
        std::size_t i = hashOf(s.object, mask);
        while (slots_[i].stamp == stamp_) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

glm::mat4 WorldMatrixCache::worldMatrix(const GameObject& object) {
    {
        // This slot is still unclaimed when the parent is resolved, so the parent may take it; the
        // reference must not outlive this block.
        Slot& s = slotFor(&object);
        if (s.stamp == stamp_) return s.matrix;
    }
    const glm::mat4 local = object.transform().localMatrix();
    const glm::mat4 world = object.parent() ? worldMatrix(*object.parent()) * local : local;
    // The parent's entry may have grown the table: look the slot up again.
    Slot& s = slotFor(&object);
    s.object = &object;
    s.matrix = world;
    s.stamp = stamp_;
    ++used_;
    return world;
}

} // namespace rl
