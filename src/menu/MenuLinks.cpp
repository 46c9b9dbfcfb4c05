/*
 * Builds the web addresses behind the menu's link buttons by joining a configured host, a fixed
 * path and, for the store pages, an id passed through encodeQueryValue. Trailing slashes are cut
 * from a copy of the host on each call, so the configured fields stay as content wrote them.
 */
#include "menu/MenuLinks.h"

namespace ridgeline {

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// A host written with a trailing slash in content would double it.
std::string trimmedHost(const std::string& host) {
    std::string h = host;
    while (!h.empty() && h.back() == '/') h.pop_back();
    return h;
}

} // namespace

std::string encodeQueryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : value) {
        // Without the unsigned cast a byte above 127 could be negative and index outside kHex.
        // Byte 0xC3 becomes "%C3" and a space "%20".
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string MenuLinks::appDetailsUrl(std::string_view applicationId) const {
    return trimmedHost(storeHost) + "/store/apps/details" + "?id=" + encodeQueryValue(applicationId);
}

std::string MenuLinks::privacyPolicyUrl() const { return trimmedHost(privacyPolicyHost) + "/privacypolicy.html"; }

std::string MenuLinks::developerPageUrl() const {
    return trimmedHost(storeHost) + "/store/apps/developer" + "?id=" + encodeQueryValue(developerId);
}

} // namespace ridgeline
