/*
 * Writes small JSON scenes and catalogs into a temporary content folder, builds them with
 * SceneFileBuilder and checks the objects that result or the error text. Two paths lead to the
 * builder: load() registers a factory with the World and installs the finished scene, while
 * errorOf() steps a builder by hand and turns a ContentError into a string. Files have to be
 * written before the builder runs, and paths inside the JSON, such as those of includes, are
 * relative to the content folder. The fixture creates the folder before each test and removes it
 * afterwards.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/reflect/JsonDocument.h"
#include "platform/engine/Log.h"
#include "platform/reflect/ContentLibrary.h"
#include "platform/reflect/SceneFile.h"

namespace rl::test {
namespace {

namespace fs = std::filesystem;

class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestComponents();
        DebugLog::instance().setEcho(false);
        // The process id keeps test processes that run side by side out of each other's files.
        // Tests within one process reuse the same path in turn, which works because TearDown
        // removes it.
        root = fs::temp_directory_path() / ("ridgeline-scenes-" + std::to_string(::getpid()));
        // An ofstream creates no folders, so both have to exist before write() is called.
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "catalogs");
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const std::string& relative, const std::string& text) {
        // The temporary stream is flushed and closed at the end of this statement, so a builder
        // started on the next line reads the complete text. Writing the same name again replaces
        // the old content.
        std::ofstream(root / relative) << text;
    }
    // Builds scenes/NAME.json to completion and installs it.
    void load(const std::string& name) {
        // The factory copies name because it stays with the World after this call, when the
        // caller's string may be gone.
        world.registerScene(name, [this, name] {
            return std::make_unique<SceneFileBuilder>(root.string(), "scenes/" + name + ".json", 2);
        });
        // A failed ASSERT leaves just this helper, not the test that called it, which is why the
        // tests still check the pointers they look up before using them.
        ASSERT_TRUE(world.loadSceneNow(name));
    }
    // step() returns true once the scene is complete and may throw on the way. A text that builds
    // without trouble yields "no error", which contains none of the expected fragments, so the
    // calling test fails.
    std::string errorOf(const std::string& text) {
        write("scenes/Bad.json", text);
        SceneFileBuilder b(root.string(), "scenes/Bad.json");
        try {
            while (!b.step()) {
            }
        } catch (const ContentError& e) {
            return e.what();
        }
        return "no error";
    }
    fs::path root;
    World world;
};

TEST_F(SceneFileTest, LoadsObjectsFieldsReferencesListsRecordsAndTemplates) {
    // The second record leaves out title and stars, so a record need not name all its fields.
    write("catalogs/rewards.json", R"([ { "cash": 100, "title": "First", "stars": [1, 2] }, { "cash": 250 } ])");
    // Boss refers to objects under Crowd, which stands later in the file, so references can be
    // resolved only once the objects exist. The forms differ: "/Crowd/B" starts at the scene's
    // roots, "../Crowd/A" steps up from Boss first, "Icon" names a child, and "$Row" names a
    // template.
    write("scenes/Main.json", R"({
      // comments are allowed
      "templates": [ { "name": "Row", "components": [ { "type": "Recorder", "label": "row", "buddy": "Icon" } ],
                       "children": [ { "name": "Icon" } ] } ],
      "objects": [
        { "name": "Boss", "tag": "Enemy", "layer": 13, "position": [1, 2, 3], "rotation": [0, 90, 0],
          "components": [ { "type": "Recorder", "label": "boss", "counter": 4, "speed": 2.5, "flag": true,
                            "mood": "Angry", "offset": [1, 0, -1], "tint": "#FF000080",
                            "buddy": "/Crowd/B", "peer": "../Crowd/A", "friends": ["/Crowd/A", null, "$Row"],
                            "rewards": { "$include": "catalogs/rewards.json" } } ] },
        { "name": "Crowd", "active": false, "children": [
            { "name": "A", "components": [ { "type": "Recorder", "label": "a" } ] },
            { "name": "B" },
            { "name": "C", "template": "Row", "position": [0, 5, 0] } ] }
      ] })");
    load("Main");
    GameObject* boss = world.find("Boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->tag(), "Enemy");
    EXPECT_EQ(boss->layer(), 13);
    EXPECT_FLOAT_EQ(boss->position().z, 3.0f);
    auto* r = boss->getComponent<Recorder>();
    EXPECT_EQ(r->label, "boss");
    EXPECT_EQ(r->counter, 4);
    EXPECT_FLOAT_EQ(r->speed, 2.5f);
    EXPECT_TRUE(r->flag);
    EXPECT_EQ(r->mood, Mood::Angry);
    EXPECT_FLOAT_EQ(r->offset.z, -1.0f);
    // The last two hex digits are alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(r->tint.a, 128.0f / 255.0f, 1e-6f);
    // Boss has to be a root itself; if it had a parent, crowd would be null and the next check
    // would end the test.
    GameObject* crowd = boss->parent() ? nullptr : world.roots()[1];
    ASSERT_NE(crowd, nullptr);
    EXPECT_FALSE(crowd->activeSelf());
    EXPECT_EQ(r->buddy.get(), crowd->findChild("B"));
    // The path leads to the object A, but peer is a component reference and so receives A's
    // Recorder, whereas buddy receives the object itself.
    EXPECT_EQ(r->peer.get(), crowd->findChild("A")->getComponent<Recorder>());
    ASSERT_EQ(r->friends.size(), 3u);
    // A null entry keeps its place in the list, so the size stays 3 and "$Row" remains at index 2.
    EXPECT_EQ(r->friends[1].get(), nullptr);
    ASSERT_NE(r->friends[2].get(), nullptr);
    // The reference yields the template itself, still named "Row", and not the copy that the scene
    // calls "C".
    EXPECT_EQ(r->friends[2]->name(), "Row");
    ASSERT_EQ(r->rewards.size(), 2u);
    EXPECT_EQ(r->rewards[0].title, "First");
    EXPECT_THAT(r->rewards[0].stars, ::testing::ElementsAre(1, 2));
    EXPECT_EQ(r->rewards[1].cash, 250);

    // The template copy: its own relative reference points into the copy.
    GameObject* c = crowd->findChild("C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getComponent<Recorder>()->buddy.get(), c->findChild("Icon"));
    EXPECT_FLOAT_EQ(c->transform().localPosition.y, 5.0f);

    // The template itself stays out of the scene but can be copied.
    ASSERT_EQ(world.templates().size(), 1u);
    GameObject& copy = world.instantiate(*world.templates()[0], crowd);
    EXPECT_EQ(copy.getComponent<Recorder>()->buddy.get(), copy.findChild("Icon"));
}

TEST_F(SceneFileTest, BadContentNamesFileLineColumnAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* want; // substring of the message
        const char* where;
    };
    // Fragments such as "Bad.json:3:" fix the file and line but leave the column open. Two cases
    // fix the column as well, counted from 1 at the opening quote of the unknown name: "colour"
    // follows five spaces and so stands at 3:6. The '/Ghost' case shows that a reference keeps its
    // place in the text although it is resolved later. Plain does exist, so that case fails on the
    // missing component and not on the path. A catalog that cannot be opened is reported under its
    // own name at 1:1.
    const Case cases[] = {
        {"{ \"objects\": [ { \"name\": \"A\" } ", "syntax error", "Bad.json:1:"},
        {"{ \"objects\": [\n  { \"name\": \"A\",\n    \"components\": [ { \"type\": \"Nope\" } ] } ] }",
         "unknown component type 'Nope'", "Bad.json:3:"},
        {"{ \"objects\": [\n  { \"components\": [ { \"type\": \"Recorder\",\n     \"colour\": 1 } ] } ] }",
         "Recorder has no field 'colour'", "Bad.json:3:6"},
        {"{ \"objects\": [ { \"components\": [ { \"type\": \"Recorder\",\n \"counter\": \"four\" } ] } ] }",
         "expected an integer", "Bad.json:2:"},
        {"{ \"objects\": [ { \"components\": [ { \"type\": \"Recorder\", \"mood\": \"Happy\" } ] } ] }",
         "expected a member of Mood (Calm, Angry, Sleepy)", "Bad.json:1:"},
        {"{ \"objects\": [ { \"components\": [ { \"type\": \"Recorder\",\n\n \"buddy\": \"/Ghost\" } ] } ] }",
         "the path '/Ghost' resolves to nothing", "Bad.json:3:"},
        {"{ \"objects\": [ { \"components\": [ { \"type\": \"Recorder\", \"peer\": \"/Plain\" } ] }, { \"name\": \"Plain\" } ] }",
         "has no Recorder component", "Bad.json:1:"},
        {"{ \"objects\": [ { \"nmae\": \"A\" } ] }", "an object has no member 'nmae'", "Bad.json:1:18"},
        {"{ \"objects\": [ { \"layer\": 40 } ] }", "expected a layer 0-31", "Bad.json:1:"},
        {"{ \"objects\": [ { \"components\": [ { \"type\": \"Recorder\", \"rewards\": { \"$include\": \"../x.json\" } } ] } ] }",
         "include paths stay inside the content folder", "Bad.json:1:"},
        {"{ \"objects\": [ { \"components\": [ { \"type\": \"Recorder\", \"rewards\": { \"$include\": \"catalogs/none.json\" } } ] } ] }",
         "cannot open the file", "none.json:1:1"},
        {"[1, 2]", "expected a scene", "Bad.json:1:"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same Bad.json, so nothing of the previous text is left when the
        // next one is parsed.
        const std::string message = errorOf(c.text);
        EXPECT_THAT(message, ::testing::HasSubstr(c.want)) << c.text;
        EXPECT_THAT(message, ::testing::HasSubstr(c.where)) << c.text;
    }
}

TEST_F(SceneFileTest, ErrorInIncludedCatalogNamesThatFile) {
    write("catalogs/bad.json", "[ { \"cash\": 1 },\n  { \"cash\": 2.5 } ]");
    const std::string message = errorOf(
        R"({ "objects": [ { "components": [ { "type": "Recorder", "rewards": { "$include": "catalogs/bad.json" } } ] } ] })");
    EXPECT_THAT(message, ::testing::HasSubstr("catalogs/bad.json:2:"));
    EXPECT_THAT(message, ::testing::HasSubstr("expected an integer"));
}

TEST_F(SceneFileTest, ABadSceneNeverSwitchesInHalfBuilt) {
    write("scenes/Good.json", R"({ "objects": [ { "name": "Stays" } ] })");
    // X is valid and comes before the unknown type, so the builder can have made it by the time
    // the error is found.
    write("scenes/Broken.json", R"({ "objects": [ { "name": "X" }, { "components": [ { "type": "Nope" } ] } ] })");
    load("Good");
    world.registerScene("Broken", [this] { return std::make_unique<SceneFileBuilder>(root.string(), "scenes/Broken.json", 1); });
    auto op = world.loadSceneAsync("Broken");
    // The error comes out of world.frame(), not out of loadSceneAsync(). Ten frames are an upper
    // limit; the first throw leaves the loop.
    EXPECT_THROW(
        for (int i = 0; i < 10; ++i) world.frame(1.0f / 60.0f), ContentError);
    EXPECT_EQ(world.activeSceneName(), "Good");
    EXPECT_NE(world.find("Stays"), nullptr);
    EXPECT_EQ(world.find("X"), nullptr);
    // The failed load is gone whole: later frames neither resume nor rethrow it.
    EXPECT_TRUE(op->failed);
    EXPECT_FALSE(world.loading());
    EXPECT_NO_THROW(for (int i = 0; i < 5; ++i) world.frame(1.0f / 60.0f));
    // A failed load does not count as done, so code that waits on isDone alone would wait forever;
    // it has to look at failed too.
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.activeSceneName(), "Good");
}

TEST_F(SceneFileTest, ChildrenMayComeFromIncludedFiles) {
    write("catalogs/panel.json", R"({ "name": "Panel", "components": [ { "type": "Recorder", "buddy": "../Title" } ] })");
    write("catalogs/rows.json", R"([ { "name": "Row0" }, { "name": "Row1" } ])");
    write("scenes/Split.json", R"({ "objects": [ { "name": "Canvas", "children": [
        { "name": "Title" }, { "$include": "catalogs/panel.json" }, { "$include": "catalogs/rows.json" } ] } ] })");
    load("Split");
    GameObject* canvas = world.find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // Title, Panel, Row0 and Row1: an included object becomes one child and an included array adds
    // its elements one by one, in the place of the include. That puts Row1 at index 3.
    ASSERT_EQ(canvas->childCount(), 4u);
    EXPECT_EQ(canvas->child(3)->name(), "Row1");
    // "../Title" is resolved from where Panel ends up in the scene, so an included file can refer
    // to siblings that it does not contain.
    EXPECT_EQ(canvas->findChild("Panel")->getComponent<Recorder>()->buddy.get(), canvas->findChild("Title"));
    write("catalogs/badpanel.json", "{ \"name\": \"P\",\n  \"components\": [ { \"type\": \"Recorder\", \"buddy\": \"../Nope\" } ] }");
    const std::string message =
        errorOf(R"({ "objects": [ { "name": "C", "children": [ { "$include": "catalogs/badpanel.json" } ] } ] })");
    EXPECT_THAT(message, ::testing::HasSubstr("catalogs/badpanel.json:2:"));
    EXPECT_THAT(message, ::testing::HasSubstr("'../Nope' resolves to nothing"));
}

// Build settings kept in their own file: a component list element may be an
// include of one component or of several.
TEST_F(SceneFileTest, ComponentsMayComeFromIncludedFiles) {
    write("catalogs/one.json", R"({ "type": "Recorder", "label": "from a file", "buddy": "/Other" })");
    write("catalogs/two.json", R"([ { "type": "Recorder", "counter": 7 }, { "type": "Recorder", "counter": 8 } ])");
    write("scenes/Settings.json", R"({ "objects": [ { "name": "Other" }, { "name": "Holder", "components": [
        { "type": "Recorder", "counter": 1 }, { "$include": "catalogs/one.json" }, { "$include": "catalogs/two.json" } ] } ] })");
    load("Settings");
    GameObject* holder = world.find("Holder");
    ASSERT_NE(holder, nullptr);
    // Holder has no children, so the four are its own: one written in place, one from one.json and
    // two from two.json. The checks by index below rely on the order of the list being kept across
    // the includes.
    std::vector<Recorder*> recorders = holder->getComponentsInChildren<Recorder>();
    ASSERT_EQ(recorders.size(), 4u);
    EXPECT_EQ(recorders[0]->counter, 1);
    EXPECT_EQ(recorders[1]->label, "from a file");
    EXPECT_EQ(recorders[1]->buddy.get(), world.find("Other"));
    EXPECT_EQ(recorders[2]->counter, 7);
    EXPECT_EQ(recorders[3]->counter, 8);

    // As with children, an error inside an included list is reported at its own line: the first
    // component is valid, the second has text for an integer.
    write("catalogs/bad_components.json", "[ { \"type\": \"Recorder\" },\n  { \"type\": \"Recorder\", \"counter\": \"x\" } ]");
    const std::string message =
        errorOf(R"({ "objects": [ { "name": "C", "components": [ { "$include": "catalogs/bad_components.json" } ] } ] })");
    EXPECT_THAT(message, ::testing::HasSubstr("catalogs/bad_components.json:2:"));
    EXPECT_THAT(message, ::testing::HasSubstr("expected an integer"));
}

TEST_F(SceneFileTest, ContentFolderScenesRegisterByFileName) {
    write("scenes/Alpha.json", R"({ "objects": [] })");
    write("scenes/Beta.json", R"({ "objects": [] })");
    write("scenes/notes.txt", "ignored");
    // The result is the number of scenes registered; notes.txt is not a scene file and does not
    // count.
    EXPECT_EQ(registerContentScenes(world, root.string()), 2);
    EXPECT_TRUE(world.hasScene("Alpha"));
    EXPECT_TRUE(world.hasScene("Beta"));
}

// A scene used to build in one step and switch in before a loading bar saw
// anything; now it comes in slices, and the load's progress climbs.
TEST_F(SceneFileTest, AFileSceneBuildsInSlicesSoALoadShowsProgress) {
    std::string objects;
    for (int i = 0; i < 60; ++i) {
        // The separator goes before each object except the first, as JSON allows no trailing
        // comma. The loop gives 60 roots with two children each, 180 objects to spread over the
        // slices.
        objects += std::string(i ? ", " : "") + R"({ "name": "Row", "children": [ { "name": "A" }, { "name": "B" } ] })";
    }
    write("scenes/Many.json", R"({ "objects": [ )" + objects + " ] }");
    world.registerScene("Many", [this] { return std::make_unique<SceneFileBuilder>(root.string(), "scenes/Many.json"); });
    auto op = world.loadSceneAsync("Many");
    std::vector<float> seen;
    // The limit of 100 frames turns a load that never finishes into a failed check below and not a
    // hang.
    while (!op->isDone && seen.size() < 100) {
        // Progress is read before the frame runs, so the value after the final frame is not
        // recorded and the last sample still belongs to an unfinished load.
        seen.push_back(op->progress);
        world.frame(1.0f / 60.0f);
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_EQ(world.activeSceneName(), "Many");
    EXPECT_EQ(world.roots().size(), 60u);
    std::vector<float> between;
    for (float p : seen) {
        // Zero means that no building has shown yet, and 0.9 is the ceiling until the scene
        // switches in; just the values between them prove that the build was spread over frames.
        if (p > 0.0f && p < 0.9f) between.push_back(p);
    }
    // With n slices, at least n - 1 samples have to fall strictly between the two ends; a build
    // done in one step would leave none.
    EXPECT_GE(between.size(), static_cast<std::size_t>(SceneFileBuilder::slices - 1));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LE(seen.back(), 0.9f);
}

} // namespace
} // namespace rl::test
