/*
 * Calls valueTypeOf once for each enumeration the SDKs and presenter share with the game. The
 * returned types are discarded because only building them matters here; a new reflected
 * enumeration needs its own line.
 */
#include "platform/adsdk/AdSdkTypes.h"

#include "platform/adsdk/AdPresenter.h"
#include "platform/adsdk/AdUnitTypes.h"
#include "platform/adsdk/PlacementTypes.h"

namespace rl {

void registerAdSdkTypes() {
    valueTypeOf<AdNetwork>();
    valueTypeOf<AdFormat>();
    valueTypeOf<AdEnding>();
    valueTypeOf<HouseAdTopic>();
    valueTypeOf<AdPosition>();
    valueTypeOf<ScreenOrientation>();
    valueTypeOf<AdErrorCode>();
    valueTypeOf<ApplicationState>();
    valueTypeOf<PlacementKind>();
    valueTypeOf<ShowCompletionState>();
    valueTypeOf<PlacementInitError>();
    valueTypeOf<PlacementLoadError>();
    valueTypeOf<PlacementShowError>();
}

} // namespace rl
