#include "platform/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/CharacterSweep.h"
#include "platform/physics/OpenGround.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace rl {

RL_DEFINE_COMPONENT(CharacterMotor)

namespace {
constexpr int kSlideIterations = 4;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
// Room left round everything a move could sweep when looking for open
// ground: more than the skin and Bullet's shape margins.
constexpr float kOpenMargin = 0.1f;
} // namespace

struct CharacterMotor::Slide {
    glm::vec3 end;
    int flags = 0;
    bool touchedGround = false;
};

struct CharacterMotor::Outcome {
    glm::vec3 end;
    int flags = 0;
    bool grounded = false;
    bool stepped = false;
    bool steepLanding = false;
};

void CharacterMotor::reflect(TypeBuilder<CharacterMotor>& t) {
    t.field("radius", &CharacterMotor::radius)
        .field("height", &CharacterMotor::height)
        .field("center", &CharacterMotor::center)
        .field("stepOffset", &CharacterMotor::stepOffset)
        .field("slopeLimit", &CharacterMotor::slopeLimit)
        .field("skinWidth", &CharacterMotor::skinWidth)
        .field("collisionMask", &CharacterMotor::collisionMask)
        .op("Move", &CharacterMotor::Move);
}

BuiltShape CharacterMotor::buildShape(const glm::vec3& scale) const {
    return uprightCapsule(radius, height, center, scale);
}

bool CharacterMotor::walkable(const glm::vec3& normal) const {
    return normal.y >= std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))) - 1e-4f;
}

// A capsule resting on a step's edge meets it with a slanted normal; the face
// under the contact point is what it stands on, for edges within a step of
// where the move began (`ledgeTop`). A higher edge is a wall's top.
bool CharacterMotor::groundUnder(const CharacterSweep& sweep, const glm::vec3& capsule, const SweepHit& hit,
                                 float ledgeTop) const {
    if (walkable(hit.normal)) return true;
    if (hit.point.y > ledgeTop) return false;
    glm::vec3 outward = hit.point - capsule;
    outward.y = 0.0f;
    const float len = glm::length(outward);
    outward = len > 1e-5f ? outward / len : glm::vec3(0.0f);
    const auto below = sweep.surfaceBelow(hit.point, outward);
    return below && walkable(*below);
}

int CharacterMotor::Move(const glm::vec3& motion) {
    PhysicsWorld* world = physicsWorld();
    if (!world) return 0;
    PhysicsWorldImpl& impl = world->internals();
    impl.flush();
    ColliderProxy* p = proxy();
    if (!p || !p->object) return 0;

    GameObject& o = gameObject();
    const Pose before = shapePose(o, p->shape.offset);
    QueryFilter filter;
    filter.layers = static_cast<LayerMask>(collisionMask);
    filter.skipHierarchy = &o;
    filter.skipDynamicBodies = true;
    const auto& capsule = static_cast<const btCapsuleShape&>(*p->shape.shape);
    const float toFeet = capsule.getHalfHeight() + capsule.getRadius();
    const bool walking = glm::length(glm::vec2(motion.x, motion.z)) > 1e-6f;

    Outcome result;
    filter.skipObject = p->object.get();
    if (const auto open = openAround(impl.world, filter, before, motion, toFeet, capsule.getRadius())) {
        result = attemptInOpen(before.position, motion, toFeet, open->top, walking);
    } else {
        filter.skipObject = nullptr;
        const CharacterSweep sweep(impl.world, *p->object, before.rotation, filter);
        const glm::vec3 start = sweep.pushOut(before.position, skinWidth);
        const float feet = start.y - toFeet;
        result = attempt(sweep, start, motion, feet, grounded_ && walking && stepOffset > 0.0f);
        // A step up that ends on a slope too steep to stand on is a way up it: refuse.
        if (result.stepped && result.steepLanding && result.end.y > start.y + 1e-4f) {
            result = attempt(sweep, start, motion, feet, false);
        }
    }
    grounded_ = result.grounded;
    flags_ = result.flags;

    o.setPosition(o.position() + (result.end - before.position));
    p->pose = shapePose(o, p->shape.offset);
    // Placed here and now: the next sync has nothing to do for it, unless
    // its scale changed (the shape is built at the old one).
    if (o.lossyScale() == p->scale) {
        recordPlacement(*p);
    } else {
        p->placedFrom.clear();
    }
    p->object->setWorldTransform(toBt(p->pose.position, p->pose.rotation));
    impl.world.updateSingleAabb(p->object.get());
    return flags_;
}

std::optional<OpenGround> CharacterMotor::openAround(btCollisionWorld& world, const QueryFilter& filter,
                                                    const Pose& before, const glm::vec3& motion, float toFeet,
                                                    float capsuleRadius) const {
    // An upright capsule only; everything a move of it could reach, and then some.
    if ((before.rotation * kUp).y < 1.0f - 1e-6f) return std::nullopt;
    const float step = std::max(stepOffset, 0.0f);
    const float pad = capsuleRadius + std::max(skinWidth, 0.0f) + kOpenMargin;
    const glm::vec3 start = before.position;
    const glm::vec3 end = start + glm::vec3(motion.x, 0.0f, motion.z);
    glm::vec3 lo = glm::min(start, end) - glm::vec3(pad, 0.0f, pad);
    glm::vec3 hi = glm::max(start, end) + glm::vec3(pad, 0.0f, pad);
    lo.y = start.y - toFeet - 2.0f * step - std::max(0.0f, -motion.y) - kOpenMargin;
    hi.y = start.y + toFeet + step + std::max(0.0f, motion.y) + kOpenMargin;
    return openGround(world, filter, lo, hi, start, end, pad, start.y - toFeet);
}

