/*
 * Runs whole scripts, from a file or from text, and compares the counts and the complete printed
 * output. The fixture sends the console's output to a string stream, writes each script to a
 * temporary file and removes it afterwards. Failures are printed with the script's name and line
 * number, in the order the lines ran, followed by one line of totals.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "ConsoleFixture.h"

namespace rl::test {
namespace {

class ScriptTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        console.setOutput(printed);
    }
    void TearDown() override {
        // With an error code, remove does not throw, and a test that never wrote the file has
        // nothing to remove.
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    std::string write(const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed before the path is
        // returned. Binary mode keeps the \r\n and the leading bytes some scripts contain as they
        // are.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The process id keeps test processes running at the same time from overwriting each other's
    // script.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("ridgeline-console-" + std::to_string(::getpid()) + ".txt")).string();
    std::ostringstream printed;
};

TEST_F(ScriptTest, RunsEveryLinePrintsFailuresAndTheCount) {
    const std::string script =
        "# a comment line\n"                                         // 1
        "   # an indented comment with \"an open quote\n"           // 2
        "step 2\n"                                                   // 3
        "expect get Gun:Recorder.counter == 0\n"                     // 4
        "expect get Gun:Recorder.counter == 5\n"                     // 5
        "expect name #0 == Level\n"                                  // 6
        "frobnicate now\n"                                           // 7
        "expect get Nope:Recorder.counter == 1\n"                    // 8
        "step 1 2\n"                                                 // 9
        "set Gun:Recorder.tint #FF000080\r\n"                        // 10
        "expect get Gun:Recorder.tint == #FF000080\n"                // 11
        "let n calc 2 + 3\n"                                         // 12
        "expect calc $n * 2 != 10\n"                                 // 13
        "expect \"unterminated\n"                                    // 14
        "run-until get Gun:Recorder.counter == 1 within 0.1\n"       // 15
        "\n"                                                         // 16
        "get Gun:Recorder.label\n"                                   // 17
        "  expect   get  Gun:Recorder.flag  !=  true  ";             // 18, no newline at the end
    const ScriptResult result = console.runScript(write(script));

    EXPECT_TRUE(result.ran);
    EXPECT_EQ(result.passed, 4);
    EXPECT_EQ(result.failed, 7);
    EXPECT_EQ(printed.str(),
              "FAIL " + path + ":5: expect get Gun:Recorder.counter == 5 -> 0 (expected 5)\n"
              "FAIL " + path + ":7: frobnicate now -> unknown command 'frobnicate' (expected no error)\n"
              "FAIL " + path + ":8: expect get Nope:Recorder.counter == 1 -> nothing at 'Nope:Recorder.counter': no object named 'Nope' (expected 1)\n"
              "FAIL " + path + ":9: step 1 2 -> usage: step [N] (given 2 arguments) (expected no error)\n"
              "FAIL " + path + ":13: expect calc $n * 2 != 10 -> 10 (expected != 10)\n"
              "FAIL " + path + ":14: expect \"unterminated -> the quote opened at column 8 is not closed (expected no error)\n"
              "FAIL " + path + ":15: run-until get Gun:Recorder.counter == 1 within 0.1 -> 0 (expected 1 within 0.1 s)\n"
              "gun\n"
              "4 passed, 7 failed\n");
    EXPECT_EQ(host.frames, 2 + 6) << "frames pass only through step and run-until";
    // The last two hex digits are alpha: 80 is 128, hence 128 / 255. The set line ends in \r\n, so
    // this also shows that the \r does not become part of the value.
    EXPECT_EQ(gunRec->tint, (Color{1.0f, 0.0f, 0.0f, 128 / 255.0f}));
}

TEST_F(ScriptTest, AScriptWithNothingFailingPasses) {
    // The first three bytes are a UTF-8 byte order mark. If it were not skipped, it would stick to
    // the first command's name.
    const ScriptResult result = console.runScript(write("\xEF\xBB\xBFpref.int runs 1\nexpect pref.int runs == 1\n"));
    EXPECT_EQ(result.passed, 1);
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(printed.str(), "1 passed, 0 failed\n");
}

TEST_F(ScriptTest, AnUnreadableScriptIsOneFailure) {
    const std::string missing = path + ".missing";
    const ScriptResult result = console.runScript(missing);
    EXPECT_FALSE(result.ran);
    // Counted as a failure although no line ran, so a caller that looks only at the count still
    // notices.
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(printed.str(), "FAIL " + missing + ": cannot read the script\n0 passed, 1 failed\n");
}

TEST_F(ScriptTest, ValuesStoredWithLetLastForTheWholeScript) {
    // The counter starts at 0 and Add makes it 4, so the difference is 4. The last line fails on
    // purpose: its message shows that ${before}x expands to 0x, the braces ending the name before
    // the x.
    const ScriptResult result = console.runScriptText(
        "let before get Gun:Recorder.counter\n"
        "call Gun:Recorder.Add 4\n"
        "let after get Gun:Recorder.counter\n"
        "expect calc $after - $before == 4\n"
        "expect get Gun:Recorder.label == ${before}x\n",
        "inline.txt");
    EXPECT_EQ(result.passed, 1);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(printed.str(),
              "FAIL inline.txt:5: expect get Gun:Recorder.label == ${before}x -> gun (expected 0x)\n"
              "1 passed, 1 failed\n");
}

} // namespace
} // namespace rl::test
