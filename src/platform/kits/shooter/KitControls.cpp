#include "platform/kits/shooter/KitControls.h"

namespace rl {

const ActionMap& kitControls() {
    static const ActionMap controls = [] {
        ActionMap m = ActionMap::standardFirstPerson();
        m.bind("aim", {"mouse1"});
        m.bind("run", {"left shift"});
        return m;
    }();
    return controls;
}

} // namespace rl
