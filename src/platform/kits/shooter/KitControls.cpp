#include "platform/kits/shooter/KitControls.h"

namespace rl {

namespace {

ActionMap& installed() {
    static ActionMap controls = defaultKitControls();
    return controls;
}

} // namespace

ActionMap defaultKitControls() {
    ActionMap m = ActionMap::standardFirstPerson();
    m.bind("aim", {"mouse1"});
    m.bind("run", {"left shift"});
    // A pad picks them on its cross: left, right, down.
    m.bind("primaryWeapon", {"1", "pad_left"});
    m.bind("secondaryWeapon", {"2", "pad_right"});
    m.bind("grenadeWeapon", {"3", "pad_down"});
    m.bind("meleeWeapon", {"4"});
    // Through a scope shift holds the breath instead of running.
    m.bind("holdBreath", {"left shift", "pad_ls"});
    // The cross's left picks the primary, so the pad zooms out on the right stick's click.
    m.bind("zoomIn", {"=", "keypad +", "pad_up"});
    m.bind("zoomOut", {"-", "keypad -", "pad_rs"});
    return m;
}

const ExclusiveActions& kitExclusiveActions() {
    // Shift runs without the scope and holds the breath through it.
    static const ExclusiveActions pairs{{"run", "holdBreath"}};
    return pairs;
}

const ActionMap& kitControls() { return installed(); }

void useKitControls(ActionMap controls) { installed() = std::move(controls); }

} // namespace rl
