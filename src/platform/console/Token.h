#pragma once
// One word of a console line after quoting and escapes have been applied.
#include <string>
#include <vector>

namespace rl {

struct Token {
    std::string text;
    // Any part was written in double quotes. A quoted "5" is text, never the
    // bare integer that picks an integer overload.
    bool quoted = false;

    bool is(const char* word) const { return !quoted && text == word; }
};

using Tokens = std::vector<Token>;

// Tokens back to one line, for messages.
std::string joinTokens(const Tokens& tokens, std::size_t first = 0);

} // namespace rl
