#pragma once
// Components the console tests drive: operations of every value kind, a key
// and frame watcher, and a Recorder subtype.
#include "TestComponents.h"

namespace rl::test {

class Probe : public Component {
    RL_COMPONENT(Probe)
public:
    int ticks = 0;
    int keyPresses = 0;
    // Creates a root object named "Spawned" in the update of that frame.
    long long spawnAtFrame = -1;

    float Scale(float x) const { return 2.0f * x; }
    bool Not(bool b) const { return !b; }
    std::string Echo(std::string s) const { return "<" + s + ">"; }
    glm::vec3 Flip(glm::vec3 v) const { return -v; }
    Mood Next(Mood m) const { return static_cast<Mood>((static_cast<int>(m) + 1) % 3); }
    Color Opaque(Color c) const {
        c.a = 1.0f;
        return c;
    }
    Ref<GameObject> Parent(Ref<GameObject> o) const { return o ? Ref<GameObject>(o->parent()) : Ref<GameObject>(); }
    float Mix(int a, float b) const { return static_cast<float>(a) + b; }
    Routine Tick(int step) {
        for (;;) {
            ticks += step;
            co_await waitSeconds(1.0f);
        }
    }

    static void reflect(TypeBuilder<Probe>& t);

protected:
    void onUpdate() override;
};

// Found by "@Recorder" too: the console matches registered types by instance.
class LoudRecorder : public Recorder {
    RL_COMPONENT(LoudRecorder)
public:
    float volume = 11.0f;
    static void reflect(TypeBuilder<LoudRecorder>& t) { t.field("volume", &LoudRecorder::volume); }
};

void registerConsoleTestComponents();

} // namespace rl::test
