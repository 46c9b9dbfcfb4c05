#include "ConsoleFixture.h"

namespace rl::test {
namespace {

using RegistryTest = ConsoleTest;

TEST_F(RegistryTest, CommandsOfLaterModulesSayWhoWillServeThem) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The arguments are plausible ones for each command, yet the answer depends only on the name:
    // it says which module will register it.
    const Case cases[] = {
        {"click /Canvas/Play", "test: `click` is not available yet: the UI toolkit has not registered it"},
        {"text Title", "test: `text` is not available yet: the UI toolkit has not registered it"},
        {"slide Volume 0.5", "test: `slide` is not available yet: the UI toolkit has not registered it"},
        {"type Name Ann", "test: `type` is not available yet: the UI toolkit has not registered it"},
        {"aim enemy", "test: `aim` is not available yet: the shooter kit has not registered it"},
        {"fire 3", "test: `fire` is not available yet: the shooter kit has not registered it"},
        {"enemies", "test: `enemies` is not available yet: the shooter kit has not registered it"},
        {"bot.clear within 60", "test: `bot.clear` is not available yet: the shooter kit has not registered it"},
        {"audio.volume music", "test: `audio.volume` is not available yet: the sound kit has not registered it"},
        {"audio.playing ui", "test: `audio.playing` is not available yet: the sound kit has not registered it"},
        {"ads.first.set fill banner on", "test: `ads.first.set` is not available yet: the first ad network's SDK has not registered it"},
        {"ads.first.earn", "test: `ads.first.earn` is not available yet: the first ad network's SDK has not registered it"},
        {"ads.second.finish skipped", "test: `ads.second.finish` is not available yet: the second ad network's SDK has not registered it"},
        {"app.background", "test: `app.background` is not available yet: the app has not registered it"},
        {"clock.shift 25", "test: `clock.shift` is not available yet: the app has not registered it"},
    };
    for (const Case& c : cases) EXPECT_EQ(fails(c.line), c.error);
    for (const char* name : {"ads.first.showing", "ads.first.visible", "ads.first.shown", "ads.first.close",
                             "ads.second.set", "ads.second.showing", "ads.second.shown", "app.foreground"}) {
        EXPECT_NE(fails(name).find("is not available yet"), std::string::npos) << name;
    }
}

TEST_F(RegistryTest, ARegistrationReplacesTheStandIn) {
    // What the UI toolkit would do from its own folder.
    const Command standIn = *CommandTable::shared().find("click");
    CommandTable::shared().add("click", "click PATH", [](CommandContext& ctx, const Tokens& args) {
        // The least and the most arguments allowed, here exactly one. It comes before any effect,
        // so a bare "click" ends in the usage text without selecting anything or advancing a
        // frame.
        ctx.requireArgs(args, 1, 1);
        ctx.world().setSelectedObject(&ctx.object(args[0]));
        ctx.advanceFrames(1);
        return Reply::output();
    });
    const LineResult clicked = console.runLine("click Gun", "test");
    const LineResult usage = console.runLine("click", "test");
    Console another(host);
    const LineResult fromAnother = another.runLine("click Gun", "test");
    CommandTable::shared().add("click", standIn);

    EXPECT_TRUE(clicked.ok) << clicked.text;
    EXPECT_EQ(host.world().selectedObject(), gun);
    EXPECT_EQ(usage.text, "test: usage: click PATH (given 0 arguments)");
    EXPECT_TRUE(fromAnother.ok) << "every console serves the shared table";
    // Two of the three runs got as far as advanceFrames(1); the one that failed on its usage added
    // nothing.
    EXPECT_EQ(host.frames, 2);
}

TEST_F(RegistryTest, AConsoleOwnCommandTakesPrecedenceAndCanQueryOthers) {
    console.addCommand("enemies", [](CommandContext& ctx, const Tokens& args) {
        const Reply children = ctx.run({{"children"}, {"/Level/Enemies"}});
        // Checked after the nested run on purpose: if ctx.run left the inner command as the
        // current one, "enemies 1" would report the usage of `children`.
        ctx.requireArgs(args, 0, 0);
        return Reply::output("counted " + children.text);
    }, "enemies");
    EXPECT_EQ(out("enemies"), "counted 2");
    EXPECT_EQ(out("expect enemies == \"counted 2\""), "passed: counted 2");
    EXPECT_EQ(fails("enemies 1"), "test: usage: enemies (given 1 argument)") << "the outer command's usage, after the nested one ran";
    Console plain(host);
    EXPECT_NE(plain.runLine("enemies").text.find("not available yet"), std::string::npos);
}

TEST_F(RegistryTest, HandlerExceptionsBecomeErrorsOfTheLine) {
    // The return type has to be spelled out: a body that only throws would otherwise be deduced as
    // void.
    console.addCommand("explode", [](CommandContext&, const Tokens&) -> Reply { throw std::runtime_error("boom"); });
    EXPECT_EQ(fails("explode"), "test: explode failed: boom");
    EXPECT_EQ(out("name Gun"), "Gun") << "the console goes on";
}

} // namespace
} // namespace rl::test
