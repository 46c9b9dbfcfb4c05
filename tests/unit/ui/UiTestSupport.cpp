/*
 * Logs what listeners call on the probe, with the name of the world's selected object, and
 * registers those methods by name.
 */
#include "UiTestSupport.h"

namespace rl::test {

RL_DEFINE_COMPONENT(Probe)

void Probe::Clicked() {
    calls.push_back("Clicked");
    GameObject* selected = gameObject().world()->selectedObject();
    // Empty when nothing is selected, which also clears an earlier call's name.
    selectedWhenClicked = selected ? selected->name() : "";
}

void Probe::SetLevel(float v) {
    levels.push_back(v);
    GameObject* selected = gameObject().world()->selectedObject();
    selectedAtLevel = selected ? selected->name() : "";
}

void Probe::reflect(TypeBuilder<Probe>& t) {
    t.op("Clicked", &Probe::Clicked).op("SetLevel", &Probe::SetLevel).op("Named", &Probe::Named);
}

} // namespace rl::test
