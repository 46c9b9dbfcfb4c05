/*
 * Takes the hurts the combat log has gained, turns each source's place into four weights relative
 * to the player's camera, and keeps the strongest per edge in glow_, which show() copies to the
 * images. Old glows fade before new hurts are added, so a fresh hit appears at its full strength.
 */
#include "levelplay/feedback/DamageDirection.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "levelplay/GameController.h"
#include "levelplay/ShooterRig.h"
#include "levelplay/feedback/Fade.h"
#include "levelplay/feedback/FeedbackSounds.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/CombatLog.h"
#include "platform/render/scene/Camera.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(DamageDirection)

namespace {

// Compared with squared lengths, so a ground direction shorter than 0.01 counts as none;
// normalizing one of zero length would give invalid numbers.
constexpr float kFlatEnough = 1e-4f;

glm::vec3 flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

} // namespace

std::array<float, 4> damageDirectionWeights(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& source) {
    const glm::vec3 ahead = flat(forward);
    const glm::vec3 toSource = flat(source - eye);
    if (glm::dot(ahead, ahead) < kFlatEnough || glm::dot(toSource, toSource) < kFlatEnough) return {};
    const glm::vec3 f = glm::normalize(ahead);
    const glm::vec3 d = glm::normalize(toSource);
    // Right of the view seen from above, with y up.
    const glm::vec3 r = glm::cross(f, glm::vec3(0.0f, 1.0f, 0.0f));
    const float along = glm::dot(d, f);
    const float side = glm::dot(d, r);
    // Opposite edges don't light together, since each pair splits one signed value. A source
    // straight ahead gives 1, 0, 0, 0; one halfway between behind and right gives about 0, 0.71,
    // 0, 0.71.
    return {std::max(0.0f, along), std::max(0.0f, -along), std::max(0.0f, -side), std::max(0.0f, side)};
}

void DamageDirection::reflect(rl::TypeBuilder<DamageDirection>& t) {
    t.field("level", &DamageDirection::level)
        .field("front", &DamageDirection::front)
        .field("behind", &DamageDirection::behind)
        .field("left", &DamageDirection::left)
        .field("right", &DamageDirection::right)
        .field("seconds", &DamageDirection::seconds)
        .field("sound", &DamageDirection::sound);
}

void DamageDirection::onCreate() {
    // Starting at the latest serial leaves out hurts logged before this component existed. The
    // show() that follows sets the images to the zero glows, whatever alpha they came with.
    seen_ = rl::CombatLog::latestSerial();
    show();
}

void DamageDirection::onUpdate() {
    const float dt = gameObject().world()->time().deltaTime;
    for (float& g : glow_) g = fadeStep(g, dt, seconds);
    const GameController* controller = level.get();
    const rl::Camera* camera = controller ? ShooterRig(controller->Player.get()).camera() : nullptr;
    bool hurt = false;
    for (const rl::CombatEvent& e : rl::CombatLog::since(seen_)) {
        if (e.kind != rl::CombatEvent::Kind::PlayerHurt) continue;
        // Set before the source and camera are checked, so a hurt without either still plays its
        // sound.
        hurt = true;
        if (!e.from || !camera) continue;
        const rl::GameObject& view = camera->gameObject();
        const std::array<float, 4> w = damageDirectionWeights(view.position(), view.forward(), *e.from);
        // The larger value wins instead of a sum, which keeps glows within 0 to 1: at 0.6, a new
        // weight of 0.3 changes nothing.
        for (std::size_t i = 0; i < glow_.size(); ++i) glow_[i] = std::max(glow_[i], w[i]);
    }
    // Played once per update, however many hurts came in together.
    if (hurt) playFeedbackSound(sound);
    show();
}

void DamageDirection::show() {
    // This order has to match damageDirectionWeights, as glow_ is tied to the images by index
    // alone.
    const std::array<rl::ui::Image*, 4> glows{front.get(), behind.get(), left.get(), right.get()};
    for (std::size_t i = 0; i < glows.size(); ++i) {
        if (glows[i]) glows[i]->color.a = glow_[i];
    }
}

} // namespace ridgeline
