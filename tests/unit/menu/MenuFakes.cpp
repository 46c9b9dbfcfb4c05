#include "MenuFakes.h"

namespace ridgeline::test {

RL_DEFINE_COMPONENT(AdsManager)
RL_DEFINE_COMPONENT(GameQuests)
RL_DEFINE_COMPONENT(GameInventory)

void AdsManager::reflect(rl::TypeBuilder<AdsManager>& t) {
    t.field("rewardAmount", &AdsManager::rewardAmount)
        .op("ShowBannerAd", &AdsManager::ShowBannerAd)
        .op("ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
        .op("ShowRewardedVideoAd", &AdsManager::ShowRewardedVideoAd);
}

void GameQuests::reflect(rl::TypeBuilder<GameQuests>& t) {
    t.op("CalculatePendingReward", &GameQuests::CalculatePendingReward).op("GameQuestScreenUI", &GameQuests::GameQuestScreenUI);
}

void GameInventory::reflect(rl::TypeBuilder<GameInventory>& t) {
    t.op("ItemBuyFromInventory", &GameInventory::ItemBuyFromInventory)
        .op("ItemUseFromInventory", &GameInventory::ItemUseFromInventory)
        .op("NextInventoryWeapon", &GameInventory::NextInventoryWeapon)
        .op("PreviousInventoryWeapon", &GameInventory::PreviousInventoryWeapon)
        .op("GameInventoryScreenUI", &GameInventory::GameInventoryScreenUI);
}

void registerMenuStandIns() {
    AdsManager::staticType();
    GameQuests::staticType();
    GameInventory::staticType();
}

} // namespace ridgeline::test
