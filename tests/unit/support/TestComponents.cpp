/*
 * Lists the test components' fields and operations for reflection, and holds the journal they
 * share.
 */
#include "TestComponents.h"

namespace rl::test {

// Built on first use and shared by the whole process, so entries from earlier tests stay until
// someone clears them.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// Add is overloaded, so each cast picks the member function to register under the shared name.
void Recorder::reflect(TypeBuilder<Recorder>& t) {
    t.field("label", &Recorder::label)
        .field("counter", &Recorder::counter)
        .field("speed", &Recorder::speed)
        .field("flag", &Recorder::flag)
        .field("mood", &Recorder::mood)
        .field("offset", &Recorder::offset)
        .field("tint", &Recorder::tint)
        .field("buddy", &Recorder::buddy)
        .field("peer", &Recorder::peer)
        .field("friends", &Recorder::friends)
        .field("rewards", &Recorder::rewards)
        .op("Bump", &Recorder::Bump)
        .op("Add", static_cast<void (Recorder::*)(int)>(&Recorder::Add))
        .op("Add", static_cast<void (Recorder::*)(std::string)>(&Recorder::Add))
        .op("Twice", &Recorder::Twice)
        .op("Count", &Recorder::Count);
}

RL_DEFINE_COMPONENT(Recorder)
RL_DEFINE_COMPONENT(Keeper)

void registerTestComponents() {
    Recorder::staticType();
    Keeper::staticType();
}

} // namespace rl::test
