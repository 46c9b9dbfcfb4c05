/*
 * Gathers the registration calls of the engine layers, their console commands and the game's own
 * types behind one function, so that a caller needs a single call to have them all made.
 */
#include "Registration.h"

#include "audio/GameAudioTypes.h"
#include "demo/DemoComponents.h"
#include "menu/MenuScreenTypes.h"
#include "menu/MenuTypes.h"
#include "platform/adsdk/AdCommands.h"
#include "platform/adsdk/AdSdkTypes.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/audio/AudioCommands.h"
#include "platform/audio/AudioTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/scene/SceneRenderTypes.h"
#include "platform/ui/UiCommands.h"
#include "platform/ui/UiTypes.h"
#include "progress/ProgressTypes.h"

namespace rl::app {

// Runs in the order written: engine types, then commands, then the game and the demo. A new group
// of types gets its call here.
void registerAllTypes() {
    // Engine layers.
    registerAnimationTypes();
    registerAudioTypes();
    registerUiTypes();
    registerPhysicsTypes();
    registerAdSdkTypes();
    registerSceneRenderTypes();
    // The console commands that the layers above serve.
    registerAudioCommands();
    registerUiCommands();
    registerAdCommands();
    // The game.
    ridgeline::registerProgressTypes();
    ridgeline::registerGameAudioTypes();
    ridgeline::registerMenuTypes();
    ridgeline::registerMenuScreenTypes();
    demo::registerDemoTypes();
}

} // namespace rl::app
