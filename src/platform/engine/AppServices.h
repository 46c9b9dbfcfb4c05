#pragma once
// What the game asks of the application around it: open a web address, know its
// application identifier, and quit.
//
// Web addresses: only http:// and https:// with a host are opened; every
// request, accepted or not, goes to the debug log. In recording-only mode
// (the default, for headless runs and tests) an accepted address is recorded
// and nothing is launched; the windowed game turns recording-only off, and the
// address is then handed to the launcher (by default xdg-open, started without a
// shell; a phone build sets its own launcher).
//
// Used from the main thread; quit() and quitRequested() may be called from any.
#include <atomic>
#include <functional>
#include <string>
#include <string_view>

namespace rl {

class AppServices {
public:
    static constexpr std::string_view kDefaultApplicationIdentifier = "com.ridgeline.sniper";

    // Starts the program that shows `url`; false when it could not be started.
    using Launcher = std::function<bool(const std::string& url)>;

    static AppServices& instance();

    AppServices();

    // Back to the defaults (recording-only, default identifier and launcher, no
    // last URL, no quit request): for tests that share the instance.
    void reset();

    // Accepts `url` when it is an http or https address with a host (see
    // isAcceptedUrl), records it as lastUrl() and, unless recording only,
    // launches it. Returns true when accepted and, if launching, the launcher
    // started.
    bool openUrl(std::string_view url);

    // The last accepted URL (also when its launch failed); empty before any.
    const std::string& lastUrl() const { return lastUrl_; }

    void setRecordingOnly(bool recordingOnly) { recordingOnly_ = recordingOnly; }
    bool recordingOnly() const { return recordingOnly_; }

    void setLauncher(Launcher launcher);

    // The address check openUrl applies. Accepted: scheme http or https in any
    // case, then "//", a host of letters, digits, '-', '.', '_', '~', '%' or
    // non-ASCII (UTF-8) bytes, or a bracketed IPv6 literal, an optional port of
    // 1-5 digits up to 65535, then anything that starts with '/', '?' or '#'.
    // Rejected: every other scheme (file:, javascript:, intent:, ...), an empty
    // host, user info before the host ("trusted.example@other.example" is an old
    // disguise and the game never needs credentials in a link), and any space or
    // control character (C0, DEL, or C1 in UTF-8) anywhere.
    static bool isAcceptedUrl(std::string_view url);

    const std::string& applicationIdentifier() const { return applicationIdentifier_; }
    void setApplicationIdentifier(std::string identifier);

    // Asks the frame loop to end after the current frame.
    void quit();
    bool quitRequested() const { return quitRequested_.load(); }

private:
    std::string lastUrl_;
    std::string applicationIdentifier_;
    Launcher launcher_;
    bool recordingOnly_ = true;
    std::atomic<bool> quitRequested_{false};
};

} // namespace rl
