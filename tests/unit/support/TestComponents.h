/*
 * Supplies components and types through which tests can watch the engine. Recorder writes its
 * lifecycle calls to the shared journal, in the order they arrive, and offers fields and
 * operations of many kinds for reflection. Keeper holds on to a single instance across scenes.
 */
#pragma once
// Small components that record what the engine does to them.
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/reflect/ComponentType.h"

namespace rl::test {

// Every entry appends "Name:entry" to one shared journal.
std::vector<std::string>& journal();

enum class Mood { Calm, Angry, Sleepy };
// The names are listed by hand, so a new Mood value needs an entry here as well.
RL_ENUM(Mood, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}, {"Sleepy", Mood::Sleepy}})

struct Reward {
    static constexpr const char* typeName = "Reward";
    int cash = 0;
    std::string title;
    std::vector<int> stars;
    static void reflect(TypeBuilder<Reward>& t) {
        t.field("cash", &Reward::cash).field("title", &Reward::title).field("stars", &Reward::stars);
    }
};

class Recorder : public Component {
    RL_COMPONENT(Recorder)
public:
    std::string label = "R";
    int counter = 0;
    float speed = 1.5f;
    bool flag = false;
    Mood mood = Mood::Calm;
    glm::vec3 offset{0.0f};
    Color tint;
    Ref<GameObject> buddy;
    Ref<Recorder> peer;
    std::vector<Ref<GameObject>> friends;
    std::vector<Reward> rewards;

    void Bump() { ++counter; }
    void Add(int n) { counter += n; }
    void Add(std::string text) { label += text; }
    int Twice(int n) const { return 2 * n; }
    // Never finishes by itself: it counts once, waits a second and repeats, so counter shows how
    // often it was resumed.
    Routine Count() {
        for (;;) {
            ++counter;
            co_await waitSeconds(1.0f);
        }
    }

    static void reflect(TypeBuilder<Recorder>& t);

protected:
    // The label is read at the moment of each call, so changing it midway changes the later
    // entries.
    void onCreate() override { journal().push_back(label + ":create"); }
    void onEnable() override { journal().push_back(label + ":enable"); }
    void onStart() override { journal().push_back(label + ":start"); }
    void onUpdate() override { journal().push_back(label + ":update"); }
    void onLateUpdate() override { journal().push_back(label + ":late"); }
    void onDisable() override { journal().push_back(label + ":disable"); }
    void onDestroy() override { journal().push_back(label + ":destroy"); }
};

// Kept alive; a copy arriving with a later scene destroys itself.
class Keeper : public Component {
    RL_COMPONENT(Keeper)
public:
    static inline Ref<Keeper> instance;
    int serial = 0;
    static void reflect(TypeBuilder<Keeper>& t) { t.field("serial", &Keeper::serial); }

protected:
    // The first Keeper registers itself and is kept alive. A later one finds another live
    // instance, destroys its own game object and returns early, leaving instance on the first.
    void onCreate() override {
        if (instance && instance.get() != this) {
            destroy(gameObject());
            return;
        }
        instance = this;
        world().keepAlive(gameObject());
    }
};

void registerTestComponents();

} // namespace rl::test
