/*
 * Copies the object's position and directions, so a moved viewpoint needs a new call.
 */
#include "platform/audio/ViewpointListener.h"

#include "platform/engine/GameObject.h"

namespace rl {

AudioListener listenerAt(const GameObject& viewpoint) {
    return AudioListener{viewpoint.position(), viewpoint.forward(), viewpoint.right()};
}

} // namespace rl
