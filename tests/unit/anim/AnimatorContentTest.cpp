/*
 * Runs the animator on clips read from JSON instead of built in code. The fixture makes a content
 * folder for each test, the test writes files into it, and a scene builder or a direct catalogue
 * load reads them back through the reflected types. One test plays a loaded scene end to end; the
 * other checks the parsed values and the text of a load error. Files must be written before the
 * load that names them.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "AnimFixture.h"
#include "platform/reflect/JsonDocument.h"
#include "platform/engine/Transform.h"
#include "platform/reflect/ContentLibrary.h"
#include "platform/reflect/SceneFile.h"

namespace rl::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class AnimatorContent : public AnimatorWorld {
protected:
    void SetUp() override {
        AnimatorWorld::SetUp();
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, so TearDown has to empty it.
        root = fs::temp_directory_path() / ("ridgeline-anim-" + std::to_string(::getpid()));
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "anim");
    }
    void TearDown() override { fs::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load follows. A stream doesn't create folders: only "scenes" and "anim" exist to write into.
    void write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }
    std::string contentRoot() const { return root.string(); }
    fs::path root;
};

constexpr const char* kDoorClips = R"([
  { "name": "Open", "length": 1,
    "tracks": [ { "path": "Panel", "property": "Rotation",
                  "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [0, 90, 0] } ] },
                { "path": "Panel/Light", "property": "Active",
                  "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.5, "value": [1, 0, 0] } ] } ],
    "events": [ { "time": 1, "operation": "EventProbe.Note", "argument": "opened" } ] },
  { "name": "Rattle", "length": 0.5, "loop": true,
    "tracks": [ { "property": "Position", "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.5, "value": [0, 1, 0] } ] } ] }
])";

TEST_F(AnimatorContent, AClipLoadedFromASceneFilePlays) {
    write("anim/door.json", kDoorClips);
    write("scenes/Hall.json", R"({ "objects": [
      { "name": "Door",
        "components": [ { "type": "EventProbe" },
                        { "type": "Animator", "defaultClip": "Open", "speed": 1,
                          "transitions": [ { "trigger": "Knock", "clip": "Rattle" } ],
                          "clips": { "$include": "anim/door.json" } } ],
        "children": [ { "name": "Panel", "children": [ { "name": "Light", "active": false } ] } ] } ] })");
    const std::string contentDir = contentRoot();
    world.registerScene("Hall", [contentDir] { return std::make_unique<SceneFileBuilder>(contentDir, "scenes/Hall.json"); });
    ASSERT_TRUE(world.loadSceneNow("Hall"));

    GameObject* door = world.find("Door");
    ASSERT_NE(door, nullptr);
    auto* animator = door->getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_EQ(animator->clips.size(), 2u);
    EXPECT_EQ(animator->CurrentClip(), "Open");
    GameObject* light = door->findPath("Panel/Light"); // inactive: a global find would not see it
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->activeSelf());

    // Four steps of 0.25 reach 1.0, the end of "Open": the panel is on its last key, the light
    // passed its key at 0.5, and the event at 1 has fired.
    frames(4);
    const GameObject& panel = *door->findChild("Panel");
    EXPECT_NEAR(eulerDegreesFromQuat(panel.transform().localRotation).y, 90.0f, 1e-3f);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_THAT(door->getComponent<EventProbe>()->calls, ::testing::ElementsAre("opened"));

    animator->SetTrigger("Knock");
    // "Rattle" has no path, so it moves the door itself. One step is 0.25 of a 0.5 span, which
    // puts y halfway from 0 to 1.
    frames(1);
    EXPECT_EQ(animator->CurrentClip(), "Rattle");
    EXPECT_FLOAT_EQ(door->transform().localPosition.y, 0.5f);
}

TEST_F(AnimatorContent, ACatalogOfClipsLoadsAndBadContentNamesWhatWasExpected) {
    write("anim/door.json", kDoorClips);
    std::vector<AnimationClip> clips;
    loadContentValue(contentRoot(), "anim/door.json", valueTypeOf<std::vector<AnimationClip>>(), &clips);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_TRUE(clips[1].loop);
    EXPECT_EQ(clips[0].tracks[1].property, AnimatedProperty::Active);
    EXPECT_EQ(clips[0].events[0].argument, "opened");

    write("anim/bad.json", R"([ { "name": "Wobble", "tracks": [ { "property": "Colour" } ] } ])");
    try {
        loadContentValue(contentRoot(), "anim/bad.json", valueTypeOf<std::vector<AnimationClip>>(), &clips);
        FAIL() << "a bad property loaded";
    } catch (const ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("bad.json:1:"));
        EXPECT_THAT(e.what(), HasSubstr("Position, Rotation, Scale, Active"));
    }
}

} // namespace
} // namespace rl::test
