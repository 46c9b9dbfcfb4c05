// The start-up loading panel: its wait on the scaled clock and the shared
// loading routine's bar and label.
#include <algorithm>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "audio/AudioClipFiles.h"
#include "menu/Loading.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SoundManager.h"
#include "menu/SceneLoadingRoutine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ridgeline::test {
namespace {

// Tests the loading display from its arithmetic up to a whole scene change. The first test checks
// the two functions that turn progress into a bar fill and a label. GradualBuilder then provides a
// menu scene that takes many steps to build, and LoadingTest puts a Loading panel in front of it.
// Those tests follow the panel from its wait on game time, through the moving bar, to the moment
// the new scene destroys it. The last ones cover a menu that does not exist and the music started
// on the first frame.
TEST(SceneLoadingRoutine, BarIsProgressOverNineTenthsAndLabelIsOneLessThanItsPercent) {
    struct Case {
        float progress;
        float fill;
        const char* label;
    };
    // For 0.45 the fill is 0.45 / 0.9 = 0.5, which is 50 percent and reads 49. The fill is held
    // between 0 and 1, so -0.2 gives 0 and 1.0 gives 1, and the label does not go below 0.
    const Case cases[] = {
        {-0.2f, 0.0f, "0 %"}, {0.0f, 0.0f, "0 %"},   {0.009f, 0.01f, "0 %"}, {0.018f, 0.02f, "1 %"},
        {0.45f, 0.5f, "49 %"}, {0.9f, 1.0f, "99 %"}, {1.0f, 1.0f, "99 %"},
    };
    for (const Case& c : cases) {
        const float fill = loadingBarFill(c.progress);
        EXPECT_NEAR(fill, c.fill, 1e-6f) << c.progress;
        EXPECT_EQ(loadingPercentLabel(fill), c.label) << c.progress;
    }
}

// Builds a one-object scene over `steps` frames, and reports all its work done
// one frame before it hands the scene over, so the bar can be seen full.
class GradualBuilder final : public rl::SceneBuilder {
public:
    // The count must be above zero, because progress() divides by it.
    explicit GradualBuilder(int steps) : steps_(steps) {}
    // The call that does the last piece of work still returns false. With 250 steps, call 250
    // brings progress to 1.0 and call 251 reports the end.
    bool step() override {
        if (done_ >= steps_) return true;
        ++done_;
        return false;
    }
    // Both counts are converted first; dividing them as integers would give 0 until the very last
    // step.
    float progress() const override { return static_cast<float>(done_) / static_cast<float>(steps_); }
    std::vector<std::unique_ptr<rl::GameObject>> takeRoots() override {
        std::vector<std::unique_ptr<rl::GameObject>> roots;
        roots.push_back(std::make_unique<rl::GameObject>("Arrived"));
        return roots;
    }

private:
    int steps_;
    int done_ = 0;
};

class LoadingTest : public MenuTest {
protected:
    void gradualMenu() {
        // This only registers a factory, so each load gets a new builder that starts from zero.
        // Its 250 steps are 0.4 percent each, fine enough for the label to climb gradually.
        world.registerScene(Loading::kMenuScene, [] { return std::make_unique<GradualBuilder>(250); });
    }
    void startup(float waitForSecond) {
        canvasScene("Startup", R"({ "name": "Panel", "components": [ { "type": "RectTransform" },
            { "type": "Loading", "waitForSecond": )" + std::to_string(waitForSecond) + R"(,
              "loadingTopImage": "Bar", "loadingScreenProgress": "Label" } ],
          "children": [
            { "name": "Bar", "components": [ { "type": "RectTransform" },
                { "type": "Image", "fillMethod": "Horizontal", "fillAmount": 0.5 } ] },
            { "name": "Label", "components": [ { "type": "RectTransform" }, { "type": "Text", "text": "" } ] } ] })");
        load("Startup");
        bar = &component<rl::ui::Image>("Canvas/Panel/Bar");
        label = &component<rl::ui::Text>("Canvas/Panel/Label");
    }
    // These become empty when the scene that owns the panel is destroyed, which is how the label
    // test knows that the switch has happened.
    rl::Ref<rl::ui::Image> bar;
    rl::Ref<rl::ui::Text> label;
};

