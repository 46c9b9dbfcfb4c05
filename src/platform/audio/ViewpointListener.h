#pragma once
// The ear the player hears the level with: the view camera's object, where
// it stands and where it looks (its forward and right as the scene has them).
#include "platform/audio/Spatial.h"

namespace rl {

class GameObject;

AudioListener listenerAt(const GameObject& viewpoint);

} // namespace rl
