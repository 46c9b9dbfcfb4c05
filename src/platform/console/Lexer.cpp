/*
 * Turns a typed line into tokens and tokens back into text. lexLine walks the line once with a
 * single index, through blanks, plain characters and quoted stretches, and marks a token that held
 * quotes. joinTokens uses that mark to put quotes and backslashes back where the text needs them.
 */
#include "platform/console/Lexer.h"

namespace rl {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

} // namespace

std::string joinTokens(const Tokens& tokens, std::size_t first) {
    std::string out;
    for (std::size_t i = first; i < tokens.size(); ++i) {
        if (i > first) out += ' ';
        const Token& t = tokens[i];
        // Quotes return only where they matter: a quoted abc comes back bare, while a quoted "a b"
        // and the empty text keep theirs.
        const bool needsQuotes = t.quoted && (t.text.empty() || t.text.find_first_of(" \t\"\\") != std::string::npos);
        if (!needsQuotes) {
            out += t.text;
            continue;
        }
        out += '"';
        for (char c : t.text) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += '"';
    }
    return out;
}

LexedLine lexLine(std::string_view line) {
    LexedLine result;
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i < line.size() && line[i] == '#') return result;

    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        Token token;
        // A token ends at a blank outside quotes, so plain and quoted parts join up: ab"c d"e is
        // the one token abc de.
        while (i < line.size() && !isBlank(line[i])) {
            if (line[i] != '"') {
                token.text += line[i++];
                continue;
            }
            token.quoted = true;
            const std::size_t open = i++;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i];
                if (c == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    token.text += line[i + 1];
                    i += 2;
                    continue;
                }
                token.text += c;
                ++i;
            }
            if (!closed) {
                // Tokens already split are dropped, so a failed line never hands on half a
                // command. The column counts from 1: a quote at index 2 is reported as column 3.
                result.tokens.clear();
                result.error = "the quote opened at column " + std::to_string(open + 1) + " is not closed";
                return result;
            }
        }
        result.tokens.push_back(std::move(token));
    }
    return result;
}

} // namespace rl