TEST_F(LoadingTest, MenuStartsLoadingTwoSecondsOfGameTimeAfterThePanelStartsAndNotWhileTimeIsFrozen) {
    gradualMenu();
    startup(2.0f);
    // Frozen before the first frame, so none of the forty frames adds to the panel's wait.
    world.setTimeScale(0.0f);
    frames(40); // twenty seconds behind a consent screen
    EXPECT_FALSE(world.loading());
    EXPECT_EQ(label->text, "") << "the bar and label are untouched until the load starts";

    world.setTimeScale(1.0f);
    const double startedAt = world.time().time;
    while (!world.loading() && world.time().time < startedAt + 10.0) frames();
    ASSERT_TRUE(world.loading());
    // Four half-second frames make exactly two seconds. Any time counted during the freeze would
    // make this shorter.
    EXPECT_DOUBLE_EQ(world.time().time - startedAt, 2.0);
}

TEST_F(LoadingTest, LabelRunsFromZeroToNinetyNineWithTheBarAndTheMenuReplacesThePanel) {
    gradualMenu();
    startup(0.0f);
    std::vector<int> shown;
    while (label) {
        frames();
        // Asked again because the frame just run may have replaced the scene and destroyed the
        // label, which is read next.
        if (!label) break;
        const std::string text = label->text;
        if (text.empty() && shown.empty()) continue; // the delay routine hands over on a later frame
        ASSERT_EQ(text.substr(text.size() - 2), " %") << text;
        // The conversion stops at the space, so "49 %" gives 49.
        const int n = std::stoi(text);
        // The bar leads the label by one point (truncated percent of the fill, minus one).
        EXPECT_EQ(n, std::max(static_cast<int>(bar->fillAmount * 100.0f) - 1, 0)) << text;
        if (!shown.empty()) {
            EXPECT_GE(n, shown.back());
        }
        shown.push_back(n);
        // Limits the loop, which would otherwise run on for ever if the panel were never replaced.
        ASSERT_LT(shown.size(), 1000u) << "the load never finished";
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 99) << "the bar is full just before the switch";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 100), 0);
    EXPECT_EQ(world.activeSceneName(), Loading::kMenuScene);
    EXPECT_NE(world.find("Arrived"), nullptr);
}

TEST_F(LoadingTest, ALoadThatCanNeverFinishEndsTheRoutineAndLeavesTheLabelAlone) {
    startup(0.0f); // no menu scene in this content
    frames(3);
    // Exactly one message, so the failed load is not tried again on the following frames.
    EXPECT_EQ(rl::DebugLog::instance().countContaining("no scene named 'Menu'"), 1u);
    EXPECT_EQ(world.routines().size(), 0u) << "nothing keeps waiting on the failed load";
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(world.activeSceneName(), "Startup");
}

TEST_F(LoadingTest, FirstFrameStartsTheMenuMusicThroughTheAudioObject) {
    // The order of the members matters: the device and the sound manager are built on the mixer,
    // so it has to be created first and destroyed last.
    struct NullKit {
        rl::Mixer mixer;
        rl::NullAudioDevice device{mixer};
        rl::SoundManager kit{mixer, device};
    };
    auto sound = std::make_shared<NullKit>();
    soundKit = sound;
    rl::SoundManager& kit = sound->kit;
    // Added before the scene loads so that the name in the scene can be found. Two seconds of
    // samples outlast the single half-second frame, so the music is still playing when it is
    // checked.
    rl::ClipLibrary::shared().add("test_menu_theme",
                                  rl::makeClip(std::vector<float>(rl::kSampleRate * 2, 0.25f), 1));
    scene("Startup", R"({ "objects": [
        { "name": "Audio", "components": [ { "type": "AudioClipFiles", "backgroundMusicAudioClip": "test_menu_theme",
                                             "storyMusicAudioClip": [] } ] },
        { "name": "Panel", "components": [ { "type": "Loading", "waitForSecond": 2 } ] } ] })");
    load("Startup");
    // One frame is well short of the panel's two-second wait, so the music is seen before any
    // scene load begins.
    frames();
    ASSERT_TRUE(AudioClipFiles::instance);
    const auto music = kit.audio(AudioClipFiles::instance->bankgroundMusicFileId);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 1.0f) << "audible, not the silent registration";
    EXPECT_EQ(music->clip(), rl::ClipLibrary::shared().find("test_menu_theme"));
}

} // namespace
} // namespace ridgeline::test
