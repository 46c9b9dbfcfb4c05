#pragma once
// The weapons inventory of the menu: the weapon catalog, the weapon list of
// the inventory screen, purchases, rewarded-video unlocks and the equipped
// weapons. Everything lasting is in the settings store; the level scene
// reads the equipped kit positions (VantorPrimaryWeapon, VantorSecondaryWeapon)
// and, in sniper mode, the catalog through `instance`.
//
// Scene singleton: the first one created registers itself, later ones leave
// the registration alone, and it ends with its scene. A level scene holds
// its own copy of the catalog (the same content file); there, with no
// inventory screen to fill, the component only carries the catalog.
//
// The list rows are copies of the menu's UpdateUI.inventoryRef under
// UpdateUI.inventoryContent; the detail panel is filled by
// UpdateUI.GameInventoryScreenUI from this component's catalog. Pop-ups go
// through the Menu component on the scene object named "Menu". (The menu
// reaches this component by its registered name and does not link it.)
#include <vector>

#include "inventory/InventoryInformation.h"
#include "platform/reflect/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ridgeline {

class GameInventory : public rl::Component {
    RL_COMPONENT(GameInventory)
public:
    static inline rl::Ref<GameInventory> instance;

    rl::Ref<rl::ui::Image> gunImageRewardedVideo; // picture of the free-gun offer
    rl::Ref<rl::ui::Text> gunRewardedVideoCount;  // videos still to watch for it
    int gunRewardedVideoAdsIndex = 0;             // catalog position the next free-gun video counts towards
    // The whole free-gun offer, hidden while every weapon is owned (nothing
    // left to give); ours, beside the fields above.
    rl::Ref<rl::GameObject> rewardedVideoOffer;
    std::vector<InventoryGame::InventoryInformation> allInventoryInformation;

    // The record at that catalog position (an empty record outside the catalog).
    InventoryGame::InventoryInformation getSelectedInventoryInformation(int _inventoryNo) const;
    // The record at that position, or null: what the code here uses.
    const InventoryGame::InventoryInformation* weaponAt(int position) const;
    int weaponCount() const { return static_cast<int>(allInventoryInformation.size()); }

    // First frame: one row per weapon, then UpdateSecondaryPrimaryUse.
    void CreatGameInventory();
    // Row click: the clicked row's weapon becomes the browsed one.
    void JustUpdateWeaponStatus();
    // Browse with wrap-around; the rows' "selected" markers stay as they are.
    void NextInventoryWeapon();
    void PreviousInventoryWeapon();
    // Buys the browsed weapon in its currency (failure pop-up when short).
    void ItemBuyFromInventory();
    void ItemUseFromInventory();
    // Equips the browsed weapon if owned, then refreshes the rows, the
    // free-gun offer and the detail panel.
    void UpdateSecondaryPrimaryUse();
    // Catalog position of the first weapon of that kind; 0 when there is none.
    int PrimaryWeaponIndex() const;
    int SecondaryWeaponIndex() const;
    // Points the free-gun offer at the first weapon not owned.
    void RewardedVideoGunStatusCheck();
    // A completed free-gun video: one fewer to watch for gunRewardedVideoAdsIndex.
    void RewardedVideoSuccess();
    // The in-app store button: a click and nothing else.
    void ItemBuyFromInAppStore();
    // The numbers of the weapon at that catalog position as the store shows
    // them, the gun's own (StoreWeaponNumbers.h); empty outside the catalog.
    std::string WeaponNumbers(int position) const;

    // Stored state read the way every screen reads it.
    static int browsedPosition();
    static bool isOwned(int position);
    // The weapon is the stored primary, or else the stored secondary (read
    // with the catalog defaults): its row and the detail panel name its kind.
    bool isEquipped(int position) const;

    static void reflect(rl::TypeBuilder<GameInventory>& t) {
        t.field("gunImageRewardedVideo", &GameInventory::gunImageRewardedVideo)
            .field("gunRewardedVideoCount", &GameInventory::gunRewardedVideoCount)
            .field("gunRewardedVideoAdsIndex", &GameInventory::gunRewardedVideoAdsIndex)
            .field("rewardedVideoOffer", &GameInventory::rewardedVideoOffer)
            .field("allInventoryInformation", &GameInventory::allInventoryInformation)
            .op("getSelectedInventoryInformation", &GameInventory::getSelectedInventoryInformation)
            .op("CreatGameInventory", &GameInventory::CreatGameInventory)
            .op("JustUpdateWeaponStatus", &GameInventory::JustUpdateWeaponStatus)
            .op("NextInventoryWeapon", &GameInventory::NextInventoryWeapon)
            .op("PreviousInventoryWeapon", &GameInventory::PreviousInventoryWeapon)
            .op("ItemBuyFromInventory", &GameInventory::ItemBuyFromInventory)
            .op("ItemUseFromInventory", &GameInventory::ItemUseFromInventory)
            .op("UpdateSecondaryPrimaryUse", &GameInventory::UpdateSecondaryPrimaryUse)
            .op("PrimaryWeaponIndex", &GameInventory::PrimaryWeaponIndex)
            .op("SecondaryWeaponIndex", &GameInventory::SecondaryWeaponIndex)
            .op("RewardedVideoGunStatusCheck", &GameInventory::RewardedVideoGunStatusCheck)
            .op("RewardedVideoSuccess", &GameInventory::RewardedVideoSuccess)
            .op("ItemBuyFromInAppStore", &GameInventory::ItemBuyFromInAppStore)
            .op("WeaponNumbers", &GameInventory::WeaponNumbers);
    }

protected:
    void onCreate() override;
    void onStart() override;

private:
    int firstOfKind(InventoryGame::gunType kind) const;
    void refreshRows() const;
    void selectRow(int position) const;
    void refreshDetailPanel() const;
};

} // namespace ridgeline
