/*
 * Converts between UTF-8 bytes and code points. The decoder looks up the lead byte with classify,
 * then checks and folds in the continuation bytes, moving the caller's offset as it goes; the
 * whole-string overload repeats that until the text is used up. Each step before the end consumes
 * at least one byte, so such loops finish even on malformed input.
 */
#include "platform/render/Utf8.h"

namespace rl {
namespace {

struct LeadByte {
    int length;               // total bytes in the sequence
    unsigned char secondLow;  // allowed range of the second byte, which rules out
    unsigned char secondHigh; // overlong forms, surrogates and values past U+10FFFF
};

LeadByte classify(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    // Has to come before the general E1 to EF test, which would otherwise accept the surrogates
    // U+D800 to U+DFFF.
    if (b == 0xED) return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    // Reached by stray continuation bytes, by C0 and C1, which could only start overlong forms,
    // and by F5 and above.
    return {0, 0, 0};
}

} // namespace

char32_t decodeUtf8(std::string_view text, std::size_t& offset) {
    // A zero byte in the text also decodes to 0 but moves the offset, so callers should test the
    // offset and not the result to find the end.
    if (offset >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) {
        ++offset;
        return lead;
    }
    const LeadByte info = classify(lead);
    if (info.length == 0) {
        ++offset;
        return kReplacementCharacter;
    }
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2
    // 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t value = lead & (0xFF >> (info.length + 1));
    for (int i = 1; i < info.length; ++i) {
        const std::size_t at = offset + i;
        const unsigned char low = i == 1 ? info.secondLow : 0x80;
        const unsigned char high = i == 1 ? info.secondHigh : 0xBF;
        // Running out of text counts as a bad byte. For E2 82 41 the first two bytes give one
        // U+FFFD and the next call returns 'A'.
        if (at >= text.size() || static_cast<unsigned char>(text[at]) < low ||
            static_cast<unsigned char>(text[at]) > high) {
            // Swallow the valid prefix only; the offending byte starts afresh.
            offset = at;
            return kReplacementCharacter;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
    }
    offset += info.length;
    return value;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound and the string
    // does not grow again.
    out.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size()) out.push_back(decodeUtf8(text, offset));
    return out;
}

std::string encodeUtf8(char32_t c) {
    // Replaced before the length is chosen, so the substitute takes the three-byte branch and
    // comes out as EF BF BD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

} // namespace rl
