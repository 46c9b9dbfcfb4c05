#pragma once
// How the sky program turns its cloud density into clouds: a threshold from
// the cover (0 clear .. 1 overcast) and the wind's drift.
namespace rl {

struct SkyClouds {
    float threshold = 2.0f; // noise above it is cloud; above 1: none
    float drift = 0.0f;     // tiles of the cloud plane the clouds have moved
};

// time in seconds, wrapped by the frame every twenty minutes: the drift is
// a whole number of tiles by then, so the wrap does not show.
SkyClouds skyClouds(float cover, float time);

} // namespace rl
