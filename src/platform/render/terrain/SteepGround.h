#pragma once
// Bare rock on steep ground, painted into a terrain's vertex colours when its
// mesh is built: flat ground takes the ground colour, faces past about 14
// degrees blend to the steep colour, all of it by 30. Baked, so it costs a
// frame nothing at any quality and the terrain still merges with other
// static geometry.
#include <glm/vec4.hpp>

#include "platform/render/MeshData.h"

namespace rl {

// 0 on flat ground .. 1 on faces of 30 degrees and steeper, from the up
// component of a unit normal.
float steepness(float normalUp);

// Multiplies each vertex colour (the terrain's dip shading) by the ground
// colour blended towards the steep one by the vertex's steepness.
void paintSteepGround(MeshData& terrain, const glm::u8vec4& ground, const glm::u8vec4& steep);

} // namespace rl
