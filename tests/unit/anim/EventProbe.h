#pragma once
// A component whose registered operations record their calls, so tests can
// see what animation events reached the object.
#include <string>
#include <vector>

#include "platform/reflect/ComponentType.h"

namespace rl::test {

class EventProbe : public Component {
    RL_COMPONENT(EventProbe)
public:
    std::vector<std::string> calls;

    void Hit() { calls.push_back("hit"); }
    void Note(const std::string& text) { calls.push_back(text); }

    static void reflect(TypeBuilder<EventProbe>& t) { t.op("Hit", &EventProbe::Hit).op("Note", &EventProbe::Note); }
};

} // namespace rl::test