// The sweeps of attempt() on open ground, answered in closed form: nothing
// above or around, at most flat tops below. The same steps in the same order.
CharacterMotor::Outcome CharacterMotor::attemptInOpen(const glm::vec3& start, const glm::vec3& motion, float toFeet,
                                                      std::optional<float> ground, bool walking) const {
    Outcome out;
    glm::vec3 pos = start;
    const float climbed = grounded_ && walking && stepOffset > 0.0f ? stepOffset : 0.0f;
    pos.y += climbed;
    out.stepped = climbed > 1e-5f;
    pos += glm::vec3(motion.x, 0.0f, motion.z);
    if (motion.y > 0.0f) pos.y += motion.y;
    const float down = climbed + std::max(0.0f, -motion.y);
    const float reach = down + (grounded_ && motion.y <= 0.0f ? stepOffset : 0.0f);
    if (reach > 1e-6f) {
        const float gap = ground ? pos.y - toFeet - *ground : reach + 1.0f;
        if (gap <= reach) {
            pos.y -= std::max(0.0f, gap - skinWidth);
            out.grounded = true;
            out.flags |= kCollidedBelow;
        } else {
            pos.y -= down;
        }
    }
    out.end = pos;
    return out;
}

CharacterMotor::Outcome CharacterMotor::attempt(const CharacterSweep& sweep, const glm::vec3& start,
                                                const glm::vec3& motion, float feet, bool stepUp) const {
    Outcome out;
    const float ledgeTop = feet + stepOffset + skinWidth;
    glm::vec3 pos = start;
    const float vertical = motion.y;
    const glm::vec3 horizontal(motion.x, 0.0f, motion.z);

    float climbed = 0.0f;
    if (stepUp) {
        const Slide up = slide(sweep, pos, kUp * stepOffset, false, ledgeTop);
        climbed = up.end.y - pos.y;
        pos = up.end;
        out.stepped = climbed > 1e-5f;
    }
    const Slide across = slide(sweep, pos, horizontal, true, ledgeTop);
    pos = across.end;
    out.flags |= across.flags;
    if (vertical > 0.0f) {
        const Slide rise = slide(sweep, pos, kUp * vertical, false, ledgeTop);
        pos = rise.end;
        out.flags |= rise.flags;
    }

    // Down again: undo the step, fall as asked, and while walking on the
    // ground reach down as far as a step to stay on it (stairs, slopes).
    const float down = climbed + std::max(0.0f, -vertical);
    const float reach = down + (grounded_ && vertical <= 0.0f ? stepOffset : 0.0f);
    if (reach > 1e-6f) {
        const auto hit = sweep.sweep(pos, -kUp * reach);
        const bool ground = hit && groundUnder(sweep, pos, *hit, ledgeTop);
        if (hit && ground) {
            pos.y -= std::max(0.0f, hit->distance - skinWidth);
            out.grounded = true;
        } else if (hit && hit->distance <= down) {
            // Landed on a slope too steep to stand on: slide down it.
            const float travel = std::max(0.0f, hit->distance - skinWidth);
            pos.y -= travel;
            out.steepLanding = true;
            const Slide off = slide(sweep, pos, -kUp * (down - travel), false, ledgeTop);
            pos = off.end;
            out.flags |= off.flags;
            out.grounded = off.touchedGround;
        } else {
            pos.y -= down;
        }
    }
    if (out.grounded) out.flags |= kCollidedBelow;
    out.end = pos;
    return out;
}

// Collide and slide: move until blocked, then carry on along the surface.
// As a walker, surfaces too steep to stand on count as upright walls, so
// sliding along them never lifts the character.
CharacterMotor::Slide CharacterMotor::slide(const CharacterSweep& sweep, glm::vec3 pos, const glm::vec3& motion,
                                            bool asWalker, float ledgeTop) const {
    Slide out;
    glm::vec3 remaining = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float len = glm::length(remaining);
        if (len < 1e-6f) break;
        const glm::vec3 dir = remaining / len;
        const auto hit = sweep.sweep(pos, remaining);
        if (!hit) {
            pos += remaining;
            break;
        }
        // Stop short so the gap along the surface normal is the skin width.
        const float facing = std::max(-glm::dot(dir, hit->normal), 0.05f);
        const float travel = std::clamp(hit->distance - skinWidth / facing, 0.0f, len);
        pos += dir * travel;

        glm::vec3 plane = hit->normal;
        if (plane.y < -0.1f) {
            out.flags |= kCollidedAbove;
        } else if (groundUnder(sweep, pos, *hit, ledgeTop)) {
            out.touchedGround = true;
        } else {
            out.flags |= kCollidedSides;
        }
        if (asWalker && !walkable(plane)) {
            plane.y = 0.0f;
            const float pl = glm::length(plane);
            plane = pl > 1e-4f ? plane / pl : -dir;
        }
        remaining = dir * (len - travel);
        remaining -= plane * glm::dot(remaining, plane);
    }
    out.end = pos;
    return out;
}

} // namespace rl
