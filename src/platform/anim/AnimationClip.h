#pragma once
// Keyframed clip data, written by designers in scene content:
//
//   { "name": "Open", "length": 0.5, "loop": false,
//     "tracks": [ { "path": "Lid", "property": "Rotation",
//                   "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.5, "value": [-90, 0, 0] } ] } ],
//     "events": [ { "time": 0.5, "operation": "Chest.Opened" } ] }
//
// Track paths are relative to the animated object ("" is the object itself,
// "A/B" walks children). Values are local: position, Euler degrees, scale;
// an Active track reads x > 0.5 as active.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/reflect/TypeOf.h"

namespace rl {

enum class AnimatedProperty { Position, Rotation, Scale, Active };
RL_ENUM(AnimatedProperty, {{"Position", AnimatedProperty::Position},
                           {"Rotation", AnimatedProperty::Rotation},
                           {"Scale", AnimatedProperty::Scale},
                           {"Active", AnimatedProperty::Active}})

struct Keyframe {
    static constexpr const char* typeName = "Keyframe";
    float time = 0.0f;
    glm::vec3 value{0.0f};

    static void reflect(TypeBuilder<Keyframe>& t) { t.field("time", &Keyframe::time).field("value", &Keyframe::value); }
};

struct AnimationTrack {
    static constexpr const char* typeName = "AnimationTrack";
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keys;

    static void reflect(TypeBuilder<AnimationTrack>& t) {
        t.field("path", &AnimationTrack::path)
            .field("property", &AnimationTrack::property)
            .field("keys", &AnimationTrack::keys);
    }
};

// "Type.Operation" called on the animated object when playback passes `time`;
// a non-empty argument is converted to the operation's single parameter.
struct AnimationEvent {
    static constexpr const char* typeName = "AnimationEvent";
    float time = 0.0f;
    std::string operation;
    std::string argument;

    static void reflect(TypeBuilder<AnimationEvent>& t) {
        t.field("time", &AnimationEvent::time)
            .field("operation", &AnimationEvent::operation)
            .field("argument", &AnimationEvent::argument);
    }
};

struct AnimationClip {
    static constexpr const char* typeName = "AnimationClip";
    std::string name;
    float length = 1.0f; // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    static void reflect(TypeBuilder<AnimationClip>& t) {
        t.field("name", &AnimationClip::name)
            .field("length", &AnimationClip::length)
            .field("loop", &AnimationClip::loop)
            .field("tracks", &AnimationClip::tracks)
            .field("events", &AnimationClip::events);
    }
};

} // namespace rl
