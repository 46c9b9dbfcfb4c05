#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/audio/ClipLibrary.h"
#include "platform/engine/Log.h"

namespace rl {
namespace {

ClipPtr tinyClip() { return makeClip(std::vector<float>(64, 0.1f), 1); }

TEST(ClipLibrary, GeneratesAClipOnItsFirstLookupOnly) {
    ClipLibrary library;
    int made = 0;
    library.addGenerated("beep", [&made] {
        ++made;
        return tinyClip();
    });
    EXPECT_TRUE(library.contains("beep"));
    EXPECT_FALSE(library.isBuilt("beep"));
    EXPECT_EQ(made, 0) << "nothing is built before it is asked for";
    const ClipPtr first = library.find("beep");
    const ClipPtr second = library.find("beep");
    EXPECT_EQ(made, 1);
    // The same object, not merely an equal clip: the library keeps what it built and shares it.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(library.isBuilt("beep"));
}

TEST(ClipLibrary, AddReplacesAndUnknownNamesFindNothing) {
    DebugLog::instance().setEcho(false);
    ClipLibrary library;
    library.addGenerated("x", [] { return tinyClip(); });
    const ClipPtr given = tinyClip();
    // Replaces an entry whose maker has not run yet; the lookup must return this clip and not the
    // generated one.
    library.add("x", given);
    EXPECT_EQ(library.find("x"), given);
    EXPECT_EQ(library.find(""), nullptr);
    EXPECT_EQ(library.find("missing"), nullptr);
    EXPECT_EQ(DebugLog::instance().last(), "audio: no clip named 'missing'");
}

// Slow clips looked up without waiting: stand-ins at once, made one at a time
// in the order asked for, and the same objects as a waiting lookup returns.
TEST(ClipLibrary, SlowClipsArriveOneAtATimeInTheOrderAskedFor) {
    ClipLibrary library;
    std::mutex mutex;
    std::vector<std::string> made;
    std::atomic<int> inFlight{0}, mostInFlight{0};
    // Returns a maker for one clip. The name is captured by value because the library keeps the
    // maker after this call has returned; the counters and the list are captured by reference and
    // must outlive every build.
    auto maker = [&](std::string name) {
        return [&, name] {
            const int now = ++inFlight;
            // Records the highest number of makers seen running together. The short sleep that
            // follows widens the window in which a second one would overlap.
            mostInFlight = std::max(mostInFlight.load(), now);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            {
                // A maker may run on another thread while the test reads the list, so both sides
                // take the lock.
                std::lock_guard lock(mutex);
                made.push_back(name);
            }
            --inFlight;
            return makeClip(std::vector<float>(8, 0.5f), 2);
        };
    };
    for (const char* name : {"a", "b", "c", "d"}) library.addGenerated(name, maker(name), true);
    library.addGenerated("click", [] { return tinyClip(); });

    // Asks for c before a, the reverse of the order they were registered in, so the order of
    // making shows which of the two the library follows.
    const ClipPtr c = library.findArriving("c");
    const ClipPtr a = library.findArriving("a");
    ASSERT_TRUE(c && a);
    EXPECT_FALSE(c->ready());
    EXPECT_EQ(c->frameCount(), 0u);
    EXPECT_FALSE(library.isBuilt("c"));
    EXPECT_EQ(library.findArriving("c"), c) << "one stand-in per clip";
    EXPECT_TRUE(library.findArriving("click")->ready()) << "a quick clip is made at once";
    {
        std::lock_guard lock(mutex);
        EXPECT_TRUE(made.empty()) << "nothing is made before the builds advance";
    }

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Builds move on only through repeated advanceBuilds calls, so the loop keeps calling it while
    // it waits. The time limit makes a stuck build fail the assertion below instead of hanging.
    while (!(a->ready() && c->ready()) && std::chrono::steady_clock::now() < giveUp) {
        library.advanceBuilds();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(a->ready() && c->ready());
    EXPECT_EQ(made, (std::vector<std::string>{"c", "a"})) << "the clip asked for first is made first; b, d never asked";
    EXPECT_EQ(mostInFlight.load(), 1);
    EXPECT_EQ(c->frameCount(), 4u);
    EXPECT_EQ(library.find("c"), c);
    EXPECT_TRUE(library.isBuilt("a"));

    // A waiting lookup takes over: of a build under way, and of one never started.
    const ClipPtr b = library.findArriving("b");
    // May set the build of b going, so the lookup below has to wait for that build rather than
    // start a second one.
    library.advanceBuilds();
    EXPECT_EQ(library.find("b"), b);
    EXPECT_TRUE(b->ready());
    const ClipPtr d = library.find("d");
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->ready());
    library.advanceBuilds();
    library.finishBuilds();
    // One entry each for a, b, c and d. A lookup that took over without cancelling the queued
    // build would add a fifth.
    EXPECT_EQ(made.size(), 4u) << "nothing made twice";
}

TEST(ClipLibrary, TheSharedLibraryNamesEverySynthClip) {
    ClipLibrary& shared = ClipLibrary::shared();
    for (const char* name : {"ui_click", "gunshot_pistol", "gunshot_rifle", "gunshot_sniper_rifle", "gunshot_shotgun",
                             "gunshot_submachine_gun", "reload", "explosion", "impact_flesh", "impact_metal",
                             "footstep_0", "footstep_3", "heartbeat", "music_menu", "music_campaign", "music_sniper",
                             "music_zombie"}) {
        // Asking whether a name is known does not build its clip, so this goes through all the
        // names without synthesising them; only ui_click is made below.
        EXPECT_TRUE(shared.contains(name)) << name;
    }
    const ClipPtr click = shared.find("ui_click");
    ASSERT_TRUE(click);
    EXPECT_GT(click->frameCount(), 0u);
    EXPECT_EQ(click->sampleRate(), kSampleRate);
}

} // namespace
} // namespace rl
