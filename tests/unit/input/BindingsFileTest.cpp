// The player's bindings file over the defaults: what it replaces, keeps and
// adds, and wrong files named by file, line and column with the defaults kept.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/engine/Input.h"
#include "platform/input/BindingsFile.h"
#include "platform/reflect/JsonDocument.h"

namespace rl {
namespace {

// One entry for each outcome of a merge: fire is replaced by the files below, reload is left out
// of them, and moveX is an axis to rebind.
ActionMap defaults() {
    ActionMap m;
    m.bind("fire", {"mouse0", "pad_rt"});
    m.bind("reload", {"r"});
    m.bindAxis("moveX", "a", "d", "pad_leftx");
    return m;
}

// Uses a new Input on each call, so a key pressed for one check cannot hold an action in the next.
bool holds(const ActionMap& map, const char* input, const char* action) {
    Input in;
    in.pressKey(input);
    return map.held(in, action);
}

TEST(BindingsFileTest, AnActionInTheFileReplacesItsDefaultsOthersKeepTheirsAndNewOnesAreAdded) {
    const ActionMap map = parseBindings(R"({
        // comments are allowed
        "actions": { "fire": ["F", "pad_a"], "zoomIn": ["="] },
        "axes": { "moveX": { "negative": "left", "positive": "right" } }
    })", "controls.json", defaults());
    EXPECT_TRUE(holds(map, "f", "fire")) << "names are read in lower case";
    EXPECT_TRUE(holds(map, "pad_a", "fire"));
    EXPECT_FALSE(holds(map, "mouse0", "fire")) << "the file's list replaces the default one";
    EXPECT_TRUE(holds(map, "r", "reload")) << "left out: the default stays";
    EXPECT_TRUE(map.has("zoomIn"));
    EXPECT_TRUE(holds(map, "=", "zoomIn"));
    Input in;
    in.pressKey("right");
    EXPECT_EQ(map.axis(in, "moveX"), 1.0f);
    // Released first, or the axis would still read 1 from the right key and hide what d does.
    in.releaseKey("right");
    in.pressKey("d");
    EXPECT_EQ(map.axis(in, "moveX"), 0.0f) << "the axis was rebound";
}

TEST(BindingsFileTest, AWrongFileNamesFileLineAndColumn) {
    struct Case {
        const char* text;
        const char* where; // FILE:LINE:COLUMN prefix of the message
        const char* says;
    };
    // A prefix that stops after the line leaves the column open. Misspelt names such as actoins
    // must be reported, since skipping them would silently leave the player with the defaults.
    const Case cases[] = {
        {"{ \"actions\": { \"fire\": [\"mouse0\",, ] } }", "controls.json:1:", "syntax"},
        {"[1, 2]", "controls.json:1:1", "expected an object"},
        {"{\n  \"actoins\": {} }", "controls.json:2:", "no section \"actoins\""},
        {"{ \"actions\": {\n \"fire\": \"mouse0\" } }", "controls.json:2:", "must be a list"},
        {"{ \"actions\": { \"fire\": [\"mouse0\", 3] } }", "controls.json:1:", "expected an input name"},
        {"{ \"actions\": { \"fire\": [\"\"] } }", "controls.json:1:", "expected an input name"},
        {"{ \"axes\": { \"moveX\": { \"negatve\": \"a\" } } }", "controls.json:1:", "no field \"negatve\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // The result is dropped because only the throw matters; the failure after it is
            // reached when the text was accepted.
            parseBindings(c.text, "controls.json", defaults());
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            const std::string message = e.what();
            // rfind from position 0 can match only at the very start, so this asks whether the
            // message begins with the place.
            EXPECT_EQ(message.rfind(c.where, 0), 0u) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

TEST(BindingsFileTest, AMissingOrWrongFileLeavesTheDefaultsInUse) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time from sharing a file. Nothing has
    // been written yet, so the first read finds it missing.
    const fs::path file = fs::temp_directory_path() / ("ridgeline-controls-" + std::to_string(::getpid()) + ".json");
    std::string problem;
    ActionMap map = readBindingsOrDefaults(file.string(), defaults(), problem);
    EXPECT_NE(problem.find(file.filename().string()), std::string::npos) << problem;
    EXPECT_TRUE(holds(map, "mouse0", "fire"));

    std::ofstream(file) << "{ \"actions\": { \"fire\": [\"k\"] }\n  \"axes\": {} }";
    map = readBindingsOrDefaults(file.string(), defaults(), problem);
    EXPECT_NE(problem.find(":2:"), std::string::npos) << problem;
    EXPECT_TRUE(holds(map, "mouse0", "fire")) << "nothing of a wrong file is used";
    EXPECT_FALSE(holds(map, "k", "fire"));

    std::ofstream(file) << "{ \"actions\": { \"fire\": [\"k\"] } }";
    map = readBindingsOrDefaults(file.string(), defaults(), problem);
    // The variable still held the last error, so a good read has to clear it.
    EXPECT_EQ(problem, "");
    EXPECT_TRUE(holds(map, "k", "fire"));
    fs::remove(file);
}

} // namespace
} // namespace rl
