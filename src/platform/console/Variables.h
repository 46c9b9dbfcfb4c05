#pragma once
// The values `let NAME COMMAND...` stored, and their substitution: `$NAME` (or
// `${NAME}` when letters follow) anywhere in a later token is replaced by the
// value. A name starts with a letter or '_' and goes on with letters, digits
// and '_'; a '$' not followed by one ("$5", "$") stays as written.
#include <map>
#include <string>
#include <string_view>

#include "platform/console/Token.h"

namespace rl {

class Variables {
public:
    static bool isName(std::string_view text);

    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    const std::string* find(std::string_view name) const;
    void clear() { values_.clear(); }

    // Replaces every reference in `text`; returns an error text (an unknown
    // name), empty on success.
    std::string substitute(std::string& text) const;
    // The same for each token from `first` on.
    std::string substitute(Tokens& tokens, std::size_t first = 0) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace rl
