#pragma once
// Splits one console line into tokens.
//
// A line whose first non-blank character is '#' is a comment ('#' elsewhere is
// an ordinary character: colours, "#N" path segments). Tokens split on blanks;
// double quotes group a token (inside them \" is a quote and \\ a backslash;
// any other backslash stays as written) and may sit inside a word: ab"c d" is
// the one token "abc d". "" is the empty text.
#include <string>
#include <string_view>

#include "platform/console/Token.h"

namespace rl {

struct LexedLine {
    Tokens tokens;     // empty for blank lines and comments
    std::string error; // set when the line cannot be split (an open quote)
    bool ok() const { return error.empty(); }
};

LexedLine lexLine(std::string_view line);

} // namespace rl
