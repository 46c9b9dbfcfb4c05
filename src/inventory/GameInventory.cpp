/*
 * Builds the weapon list, moves the browsed position through the catalog, and sells, unlocks and
 * equips weapons. Lasting state sits in the settings store, and methods read it back from there
 * instead of passing it along: a click or browse step stores the position, and buying or using
 * then acts on the stored one. Buying, using, a finished video and the first build go through
 * UpdateSecondaryPrimaryUse, which equips first and redraws afterwards. CreatGameInventory has to
 * run before the rows can be refreshed or clicked, because it gives their buttons the numbers by
 * which they are recognised.
 */
#include "inventory/GameInventory.h"

#include <charconv>
#include <string>

#include "inventory/weaponnumbers/StoreWeaponNumbers.h"
#include "menu/Menu.h"
#include "menu/MenuSound.h"
#include "menu/UpdateUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "progress/GameEconomy.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(GameInventory)

using InventoryGame::buyingType;
using InventoryGame::gunType;
using InventoryGame::InventoryInformation;

namespace {

// Row and button names are catalog positions in decimal.
std::string decimal(int n) { return std::to_string(n); }

// The whole name as a decimal integer, as row and button names are written.
bool parseDecimal(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not part of the number, so the end check is
    // what rejects "12a", although out already holds 12 by then. An empty name, or a number too
    // large for int, fails through ec. Use out only after a true result.
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

void setActive(rl::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

// An object without a Text component is passed over just like a null one, so a row template may
// lack a label.
void setText(rl::GameObject* object, const std::string& text) {
    if (!object) return;
    if (auto* label = object->getComponent<rl::ui::Text>()) label->text = text;
}

// Null without the menu's screen component or its list object; the row methods then have nothing
// to draw and return.
rl::GameObject* listContainer() {
    const UpdateUI* screen = UpdateUI::instance.get();
    return screen ? screen->inventoryContent.get() : nullptr;
}

// The navigator on the scene object named "Menu", which shows the pop-ups.
Menu* navigator() {
    rl::GameObject* object = rl::world().find("Menu");
    return object ? object->getComponent<Menu>() : nullptr;
}

void showSuccessPopUp() {
    if (Menu* menu = navigator()) menu->GoToPopUpSuccessfulScreen();
}

void showFailurePopUp() {
    if (Menu* menu = navigator()) menu->GoToPopUpFaildScreen();
}

} // namespace

void GameInventory::onCreate() {
    if (!instance) instance = this;
}

void GameInventory::onStart() {
    // A scene without the menu's screen component has no list to build: the
    // level scene holds this component for its catalog alone.
    if (UpdateUI::instance) CreatGameInventory();
}

InventoryInformation GameInventory::getSelectedInventoryInformation(int _inventoryNo) const {
    const InventoryInformation* weapon = weaponAt(_inventoryNo);
    return weapon ? *weapon : InventoryInformation{};
}

// The pointer leads into the catalog vector itself, so it must not be kept across a change to that
// vector. Stored positions arrive here unchecked, which makes null an ordinary answer: with 5
// weapons, 0 to 4 are found, while -1 and 5 give null.
const InventoryInformation* GameInventory::weaponAt(int position) const {
    if (position < 0 || position >= weaponCount()) return nullptr;
    return &allInventoryInformation[static_cast<std::size_t>(position)];
}

// Returns the stored number as it is, or 0 before anything was browsed. It may lie outside the
// catalog, so look the weapon up through weaponAt.
int GameInventory::browsedPosition() { return rl::prefs().getInt(StaticKey::LastWeaponSelectInInventory, 0); }

bool GameInventory::isOwned(int position) { return readFlag(StaticKey::itemBuyStatusOf(position)); }

bool GameInventory::isEquipped(int position) const {
    const rl::SettingsStore& store = rl::prefs();
    // Until a slot has been stored, the first weapon of its kind counts as equipped. The defaults
    // only affect this answer; nothing is written to the store here.
    return store.getInt(StaticKey::PrimaryWeapon, PrimaryWeaponIndex()) == position ||
           store.getInt(StaticKey::SecondaryWeapon, SecondaryWeaponIndex()) == position;
}

int GameInventory::firstOfKind(gunType kind) const {
    for (int i = 0; i < weaponCount(); ++i) {
        if (allInventoryInformation[static_cast<std::size_t>(i)].gunType == kind) return i;
    }
    // Position 0 doubles as the answer for a kind the catalog lacks, so a caller cannot tell that
    // case from a real match at 0.
    return 0;
}

int GameInventory::PrimaryWeaponIndex() const { return firstOfKind(gunType::Primary); }

int GameInventory::SecondaryWeaponIndex() const { return firstOfKind(gunType::Secondary); }

// Makes one pass over the catalog, copying the row template for each weapon and seeding its video
// count. Without a container or template the rows are skipped but the counts are still seeded. The
// closing update then sets the parts of a row that depend on ownership.
void GameInventory::CreatGameInventory() {
    const UpdateUI* screen = UpdateUI::instance.get();
    rl::GameObject* content = screen ? screen->inventoryContent.get() : nullptr;
    rl::GameObject* rowTemplate = screen ? screen->inventoryRef.get() : nullptr;
    rl::SettingsStore& store = rl::prefs();
    const int browsed = browsedPosition();
    for (int i = 0; i < weaponCount(); ++i) {
        const InventoryInformation& weapon = allInventoryInformation[static_cast<std::size_t>(i)];
        if (content && rowTemplate) {
            rl::GameObject& row = rl::world().instantiate(*rowTemplate, content);
            row.setName(decimal(i));
            // The template may wait hidden in the scene; its copies are shown.
            row.setActive(true);
            if (rl::GameObject* button = row.findChild("Inventory")) {
                // The click listener carries no position, so the button's name has to:
                // JustUpdateWeaponStatus parses it, and refreshRows finds the button by it. From
                // here on a search for "Inventory" in this row no longer finds the button.
                button->setName(decimal(i));
                if (auto* control = button->getComponent<rl::ui::Button>()) {
                    control->addListener([this] { JustUpdateWeaponStatus(); }, this);
                }
                if (rl::GameObject* icon = button->findChild("ItemIcon")) {
                    if (auto* image = icon->getComponent<rl::ui::Image>()) {
                        image->sprite = weapon.inventorySprite;
                        image->SetNativeSize();
                    }
                }
                setText(button->findPath("Title/Text"), weapon.inventoryTitle);
                // The marker and the currency icons are only ever switched on in this method, so
                // the template should have them hidden.
                if (browsed == i) setActive(button->findChild("selected"), true);
                if (weapon.buyingType == buyingType::Cash) {
                    setActive(button->findPath("BuyInfo/CashImage"), true);
                    setText(button->findPath("BuyInfo/AmountText"), decimal(weapon.inventoryPrice));
                } else if (weapon.buyingType == buyingType::Medal) {
                    setActive(button->findPath("BuyInfo/MedalImage"), true);
                    setText(button->findPath("BuyInfo/AmountText"), decimal(weapon.inventoryMedalPrice));
                }
            }
        }
        const std::string videos = StaticKey::gunRewardedVideoCountOf(i);
        // Seeded only when the key is absent, so progress survives the next build: a weapon that
        // needs 3 videos and has 1 left stays at 1. RewardedVideoSuccess reads a missing count as
        // 0, which would unlock the weapon after a single video.
        if (!store.hasKey(videos)) store.setInt(videos, weapon.inventoryVideoAds);
    }
    UpdateSecondaryPrimaryUse();
}

// Acts on the browsed weapon, whoever the caller is. One that is not owned, or a position outside
// the catalog, leaves both slots alone, but the screen is still redrawn.
void GameInventory::UpdateSecondaryPrimaryUse() {
    const int browsed = browsedPosition();
    const InventoryInformation* weapon = weaponAt(browsed);
    if (weapon && isOwned(browsed)) {
        // Each kind has its own slot: a primary never replaces the secondary.
        rl::SettingsStore& store = rl::prefs();
        // Two numbers are stored per slot: the catalog position, which isEquipped compares, and
        // the kit's order index, which the level scene reads. They must change together, or the
        // menu and the level would disagree on the weapon.
        if (weapon->gunType == gunType::Primary) {
            store.setInt(StaticKey::PrimaryWeapon, browsed);
            store.setInt(StaticKey::VantorPrimaryWeapon, weapon->VantorWeaponOrderIndex);
        } else if (weapon->gunType == gunType::Secondary) {
            store.setInt(StaticKey::SecondaryWeapon, browsed);
            store.setInt(StaticKey::VantorSecondaryWeapon, weapon->VantorWeaponOrderIndex);
        }
    }
    // Runs after the slots are written, since the row labels and the detail panel both ask
    // isEquipped, which reads them from the store.
    refreshRows();
    RewardedVideoGunStatusCheck();
    refreshDetailPanel();
}

void GameInventory::refreshRows() const {
    rl::GameObject* content = listContainer();
    if (!content) return;
    for (int i = 0; i < weaponCount(); ++i) {
        // Row i is taken to be child i of the container, and the numbered button inside confirms
        // it. Where the two do not match, the row is skipped, so other objects placed ahead of the
        // rows would stop them from updating.
        rl::GameObject* row = content->child(static_cast<std::size_t>(i));
        rl::GameObject* button = row ? row->findChild(decimal(i)) : nullptr;
        if (!button) continue;
        const bool owned = isOwned(i);
        setActive(button->findChild("BuyInfo"), !owned);
        setActive(button->findChild("SelectInfo"), owned);
        if (owned) {
            // An owned row shows its kind, such as "Primary", while equipped and "Use" otherwise.
            const std::string label = isEquipped(i)
                                          ? InventoryGame::gunTypeName(allInventoryInformation[static_cast<std::size_t>(i)].gunType)
                                          : std::string("Use");
            setText(button->findPath("SelectInfo/InfoText"), label);
        }
    }
}

void GameInventory::selectRow(int position) const {
    rl::GameObject* content = listContainer();
    if (!content) return;
    // Visits the container's children by order, not by name, and switches the marker off on the
    // others as well, so the previous choice needs no remembering. The button must be the first
    // child of its row.
    for (std::size_t r = 0; r < content->childCount(); ++r) {
        rl::GameObject* button = content->child(r)->child(0);
        if (button) setActive(button->findChild("selected"), static_cast<int>(r) == position);
    }
}

void GameInventory::refreshDetailPanel() const {
    if (UpdateUI* screen = UpdateUI::instance.get()) screen->GameInventoryScreenUI();
}

void GameInventory::JustUpdateWeaponStatus() {
    menusound::playClick();
    // The clicked row is known only as the world's selected object, whose name should be a catalog
    // position. Anything else is logged and leaves the browsed position unchanged.
    rl::GameObject* clicked = rl::world().selectedObject();
    int position = 0;
    if (!clicked || !parseDecimal(clicked->name(), position)) {
        rl::logLine("inventory row click without a numbered row selected");
        return;
    }
    // Stored before the panel is refreshed, because the panel reads the browsed position from the
    // store.
    rl::prefs().setInt(StaticKey::LastWeaponSelectInInventory, position);
    selectRow(position);
    refreshDetailPanel();
}

void GameInventory::NextInventoryWeapon() {
    // Widened: a tampered position may be the largest int.
    long long next = browsedPosition() + 1LL;
    // With 5 weapons, 4 steps to 5, which is above 4, and wraps to 0. An empty catalog also gives
    // 0.
    if (next > weaponCount() - 1) next = 0;
    rl::prefs().setInt(StaticKey::LastWeaponSelectInInventory, static_cast<int>(next));
    refreshDetailPanel();
}

void GameInventory::PreviousInventoryWeapon() {
    long long previous = browsedPosition() - 1LL;
    // With 5 weapons, 0 steps to -1 and wraps to 4. In an empty catalog this stores -1, for which
    // weaponAt returns null.
    if (previous < 0) previous = weaponCount() - 1;
    rl::prefs().setInt(StaticKey::LastWeaponSelectInInventory, static_cast<int>(previous));
    refreshDetailPanel();
}

void GameInventory::ItemBuyFromInventory() {
    const int browsed = browsedPosition();
    const InventoryInformation* weapon = weaponAt(browsed);
    GameEconomy* wallet = GameEconomy::instance.get();
    if (!weapon || !wallet) return;
    switch (weapon->buyingType) {
    case buyingType::Cash:
        // The balance is checked before anything is taken, so a failed purchase leaves the wallet,
        // the owned flag and the slots as they were.
        if (!wallet->CheckRequiredCash(weapon->inventoryPrice)) {
            showFailurePopUp();
            return;
        }
        wallet->SubtractCash(weapon->inventoryPrice);
        break;
    case buyingType::Medal:
        if (!wallet->CheckRequiredMedal(weapon->inventoryMedalPrice)) {
            showFailurePopUp();
            return;
        }
        wallet->SubtractMedal(weapon->inventoryMedalPrice);
        break;
    default:
        return; // a currency the game does not sell in
    }
    // The flag has to be set before the update below, which equips only owned weapons and would
    // otherwise offer this one as the next free gun.
    writeFlag(StaticKey::itemBuyStatusOf(browsed), true);
    UpdateSecondaryPrimaryUse(); // equips what was just bought
    showSuccessPopUp();
}

void GameInventory::ItemUseFromInventory() { UpdateSecondaryPrimaryUse(); }

// Takes the first weapon not owned in catalog order and stops there: with 0 and 1 owned, the offer
// shows weapon 2 and the next video counts towards it.
void GameInventory::RewardedVideoGunStatusCheck() {
    for (int i = 0; i < weaponCount(); ++i) {
        if (isOwned(i)) continue;
        if (rl::GameObject* offer = rewardedVideoOffer.get()) offer->setActive(true);
        const InventoryInformation& weapon = allInventoryInformation[static_cast<std::size_t>(i)];
        if (gunImageRewardedVideo) gunImageRewardedVideo->sprite = weapon.inventorySprite;
        if (gunRewardedVideoCount) {
            gunRewardedVideoCount->text =
                decimal(rl::prefs().getInt(StaticKey::gunRewardedVideoCountOf(i), weapon.inventoryVideoAds));
        }
        gunRewardedVideoAdsIndex = i;
        return;
    }
    // Everything owned: the offer keeps what it showed, out of sight, since a
    // video would have nothing to give.
    if (rl::GameObject* offer = rewardedVideoOffer.get()) offer->setActive(false);
}

void GameInventory::RewardedVideoSuccess() {
    const int weapon = gunRewardedVideoAdsIndex;
    // A weapon already owned has nothing to give: no count below zero, no
    // success pop-up for a reward that never came.
    if (isOwned(weapon)) {
        rl::logLine("free-gun video: no weapon left to give");
        return;
    }
    const std::string videos = StaticKey::gunRewardedVideoCountOf(weapon);
    rl::SettingsStore& store = rl::prefs();
    // Each video lowers the stored count by one, and the weapon is given once it reaches zero:
    // from 2 to 1 only progress is saved, from 1 to 0 the owned flag is set.
    store.setInt(videos, wrappingDifference(store.getInt(videos, 0), 1));
    if (store.getInt(videos, 0) <= 0) {
        writeFlag(StaticKey::itemBuyStatusOf(weapon), true);
        showSuccessPopUp();
    }
    // Refreshes the offer's count, or moves it on to the next weapon after an unlock. What gets
    // equipped is the browsed weapon, if owned, which need not be the one just won.
    UpdateSecondaryPrimaryUse();
}

void GameInventory::ItemBuyFromInAppStore() { menusound::playClick(); }

std::string GameInventory::WeaponNumbers(int position) const {
    const InventoryInformation* weapon = weaponAt(position);
    // Translates the catalog position into the kit's order index, by which the store numbers are
    // looked up; the two need not be equal.
    return weapon ? storeWeaponNumbers(weapon->VantorWeaponOrderIndex) : std::string();
}

} // namespace ridgeline
