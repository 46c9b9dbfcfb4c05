#include <gtest/gtest.h>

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
    EXPECT_EQ(first, second);
    EXPECT_TRUE(library.isBuilt("beep"));
}

TEST(ClipLibrary, AddReplacesAndUnknownNamesFindNothing) {
    DebugLog::instance().setEcho(false);
    ClipLibrary library;
    library.addGenerated("x", [] { return tinyClip(); });
    const ClipPtr given = tinyClip();
    library.add("x", given);
    EXPECT_EQ(library.find("x"), given);
    EXPECT_EQ(library.find(""), nullptr);
    EXPECT_EQ(library.find("missing"), nullptr);
    EXPECT_EQ(DebugLog::instance().last(), "audio: no clip named 'missing'");
}

TEST(ClipLibrary, TheSharedLibraryNamesEverySynthClip) {
    ClipLibrary& shared = ClipLibrary::shared();
    for (const char* name : {"ui_click", "gunshot_pistol", "gunshot_rifle", "gunshot_sniper_rifle", "gunshot_shotgun",
                             "gunshot_submachine_gun", "reload", "explosion", "impact_flesh", "impact_metal",
                             "footstep_0", "footstep_3", "heartbeat", "music_menu", "music_campaign", "music_sniper",
                             "music_zombie"}) {
        EXPECT_TRUE(shared.contains(name)) << name;
    }
    const ClipPtr click = shared.find("ui_click");
    ASSERT_TRUE(click);
    EXPECT_GT(click->frameCount(), 0u);
    EXPECT_EQ(click->sampleRate(), kSampleRate);
}

} // namespace
} // namespace rl
