/*
 * Checks web addresses, logs each request to open one, and hands accepted ones to a launcher.
 * openUrl() asks rejectionReason() first; a refused address is only logged, with its control
 * characters escaped, while an accepted one is stored in lastUrl_ before the recording-only flag
 * decides whether the launcher runs. The constructor and reset() share one set of defaults. quit()
 * stops nothing itself: it raises an atomic flag for others to read.
 */
#include "platform/engine/AppServices.h"

#include "platform/engine/Log.h"
#include "platform/engine/SystemBrowser.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

namespace rl {
namespace {

constexpr std::string_view kLogPrefix = "app.openUrl: ";

// Appended piece by piece: GCC 12 warns falsely about chained operator+ on temporaries here.
void logUrlLine(std::initializer_list<std::string_view> parts) {
    std::string line(kLogPrefix);
    for (std::string_view part : parts) line += part;
    logLine(line);
}

bool isAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isHexDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// C0 controls, space, DEL, and the C1 controls U+0080..U+009F as UTF-8 (C2 80..9F).
bool isControlOrSpace(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c <= 0x20 || c == 0x7F) return true;
    // C2 also leads printable characters, such as U+00A9 (C2 A9), so the next byte decides. A C2
    // at the very end does not count as a control.
    if (c == 0xC2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        return next >= 0x80 && next <= 0x9F;
    }
    return false;
}

// `prefix` must be in lower case, because only the letters of `text` are folded.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if (c != static_cast<unsigned char>(prefix[i])) return false;
    }
    return true;
}

bool isRegisteredName(std::string_view host) {
    bool hasNameCharacter = false;
    for (const char ch : host) {
        const auto c = static_cast<unsigned char>(ch);
        if (isAsciiAlnum(c) || c >= 0x80) {
            hasNameCharacter = true;
        } else if (c != '-' && c != '.' && c != '_' && c != '~' && c != '%') {
            return false;
        }
    }
    // Punctuation alone is no host: "..." and "-" are refused.
    return hasNameCharacter;
}

bool isIpv6Literal(std::string_view inside) {
    if (inside.empty()) return false;
    for (const char ch : inside) {
        const auto c = static_cast<unsigned char>(ch);
        if (!isHexDigit(c) && c != ':' && c != '.') return false;
    }
    return true;
}

bool isPort(std::string_view port) {
    // The limit of five digits also keeps the sum at 99999 or less, so it cannot overflow.
    if (port.empty() || port.size() > 5) return false;
    unsigned value = 0;
    for (const char c : port) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value <= 65535;
}

// Why `url` is refused, or an empty view when it is acceptable.
std::string_view rejectionReason(std::string_view url) {
    // The whole address is scanned before it is taken apart, path and query included. The reasons
    // returned are string literals, so the view stays valid after the call.
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (isControlOrSpace(url, i)) return "space or control character";
    }
    std::size_t schemeLength = 0;
    if (startsWithNoCase(url, "http://")) {
        schemeLength = 7;
    } else if (startsWithNoCase(url, "https://")) {
        schemeLength = 8;
    } else {
        return "not an http or https address";
    }
    const std::string_view rest = url.substr(schemeLength);
    // Browsers end the host at a backslash as well as at a slash.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
    // Looks only at the part before the path, so an '@' in a path or query is allowed.
    if (authority.find('@') != std::string_view::npos) return "user info in address";

    std::string_view host = authority;
    std::string_view port;
    // Kept apart from `port` so that a colon with nothing after it is refused as a bad port
    // instead of passing as no port.
    bool hasPort = false;
    // An IPv6 host has colons of its own, so the port is looked for only after the bracket. In
    // "[::1]:8080" `close` is 4, the inside is "::1" and `port` becomes "8080".
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return "unclosed IPv6 host";
        if (!isIpv6Literal(authority.substr(1, close - 1))) return "bad IPv6 host";
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return "bad host";
            hasPort = true;
            port = after.substr(1);
        }
    } else {
        // Splits at the first colon, so "a:1:2" gives the port "1:2", which isPort() refuses.
        const std::size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            hasPort = true;
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
        }
        if (host.empty()) return "no host";
        if (!isRegisteredName(host)) return "bad host";
    }
    if (hasPort && !isPort(port)) return "bad port";
    return {};
}

// The log must stay one line per request whatever the address holds.
std::string escapeForLog(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A space does not break the line, so it is kept readable.
        if (c == ' ' || !isControlOrSpace(text, i)) {
            out += text[i];
            continue;
        }
        const std::size_t length = c == 0xC2 ? 2 : 1; // a C1 control is two bytes
        for (std::size_t k = 0; k < length; ++k) {
            // Four characters, such as \x0A, and the terminator.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[i + k]));
            out += hex;
        }
        // The loop adds the other one, so a two-byte control is passed as a whole.
        i += length - 1;
    }
    return out;
}

} // namespace

AppServices& AppServices::instance() {
    static AppServices services;
    return services;
}

AppServices::AppServices() { reset(); }

void AppServices::reset() {
    lastUrl_.clear();
    applicationIdentifier_ = std::string(kDefaultApplicationIdentifier);
    launcher_ = launchSystemBrowser;
    recordingOnly_ = true;
    quitRequested_.store(false);
}

bool AppServices::isAcceptedUrl(std::string_view url) { return rejectionReason(url).empty(); }

bool AppServices::openUrl(std::string_view url) {
    const std::string_view reason = rejectionReason(url);
    if (!reason.empty()) {
        const std::string escaped = escapeForLog(url);
        logUrlLine({"rejected (", reason, ") ", escaped});
        return false;
    }
    lastUrl_ = std::string(url);
    if (recordingOnly_) {
        logUrlLine({"recorded ", lastUrl_});
        return true;
    }
    // Calling an empty std::function would throw, so a launcher that was never set counts as a
    // failed launch.
    if (!launcher_ || !launcher_(lastUrl_)) {
        logUrlLine({"launch failed ", lastUrl_});
        return false;
    }
    logUrlLine({"opened ", lastUrl_});
    return true;
}

void AppServices::setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

void AppServices::setApplicationIdentifier(std::string identifier) {
    applicationIdentifier_ = std::move(identifier);
}

void AppServices::quit() {
    // exchange() returns the old value, so repeated or simultaneous requests log one line until
    // reset() lowers the flag.
    if (!quitRequested_.exchange(true)) logLine("app.quit: requested");
}

} // namespace rl
