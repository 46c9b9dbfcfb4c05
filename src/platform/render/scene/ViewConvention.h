#pragma once
// How the engine's axes reach OpenGL. Objects face +Z with +X on their right
// and +Y up (GameObject::lookAt, forward(), right()), so a camera must show
// its right() on the right of the screen. OpenGL's eye space looks down -Z
// with the same right and up, which is that frame mirrored in Z: the view
// matrix carries the mirror. A mirror turns every triangle's winding around
// on screen, so the scene side hands the renderer meshes wound the other way
// (reverseWinding); the renderer's counter-clockwise front faces then hold.
// Anything that draws meshes with a scene camera's view must do the same.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/MeshData.h"

namespace rl {

// World to eye space for a camera placed at `position` facing rotation * +Z.
glm::mat4 viewMatrixFor(const glm::vec3& position, const glm::quat& rotation);

// Swaps two corners of every triangle (normals and bounds stay as they are).
void reverseWinding(MeshData& mesh);

} // namespace rl
