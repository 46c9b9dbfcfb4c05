// The quest rows and the weapon detail panel, filled from the live GameQuests
// and GameInventory components read through the type registry.
#include "menu/NamedCalls.h"
#include "menu/UpdateUI.h"
#include "platform/store/Prefs.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"

namespace ridgeline {

namespace {

// These texts have to equal the registered names. A mismatch shows no error: the list size comes
// back empty and the panel is left as it was.
constexpr std::string_view kQuests = "GameQuests";
constexpr std::string_view kQuestList = "allQuestsInformation";
constexpr std::string_view kInventory = "GameInventory";
constexpr std::string_view kWeaponList = "allInventoryInformation";
constexpr const char* kClaimText = "Claim";

void setText(rl::GameObject* object, const std::string& text) {
    if (rl::ui::Text* t = object ? object->getComponent<rl::ui::Text>() : nullptr) t->text = text;
}

void setText(const rl::Ref<rl::ui::Text>& label, const std::string& text) {
    if (rl::ui::Text* t = label.get()) t->text = text;
}

// A GameObject is switched directly, while a component such as an Image is switched through the
// object it sits on, which hides that whole object.
template <class T>
void setShown(const rl::Ref<T>& target, bool shown) {
    if (T* t = target.get()) {
        if constexpr (std::is_same_v<T, rl::GameObject>) {
            t->setActive(shown);
        } else {
            t->gameObject().setActive(shown);
        }
    }
}

// Absent text gives the fallback, and so does text that is no number or exceeds the int range,
// because std::stoi throws for both.
int toInt(const std::optional<std::string>& text, int fallback) {
    if (!text) return fallback;
    try {
        return std::stoi(*text);
    } catch (...) {
        return fallback;
    }
}

} // namespace

// Fills rows that already exist: child q of questContent pairs with quest q, and the shorter of
// the two lists sets the count.
void UpdateUI::GameQuestScreenUI() {
    rl::GameObject* content = questContent.get();
    const std::optional<std::size_t> quests = listSizeIfPresent(kQuests, kQuestList);
    if (!content || !quests) return;
    for (std::size_t q = 0; q < *quests && q < content->childCount(); ++q) {
        const int index = static_cast<int>(q);
        const std::string name = std::to_string(index);
        // The button is named after its quest, so row 3 is searched for "BG/3".
        rl::GameObject* claim = content->child(q)->findPath("BG/" + name);
        if (!claim) continue;
        if (readFlag(StaticKey::rewardClaimedOf(index))) {
            claim->setActive(false);
        } else {
            // The type travels as text, by member name; when it cannot be read, "Kill" stands in
            // so the query still has both arguments.
            const std::string type = elementFieldIfPresent(kQuests, kQuestList, q, "questType").value_or("Kill");
            // Asked before the completed flag is read below, so a change the query makes to that
            // flag shows in the same pass.
            const std::optional<std::string> progress =
                queryIfPresent(kQuests, "UpdateQuestCompletedStatus", {name, type});
            if (progress) setText(claim->findChild("ClaimBtnText"), *progress);
        }
        // Only ever made pressable: the template's button starts otherwise.
        if (readFlag(StaticKey::questCompletedOf(index))) {
            if (auto* button = claim->getComponent<rl::ui::Button>()) button->interactable = true;
            // Replaces the progress text written above.
            setText(claim->findChild("ClaimBtnText"), kClaimText);
        }
    }
}

// Shows the weapon whose index is stored as the last selected. With no live inventory, or an index
// outside the catalog, it returns before touching anything, so the previous weapon stays on the
// panel and its typewriter keeps running.
void UpdateUI::GameInventoryScreenUI() {
    const rl::SettingsStore& store = rl::prefs();
    const int browsed = store.getInt(StaticKey::LastWeaponSelectInInventory, 0);
    const std::optional<std::size_t> weapons = listSizeIfPresent(kInventory, kWeaponList);
    if (!weapons || browsed < 0 || static_cast<std::size_t>(browsed) >= *weapons) return;
    // Reads one member of the browsed record. A missing member gives empty text, so a label goes
    // blank instead of keeping the previous weapon's value.
    const auto weapon = [&](std::string_view member) {
        return elementFieldIfPresent(kInventory, kWeaponList, static_cast<std::size_t>(browsed), member).value_or("");
    };

    if (rl::ui::Image* picture = mainGunImage.get()) {
        picture->sprite = weapon("inventorySprite");
        picture->SetNativeSize();
    }
    const std::string title = weapon("inventoryTitle");
    // The catalog's words, then the gun's own numbers (the kit's, through the inventory).
    std::string description = weapon("inventoryDescription");
    const std::string numbers = queryIfPresent(kInventory, "WeaponNumbers", {std::to_string(browsed)}).value_or("");
    // The space is added only when there is a description to separate from, and the full stop only
    // after numbers: "Light rifle." and "Damage 40" give "Light rifle. Damage 40."
    if (!numbers.empty()) description += (description.empty() ? "" : " ") + numbers + ".";
    setText(gunHeading, title);
    // The full text stands until the typewriter clears the label and spells it out again.
    setText(gunDescription, description);
    setText(gunTitle, title);
    // A newly shown weapon cuts the previous description short (and drops a
    // pending badge refresh with it).
    stopAllRoutines();
    // Started after the stop, which would otherwise end this typewriter too.
    printTextRoutine = startRoutine(typeMyMessage(description, false));

    const std::string currency = weapon("buyingType");
    // Any other currency leaves both icons as they were, while the price below is then read from
    // inventoryPrice.
    if (currency == "Cash" || currency == "Medal") {
        setShown(gunPriceCashIcon, currency == "Cash");
        setShown(gunPriceMedalIcon, currency == "Medal");
    }
    setText(gunPriceValue, weapon(currency == "Medal" ? "inventoryMedalPrice" : "inventoryPrice"));

    // A weapon not yet bought cannot be equipped here, so the slots are not consulted.
    if (!readFlag(StaticKey::itemBuyStatusOf(browsed))) {
        setShown(gunBuyButton, true);
        setShown(gunUseButton, false);
        setShown(gunTypeInfo, false);
        return;
    }
    setShown(gunBuyButton, false);
    // The inventory's own index counts only when no slot is stored, though it is queried either
    // way. The last resort, -1, matches no weapon because browsed is at least 0 here.
    const int primary = store.getInt(StaticKey::PrimaryWeapon, toInt(queryIfPresent(kInventory, "PrimaryWeaponIndex"), -1));
    const int secondary =
        store.getInt(StaticKey::SecondaryWeapon, toInt(queryIfPresent(kInventory, "SecondaryWeaponIndex"), -1));
    const bool equipped = primary == browsed || secondary == browsed;
    setShown(gunUseButton, !equipped);
    setShown(gunTypeInfo, equipped);
    if (equipped && gunTypeInfo) setText(gunTypeInfo->findChild("Text"), weapon("gunType"));
}

} // namespace ridgeline
