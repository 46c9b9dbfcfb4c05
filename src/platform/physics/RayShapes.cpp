/*
 * Intersects a segment with a box, a sphere or an upright capsule, in the shape's own frame.
 * Points are from + t * delta with t from 0 to 1, so `delta` must keep its full length. Only
 * entries count: a segment that starts inside a shape reports no hit. rayCapsule tests its side
 * itself and uses raySphere for both ends.
 */
#include "platform/physics/RayShapes.h"

#include <cmath>
#include <limits>

namespace rl {

std::optional<LocalRayHit> rayBox(const btVector3& from, const btVector3& delta, const btVector3& half) {
    btScalar enter = -std::numeric_limits<btScalar>::infinity();
    btScalar exit = std::numeric_limits<btScalar>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: either outside them all the way, or not limited by them.
        // Dividing would blow up.
        if (std::abs(delta[i]) < 1e-12f) {
            if (std::abs(from[i]) > half[i]) return std::nullopt;
            continue;
        }
        btScalar near = (-half[i] - from[i]) / delta[i];
        btScalar far = (half[i] - from[i]) / delta[i];
        if (near > far) std::swap(near, far);
        // The last pair of faces to be entered gives the hit. From x = -3 with delta 4 and half 1,
        // x is entered at 0.5 and left at 1, with normal -1 on x.
        if (near > enter) {
            enter = near;
            axis = i;
        }
        exit = std::min(exit, far);
        if (enter > exit) return std::nullopt;
    }
    // `axis` is still -1 when the segment has no length.
    if (axis < 0 || enter < 0.0f || enter > 1.0f) return std::nullopt;
    btVector3 normal(0, 0, 0);
    normal[axis] = delta[axis] > 0.0f ? -1.0f : 1.0f;
    return LocalRayHit{enter, normal};
}

std::optional<LocalRayHit> raySphere(const btVector3& from, const btVector3& delta, const btVector3& center,
                                     btScalar radius) {
    const btVector3 oc = from - center;
    const btScalar c = oc.dot(oc) - radius * radius;
    const btScalar a = delta.dot(delta);
    const btScalar b = oc.dot(delta);
    const btScalar disc = b * b - a * c;
    // Checked before the root and the division, which a miss or a zero-length segment would spoil.
    if (a < 1e-24f || disc < 0.0f) return std::nullopt;
    const btScalar t = (-b - std::sqrt(disc)) / a;
    if (t < 0.0f || t > 1.0f) return std::nullopt;
    return LocalRayHit{t, (oc + delta * t) / radius};
}

std::optional<LocalRayHit> rayCapsule(const btVector3& from, const btVector3& delta, btScalar radius,
                                      btScalar halfHeight) {
    std::optional<LocalRayHit> best;
    // The side: the infinite cylinder, kept between the caps.
    const btScalar a = delta.x() * delta.x() + delta.z() * delta.z();
    // A ray along the axis can only come in through a cap.
    if (a > 1e-24f) {
        const btScalar b = from.x() * delta.x() + from.z() * delta.z();
        const btScalar c = from.x() * from.x() + from.z() * from.z() - radius * radius;
        const btScalar disc = b * b - a * c;
        if (disc >= 0.0f) {
            const btScalar t = (-b - std::sqrt(disc)) / a;
            const btVector3 p = from + delta * t;
            if (t >= 0.0f && t <= 1.0f && std::abs(p.y()) <= halfHeight) {
                best = LocalRayHit{t, btVector3(p.x(), 0, p.z()) / radius};
            }
        }
    }
    // The caps: each sphere counts only beyond its end of the side (from
    // inside, the far cap's inner half would otherwise read as a hit).
    for (const btScalar end : {halfHeight, -halfHeight}) {
        const auto cap = raySphere(from, delta, btVector3(0, end, 0), radius);
        if (!cap || (best && cap->fraction >= best->fraction)) continue;
        const btScalar y = (from + delta * cap->fraction).y();
        // With halfHeight 1 and radius 0.5, a ray going down from the centre first meets the lower
        // sphere at y = -0.5. That is not beyond -1, so it is no hit.
        if (end > 0 ? y >= end : y <= end) best = cap;
    }
    return best;
}

} // namespace rl
