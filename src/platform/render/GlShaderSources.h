#pragma once
// GLSL ES 3.00 sources of the renderer's programs.
#include <string>

namespace rl::shaders {

// Attribute locations shared by the sources and the vertex array setup.
enum WorldAttribute { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3, kInstanceWorld = 4, kInstanceColor = 8 };
enum SpriteAttribute { kSpritePosition = 0, kSpriteUv = 1, kSpriteColor = 2, kSpriteDistanceField = 3, kSpriteSoftDistance = 4 };

extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// The source with `#define NAME` after its version line (the world program's
// SUN_SHADOWS variant, the sky's CLOUDS_PER_PIXEL, the sprite's SOFT_PARTICLES).
std::string withDefine(const char* source, const char* name);
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

} // namespace rl::shaders
