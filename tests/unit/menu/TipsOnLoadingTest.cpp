// Tips on a loading panel: a random tip at once and every five seconds of
// game time, drawn from the game's seeded random source.
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menu/TipsOnLoading.h"
#include "platform/engine/Random.h"
#include "platform/ui/Text.h"

namespace ridgeline::test {
namespace {

// The label starts empty, so any text a test sees in it was put there by the component.
class TipsOnLoadingTest : public MenuTest {
protected:
    void tips(const std::vector<std::string>& list) {
        std::string json;
        // Tips go into the JSON unescaped, so they must hold no quote or backslash. An empty list
        // leaves the array empty.
        for (const std::string& tip : list) json += (json.empty() ? "\"" : ", \"") + tip + "\"";
        canvasScene("Startup", R"({ "name": "Tips", "components": [ { "type": "RectTransform" },
            { "type": "TipsOnLoading", "_tip": "Tip", "Tips": [ )" + json + R"( ] } ],
          "children": [ { "name": "Tip", "components": [ { "type": "RectTransform" }, { "type": "Text", "text": "" } ] } ] })");
        load("Startup");
        tip = &component<rl::ui::Text>("Canvas/Tips/Tip");
    }
    rl::Ref<rl::ui::Text> tip;
};

TEST_F(TipsOnLoadingTest, ARandomTipShowsAtOnceAndChangesEveryFiveSecondsOfGameTime) {
    const std::vector<std::string> list{"zero", "one", "two", "three", "four", "five", "six"};
    tips(list);
    rl::Random::global().seed(42);
    // A second generator with the same seed foretells each draw. This holds only while nothing
    // else draws from the global source during the test.
    rl::Random same(42);

    world.setTimeScale(0.0f);
    frames();
    std::string expected = list[same.range(0, 7)];
    EXPECT_EQ(tip->text, expected) << "the first tip replaces the opening text on the first timer pass";
    frames(30);
    EXPECT_EQ(tip->text, expected) << "frozen time shows the same tip";

    world.setTimeScale(1.0f);
    for (int change = 0; change < 6; ++change) {
        // Ten frames make the five seconds, so nine must still show the old tip and the next one
        // changes it.
        frames(9); // 4.5 s
        EXPECT_EQ(tip->text, expected) << "change " << change;
        frames();
        // The seven tips have indexes 0 to 6, so 7 must be an exclusive bound. Both generators
        // have to draw over the same range to stay in step.
        expected = list[same.range(0, 7)];
        EXPECT_EQ(tip->text, expected) << "change " << change;
    }
}

TEST_F(TipsOnLoadingTest, AnEmptyListKeepsTheOpeningText) {
    tips({});
    frames(30);
    EXPECT_EQ(tip->text, TipsOnLoading::kFirstText);
    EXPECT_EQ(tip->text, "One of the most rewarding parts of playing games.");
}

} // namespace
} // namespace ridgeline::test
