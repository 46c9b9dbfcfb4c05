#include "platform/engine/AppServices.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using rl::AppServices;

class AppServicesTest : public ::testing::Test {
protected:
    void SetUp() override { AppServices::instance().reset(); }
    void TearDown() override { AppServices::instance().reset(); }
    AppServices& app = AppServices::instance();
};

struct UrlCase {
    std::string url;
    bool accepted;
};

const std::vector<UrlCase>& urlCases() {
    static const std::vector<UrlCase> cases = {
        {"https://example.com", true},
        {"http://example.com/path?q=1#frag", true},
        {"HTTPS://Example.COM/Store", true},
        {"HtTp://localhost:8080/", true},
        {"https://example.com?ref=menu", true},
        {"https://example.com#top", true},
        {"http://127.0.0.1/", true},
        {"https://[::1]:443/x", true},
        {"https://ridgeline.example/caf%C3%A9", true},
        {"https://b\xC3\xBC" "cher.example/", true}, // UTF-8 host
        {"https://example.com:65535/", true},
        // Other schemes, or none.
        {"", false},
        {"example.com", false},
        {"ftp://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript://example.com/%0Aalert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"data:text/html,<b>x</b>", false},
        {"mailto:someone@example.com", false},
        {"http:example.com", false},
        {"https:/example.com", false},
        {"httpx://example.com", false},
        // No usable host or port.
        {"http://", false},
        {"https:///path", false},
        {"https://?q", false},
        {"https://:80/", false},
        {"https://...", false},
        {"https://exa<mple.com/", false},
        {"https://[::1/", false},
        {"https://[zz]/", false},
        {"https://example.com:/", false},
        {"https://example.com:8a/", false},
        {"https://example.com:99999/", false},
        {"https://user:secret@example.com/", false},
        {"https://trusted.example@other.example/", false},
        // Spaces and control characters anywhere.
        {" https://example.com", false},
        {"https://example.com ", false},
        {"https://exa mple.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"https://example.com/\tx", false},
        {"https://example.com/\x7F", false},
        {"https://example.com/\xC2\x85", false}, // U+0085, a C1 control
        {std::string("https://example.com/\0x", 22), false},
    };
    return cases;
}

TEST_F(AppServicesTest, AcceptsOnlyHttpAndHttpsAddressesWithAHost) {
    for (const auto& c : urlCases()) {
        const std::string before = app.lastUrl();
        EXPECT_EQ(AppServices::isAcceptedUrl(c.url), c.accepted) << c.url;
        EXPECT_EQ(app.openUrl(c.url), c.accepted) << c.url;
        EXPECT_EQ(app.lastUrl(), c.accepted ? c.url : before) << c.url;
    }
}

TEST_F(AppServicesTest, LogsEveryRequestOnOneLine) {
    auto& log = rl::DebugLog::instance();
    app.openUrl("https://logged.example/accepted");
    EXPECT_EQ(log.last(), "app.openUrl: recorded https://logged.example/accepted");

    app.openUrl("file:///logged/rejected");
    EXPECT_NE(log.last().find("rejected"), std::string::npos);
    EXPECT_NE(log.last().find("file:///logged/rejected"), std::string::npos);

    // A rejected address cannot break the log into lines or hide text.
    app.openUrl("https://logged.example/\nfake line\r\xC2\x85");
    EXPECT_NE(log.last().find("https://logged.example/\\x0Afake line\\x0D\\xC2\\x85"),
              std::string::npos)
        << log.last();
    EXPECT_EQ(log.last().find('\n'), std::string::npos);
}

TEST_F(AppServicesTest, RecordingOnlyIsTheDefaultAndLaunchesNothing) {
    std::vector<std::string> launched;
    app.setLauncher([&launched](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    EXPECT_TRUE(app.recordingOnly());
    EXPECT_TRUE(app.openUrl("https://example.com/recorded"));
    EXPECT_EQ(app.lastUrl(), "https://example.com/recorded");
    EXPECT_TRUE(launched.empty());

    app.setRecordingOnly(false);
    EXPECT_TRUE(app.openUrl("https://example.com/opened"));
    EXPECT_FALSE(app.openUrl("javascript:alert(1)"));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], "https://example.com/opened");
    EXPECT_EQ(app.lastUrl(), "https://example.com/opened");
}

TEST_F(AppServicesTest, FailedLaunchReturnsFalseButKeepsTheAddress) {
    app.setRecordingOnly(false);
    app.setLauncher([](const std::string&) { return false; });
    EXPECT_FALSE(app.openUrl("https://example.com/unreachable"));
    EXPECT_EQ(app.lastUrl(), "https://example.com/unreachable");
    EXPECT_EQ(rl::DebugLog::instance().last(),
              "app.openUrl: launch failed https://example.com/unreachable");
}

TEST_F(AppServicesTest, IdentifierAndQuitAreResetToDefaults) {
    EXPECT_EQ(app.applicationIdentifier(), "com.ridgeline.sniper");
    app.setApplicationIdentifier("com.example.other");
    EXPECT_EQ(app.applicationIdentifier(), "com.example.other");

    EXPECT_FALSE(app.quitRequested());
    app.quit();
    app.quit();
    EXPECT_TRUE(app.quitRequested());
    app.setRecordingOnly(false);
    app.openUrl("https://example.com/before-reset");

    app.reset();
    EXPECT_EQ(app.applicationIdentifier(), "com.ridgeline.sniper");
    EXPECT_FALSE(app.quitRequested());
    EXPECT_TRUE(app.recordingOnly());
    EXPECT_EQ(app.lastUrl(), "");
}

} // namespace
