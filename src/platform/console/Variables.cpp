/*
 * Keeps named strings and puts them into text where $NAME or ${NAME} stands. Substitution builds a
 * new string in one pass and moves it into place only at the end, so a text with an unknown name
 * is left unchanged. Inserted values are not scanned again, so a '$' inside a value stays as it
 * is.
 */
#include "platform/console/Variables.h"

namespace rl {

namespace {

bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isVariableChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }

} // namespace

bool Variables::isName(std::string_view text) {
    if (text.empty() || !isNameStart(text[0])) return false;
    for (char c : text) {
        if (!isVariableChar(c)) return false;
    }
    return true;
}

const std::string* Variables::find(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

std::string Variables::substitute(std::string& text) const {
    if (text.find('$') == std::string::npos) return {};
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '$') {
            out += text[i++];
            continue;
        }
        std::size_t start = i + 1;
        std::size_t end = start;
        const bool braced = start < text.size() && text[start] == '{';
        if (braced) {
            end = text.find('}', start);
            // With no closing brace or no valid name inside, only the '$' is copied and reading
            // goes on after it, so "${5}" comes out unchanged.
            if (end == std::string::npos || !isName(std::string_view(text).substr(start + 1, end - start - 1))) {
                out += text[i++];
                continue;
            }
            ++start;
        } else {
            if (end >= text.size() || !isNameStart(text[end])) {
                out += text[i++];
                continue;
            }
            while (end < text.size() && isVariableChar(text[end])) ++end;
        }
        const std::string_view name = std::string_view(text).substr(start, end - start);
        const std::string* value = find(name);
        if (!value) return "no value named $" + std::string(name) + " (store one with let " + std::string(name) + " ...)";
        out += *value;
        // Steps over the closing brace: in "${ab}c" `end` is 4 and reading goes on at 5.
        i = braced ? end + 1 : end;
    }
    text = std::move(out);
    return {};
}

std::string Variables::substitute(Tokens& tokens, std::size_t first) const {
    for (std::size_t i = first; i < tokens.size(); ++i) {
        std::string error = substitute(tokens[i].text);
        // Tokens before the failing one have already been replaced.
        if (!error.empty()) return error;
    }
    return {};
}

} // namespace rl
