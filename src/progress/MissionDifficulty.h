#pragma once
//   "difficulty": {"Sniper": {"reactionTime": 1.6, "accuracy": 0.2, "bodyShotAllowance": 3},
//                  "Zombie": {"runSpeed": 3.2}}
//
// How hard a mission is in each mode, beyond its level (mission catalog,
// stories.json): its enemies' health, eyes, ears and aim over the enemy
// templates, and its objective's head-shot allowance, escape and bomber
// speeds. A field left out (or -1) keeps the template's value (the mission's
// own bodyShotAllowance, the objective's own speed); a mode left out keeps
// them all.
#include "platform/reflect/TypeOf.h"

namespace ridgeline::Mission {

struct ModeDifficulty {
    static constexpr const char* typeName = "ModeDifficulty";
    static constexpr float kKeep = -1.0f;

    // Every enemy: the damage it takes to fall, its eyes and ears.
    float health = kKeep;
    float reactionTime = kKeep;  // seconds from seeing the player to the first shot
    float noticeSeconds = kKeep; // full view at close range: first glimpse to alert
    float sightRange = kKeep;    // metres
    float hearingRadius = kKeep; // metres
    float voiceRadius = kKeep;   // metres a shout to comrades carries
    // Soldiers' fire.
    float accuracy = kKeep;   // chance to hit at close range, once settled (0..1)
    float damage = kKeep;     // health a hit takes
    float burstPause = kKeep; // seconds between bursts
    // Movement and zombies.
    float walkSpeed = kKeep;    // metres a second: a soldier on patrol, a zombie closing in from afar
    float runSpeed = kKeep;     // metres a second: a soldier searching, a zombie's last rush
    float attackDamage = kKeep; // health a zombie's strike takes
    // The mission's objective.
    int bodyShotAllowance = -1;     // KillEnemyHeadShot: kills that need not be head shots
    float escapeRunSpeed = kKeep;   // Escape: metres a second a target runs for the exit
    float bomberWalkSpeed = kKeep;  // SuicideBomber: metres a second the bomber walks

    // The block's value where it gives one, else `own`.
    static float orOwn(float tuned, float own) { return tuned >= 0.0f ? tuned : own; }
    static int orOwn(int tuned, int own) { return tuned >= 0 ? tuned : own; }

    static void reflect(rl::TypeBuilder<ModeDifficulty>& t) {
        t.field("health", &ModeDifficulty::health).within(-1, 100000)
            .field("reactionTime", &ModeDifficulty::reactionTime).within(-1, 60)
            .field("noticeSeconds", &ModeDifficulty::noticeSeconds).within(-1, 60)
            .field("sightRange", &ModeDifficulty::sightRange).within(-1, 2000)
            .field("hearingRadius", &ModeDifficulty::hearingRadius).within(-1, 2000)
            .field("voiceRadius", &ModeDifficulty::voiceRadius).within(-1, 2000)
            .field("accuracy", &ModeDifficulty::accuracy).within(-1, 1)
            .field("damage", &ModeDifficulty::damage).within(-1, 10000)
            .field("burstPause", &ModeDifficulty::burstPause).within(-1, 60)
            .field("walkSpeed", &ModeDifficulty::walkSpeed).within(-1, 50)
            .field("runSpeed", &ModeDifficulty::runSpeed).within(-1, 50)
            .field("attackDamage", &ModeDifficulty::attackDamage).within(-1, 10000)
            .field("bodyShotAllowance", &ModeDifficulty::bodyShotAllowance).within(-1, 1000)
            .field("escapeRunSpeed", &ModeDifficulty::escapeRunSpeed).within(-1, 50)
            .field("bomberWalkSpeed", &ModeDifficulty::bomberWalkSpeed).within(-1, 50);
    }
};

// One block a mode, named as the modes are.
struct MissionDifficulty {
    static constexpr const char* typeName = "MissionDifficulty";

    ModeDifficulty Campaign;
    ModeDifficulty Sniper;
    ModeDifficulty Zombie;

    // The block of the mode with that index (0 campaign, 1 sniper, 2 zombie); null for another.
    const ModeDifficulty* forMode(int mode) const {
        switch (mode) {
        case 0: return &Campaign;
        case 1: return &Sniper;
        case 2: return &Zombie;
        default: return nullptr;
        }
    }

    static void reflect(rl::TypeBuilder<MissionDifficulty>& t) {
        t.field("Campaign", &MissionDifficulty::Campaign)
            .field("Sniper", &MissionDifficulty::Sniper)
            .field("Zombie", &MissionDifficulty::Zombie);
    }
};

} // namespace ridgeline::Mission
