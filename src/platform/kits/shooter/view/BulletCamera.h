#pragma once
//   { "type": "BulletCamera", "bulletModel": "Bullet" }        on "Player/FPS Weapons", beside BulletFlights
//
// The last kill's replay: when a rifle round is sent that will kill the last
// living enemy, the player's view follows that round in slow motion from the
// muzzle to the hit, holds a moment on it and comes back. It only watches:
// the round flies and lands by the same rules as any other (it reads the
// flight's own path), so the death report and everything after it happen as
// they would unwatched. Slow motion is the clock's effect scale, never the
// game's time scale. Any key, click or tap skips it; a screen that stops the
// clock (pause, an end screen) ends it; playOnLastKill off (the player's
// setting, written by the level) leaves it out. A long flight is shown
// faster, so the replay never runs past longestSeconds.
#include <glm/vec3.hpp>

#include "platform/kits/shooter/Ballistics.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

class BulletFlights;
class PlayerView;

class BulletCamera : public Component {
    RL_COMPONENT(BulletCamera)
public:
    bool playOnLastKill = true;
    float slowMotion = 0.2f;      // the clock's effect scale while the round flies
    float longestSeconds = 2.5f;  // real seconds the flight may take on screen
    float holdSeconds = 0.9f;     // real seconds on the hit
    float fieldOfView = 40.0f;
    Ref<GameObject> bulletModel;  // shown where the round is while it flies

    // Called as a round is sent; starts the replay when it is the last kill.
    void consider(const BulletFlights& flights, int flightId, const glm::vec3& origin, const glm::vec3& direction,
                  float muzzleVelocity, float range, const ballistics::DamageFalloff& damage);
    bool playing() const { return playing_; }
    bool holding() const { return playing_ && holdLeft_ >= 0.0f; }
    // Ends the replay at once (a skip).
    void Skip() { finish(); }

    static void reflect(TypeBuilder<BulletCamera>& t);

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    void follow(const glm::vec3& at, const glm::vec3& velocity);
    void hold();
    void finish();
    const BulletFlights* flights() const;

    ballistics::Trajectory path_;
    glm::vec3 hitPoint_{0.0f};
    int flightId_ = 0;
    float holdLeft_ = -1.0f; // negative: still flying
    bool playing_ = false;
    bool started_ = false;   // the frame it began in is over (its own trigger pull is no skip)
};

} // namespace rl
