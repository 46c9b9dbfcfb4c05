/*
 * Enters five component types, StoredChoice among them, by calling each one's staticType() for its
 * effect alone, then adds the menu's sprites.
 */
#include "menu/MenuScreenTypes.h"

#include "menu/GameMode.h"
#include "menu/GameStoryAndMission.h"
#include "menu/Menu.h"
#include "menu/MenuArt.h"
#include "menu/UpdateUI.h"
#include "menu/settings/StoredChoice.h"

namespace ridgeline {

void registerMenuScreenTypes() {
    Menu::staticType();
    UpdateUI::staticType();
    GameMode::staticType();
    GameStoryAndMission::staticType();
    StoredChoice::staticType();
    addMenuSprites();
}

} // namespace ridgeline
