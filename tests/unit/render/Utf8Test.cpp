/*
 * Pins down how UTF-8 is decoded and encoded, above all what happens to malformed bytes. A table
 * feeds whole strings to the decoder, a second test steps through one string with a moving offset,
 * and the last encodes single code points and decodes them again. Bad input never fails; it turns
 * into replacement characters.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Utf8.h"

namespace rl {
namespace {

constexpr char32_t R = kReplacementCharacter;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Utf8Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, MatchesExpectedCodePoints) {
    EXPECT_EQ(decodeUtf8(GetParam().bytes), GetParam().expected);
}

// A sequence cut short gives one replacement for all its bytes: E2 82 before "A" becomes one, then
// the A is read normally. Bytes that can never start a valid sequence count one by one, so E0 80
// AF gives three. The NUL case passes its length, since a plain literal would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Decode,
    testing::Values(DecodeCase{"empty", "", U""}, DecodeCase{"ascii", "Abc 1!", U"Abc 1!"},
                    DecodeCase{"twoByte", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
                    DecodeCase{"threeByte", "\xE2\x82\xAC", U"\u20AC"},
                    DecodeCase{"fourByte", "\xF0\x9F\x98\x80", U"\U0001F600"},
                    DecodeCase{"strayContinuation", "a\x80z", std::u32string{'a', R, 'z'}},
                    DecodeCase{"overlongSlash", "\xC0\xAF", std::u32string{R, R}},
                    DecodeCase{"overlongThreeByte", "\xE0\x80\xAF", std::u32string{R, R, R}},
                    DecodeCase{"surrogate", "\xED\xA0\x80", std::u32string{R, R, R}},
                    DecodeCase{"pastMaximum", "\xF4\x90\x80\x80", std::u32string{R, R, R, R}},
                    DecodeCase{"invalidLead", "\xFF\xFE", std::u32string{R, R}},
                    DecodeCase{"truncatedAtEnd", "a\xF0\x9F\x98", std::u32string{'a', R}},
                    DecodeCase{"truncatedBeforeAscii", "\xE2\x82" "A", std::u32string{R, 'A'}},
                    DecodeCase{"embeddedNul", std::string("a\0b", 3), std::u32string{'a', 0, 'b'}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

TEST(Utf8, SteppingAdvancesByWholeSequences) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC";
    std::size_t offset = 0;
    EXPECT_EQ(decodeUtf8(text, offset), U'a');
    EXPECT_EQ(offset, 1u);
    EXPECT_EQ(decodeUtf8(text, offset), U'\u00E9');
    EXPECT_EQ(offset, 3u);
    EXPECT_EQ(decodeUtf8(text, offset), U'\u20AC');
    EXPECT_EQ(offset, 6u);
    // At the end the step returns 0 and leaves the offset alone. An embedded NUL also decodes to
    // 0, so a loop should stop on the offset, not on the value.
    EXPECT_EQ(decodeUtf8(text, offset), 0u);
    EXPECT_EQ(offset, 6u);
}

TEST(Utf8, EncodeRoundTripsAndRefusesSurrogates) {
    // These take one to four bytes in UTF-8, up to the highest code point, U+10FFFF.
    for (char32_t c : {U'\x24', U'\xA2', U'\u0939', U'\u20AC', U'\U00010348', U'\U0010FFFF'}) {
        EXPECT_EQ(decodeUtf8(encodeUtf8(c)), std::u32string(1, c)) << static_cast<unsigned>(c);
    }
    // D800 is a surrogate and 110000 is one past the maximum; neither has a UTF-8 form, so both
    // encode as the replacement character.
    EXPECT_EQ(encodeUtf8(0xD800), encodeUtf8(R));
    EXPECT_EQ(encodeUtf8(0x110000), encodeUtf8(R));
}

} // namespace
} // namespace rl
