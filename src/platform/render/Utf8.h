#pragma once
// UTF-8 decoding for text drawing. Malformed input never throws or stops: each
// maximal invalid subsequence becomes one U+FFFD, as Unicode recommends.
#include <cstddef>
#include <string>
#include <string_view>

namespace rl {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at `offset` and moves `offset` past it. At the end of
// the text it returns 0 and leaves `offset` alone.
char32_t decodeUtf8(std::string_view text, std::size_t& offset);
std::u32string decodeUtf8(std::string_view text);

// Surrogates and values past U+10FFFF encode as U+FFFD.
std::string encodeUtf8(char32_t codepoint);

} // namespace rl
