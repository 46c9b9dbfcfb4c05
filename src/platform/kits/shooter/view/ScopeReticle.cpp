/*
 * Refreshes the scope's picture each late update: holdover marks, range, wind and the breath bar.
 * The marks combine the weapon's muzzle velocity with PlayerView's current field of view, so they
 * spread as the zoom eases in. Range and wind are measured along the `view` object, and the breath
 * comes from the AimSway on that same object. Each part is skipped by itself when its references
 * are missing, leaving what it last showed.
 */
#include "platform/kits/shooter/view/ScopeReticle.h"

#include <cmath>
#include <cstdio>

#include <glm/trigonometric.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/AimTest.h"
#include "platform/kits/shooter/Ballistics.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/kits/shooter/ballistics/BulletFlights.h"
#include "platform/kits/shooter/view/AimSway.h"
#include "platform/kits/shooter/view/PlayerView.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rl {

RL_DEFINE_COMPONENT(ScopeReticle)

ScopeReticle::~ScopeReticle() { EnabledRegistry<ScopeReticle>::remove(*this); }

void ScopeReticle::onEnable() { EnabledRegistry<ScopeReticle>::add(*this); }
void ScopeReticle::onDisable() { EnabledRegistry<ScopeReticle>::remove(*this); }

// Only enabled reticles are registered, so finding one also means that the scope's picture is up.
const ScopeReticle* ScopeReticle::shownIn(const World& world) { return EnabledRegistry<ScopeReticle>::firstIn(world); }

namespace {

void setText(const Ref<GameObject>& o, const std::string& text) {
    if (GameObject* g = o.get()) {
        if (auto* t = g->getComponent<ui::Text>()) t->text = text;
    }
}

std::string oneDecimal(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

} // namespace

void ScopeReticle::reflect(TypeBuilder<ScopeReticle>& t) {
    t.field("weapons", &ScopeReticle::weapons)
        .field("view", &ScopeReticle::view)
        .field("marks", &ScopeReticle::marks)
        .field("markDistances", &ScopeReticle::markDistances)
        .field("rangeText", &ScopeReticle::rangeText)
        .field("windText", &ScopeReticle::windText)
        .field("breathBar", &ScopeReticle::breathBar)
        .field("lens", &ScopeReticle::lens)
        .field("lensRadius", &ScopeReticle::lensRadius)
        .field("halfHeight", &ScopeReticle::halfHeight);
}

void ScopeReticle::onLateUpdate() {
    World& w = *gameObject().world();
    GameObject* set = weapons.get();
    const WeaponSet* weaponSet = set ? set->getComponent<WeaponSet>() : nullptr;
    const Weapon* inHand = weaponSet ? weaponSet->current() : nullptr;
    const PlayerView* playerView = PlayerView::of(w);
    const float fov = playerView ? playerView->fieldOfView() : 60.0f;
    const float velocity = inHand ? inHand->profile.muzzleVelocity : 0.0f;
    // Converts the tangent of an angle into picture units. With a halfHeight of 540, a 60 degree
    // view gives about 935 and a 6 degree view about 10300, so a holdover of 0.1 degrees lies 1.6
    // units down in the first and 18 in the second.
    const float unitsPerTangent = halfHeight / std::tan(glm::radians(fov) * 0.5f);

    for (std::size_t i = 0; i < marks.size(); ++i) {
        GameObject* mark = marks[i].get();
        if (!mark) continue;
        // Marks and distances pair up by index. A mark without a distance gets 0, which leads to
        // -1 below and hides it.
        const float distance = i < markDistances.size() ? markDistances[i] : 0.0f;
        const float below = velocity > 0.0f && distance > 0.0f
                                ? std::tan(glm::radians(ballistics::holdoverDegrees(distance, velocity))) * unitsPerTangent
                                : -1.0f;
        // Marks within 4 units of the centre would crowd the aiming point, and those at lensRadius
        // or beyond would fall outside the glass.
        const bool shown = below > 4.0f && below < lensRadius;
        mark->setActive(shown);
        if (auto* rect = mark->getComponent<ui::RectTransform>(); rect && shown) rect->anchoredPosition = {0.0f, -below};
    }

    const GameObject* head = view.get();
    if (head) {
        const auto hit = castAimRay(head->position(), head->forward());
        // Rounded to whole metres, so 149.6 reads as 150. Dashes mean that the aim ray met
        // nothing.
        setText(rangeText, hit ? "RANGE " + std::to_string(static_cast<int>(std::lround(hit->distance))) + " m" : "RANGE ---");
    }
    const BulletFlights* flights = set ? set->getComponent<BulletFlights>() : nullptr;
    if (flights && head) {
        const ballistics::Wind wind = flights->wind();
        // The part of the wind across the line of sight: positive pushes a round to the right.
        const glm::vec3 f = head->forward();
        // Forward turned a quarter circle on the level: looking along +Z gives +X.
        const glm::vec3 right(f.z, 0.0f, -f.x);
        // Dividing by the level length keeps a tilted view from shrinking the wind. The floor
        // covers looking straight up or down, where that length is zero.
        const float across = wind.speed > 0.0f ? glm::dot(wind.velocity(), right) / std::max(1e-5f, std::hypot(right.x, right.z)) : 0.0f;
        std::string arrows;
        // One arrow for a breeze across the line, up to three for a gale.
        const int strength = std::abs(across) < 0.3f ? 0 : std::min(3, 1 + static_cast<int>(std::abs(across) / 2.5f));
        // Below 0.3 m/s across there is no arrow, below 2.5 one, below 5 two, and from there
        // three. Looking along +Z in a wind of (3, 0, 4), 3 m/s blows across, so the text reads
        // "WIND 5.0 m/s >>".
        for (int k = 0; k < strength; ++k) arrows += across > 0.0f ? ">" : "<";
        setText(windText, "WIND " + oneDecimal(wind.speed) + " m/s " + arrows);
    }
    if (GameObject* bar = breathBar.get()) {
        // `view` must therefore be the object that carries AimSway, or the bar keeps its last fill
        // and colour.
        const AimSway* sway = head ? head->getComponent<AimSway>() : nullptr;
        if (auto* image = bar->getComponent<ui::Image>(); image && sway) {
            image->fillAmount = sway->breath().bar();
            // The bar turns red while the breath recovers, the same state in which
            // ScopeTouchControls lets go of its steady buttons.
            const bool recovering = sway->breath().state() == steadiness::Breath::State::Recovering;
            image->color = recovering ? Color{0.9f, 0.3f, 0.25f, 0.9f} : Color{0.85f, 0.95f, 1.0f, 0.9f};
        }
    }
}

} // namespace rl
