/*
 * Calls staticType() on five front-end component types, then adds the loading sprites; it has to
 * run before content names those types.
 */
#include "menu/MenuTypes.h"

#include "menu/BannerAd.h"
#include "menu/DontShow.h"
#include "menu/Loading.h"
#include "menu/LoadingArt.h"
#include "menu/TipsOnLoading.h"
#include "menu/WalletLabel.h"

namespace ridgeline {

void registerMenuTypes() {
    Loading::staticType();
    TipsOnLoading::staticType();
    BannerAd::staticType();
    DontShow::staticType();
    WalletLabel::staticType();
    addLoadingSprites();
}

} // namespace ridgeline
