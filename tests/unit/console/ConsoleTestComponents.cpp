/*
 * Supplies Probe's reflected names and per-frame work, and registers the test component types so
 * that console lines can name them.
 */
#include "ConsoleTestComponents.h"

namespace rl::test {

void Probe::reflect(TypeBuilder<Probe>& t) {
    t.field("ticks", &Probe::ticks)
        .field("keyPresses", &Probe::keyPresses)
        .op("Scale", &Probe::Scale)
        .op("Not", &Probe::Not)
        .op("Echo", &Probe::Echo)
        .op("Flip", &Probe::Flip)
        .op("Next", &Probe::Next)
        .op("Opaque", &Probe::Opaque)
        .op("Parent", &Probe::Parent)
        .op("Mix", &Probe::Mix)
        .op("Tick", &Probe::Tick);
}

void Probe::onUpdate() {
    if (world().input().keyDown("space")) ++keyPresses;
    // The default of -1 matches no frame, and testing for equality limits the spawn to the single
    // frame chosen.
    if (static_cast<long long>(world().time().frameCount) == spawnAtFrame) world().createObject("Spawned");
}

RL_DEFINE_COMPONENT(Probe)
RL_DEFINE_COMPONENT(LoudRecorder)

void registerConsoleTestComponents() {
    registerTestComponents();
    Probe::staticType();
    LoudRecorder::staticType();
}

} // namespace rl::test
