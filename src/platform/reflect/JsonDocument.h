#pragma once
// A content file parsed to JSON (comments allowed) that remembers where each
// value stood, so every content error can name file, line and column.
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace rl {

using Json = nlohmann::ordered_json;

struct SourcePosition {
    int line = 1;
    int column = 1;
};

// Thrown for any content problem; what() reads "FILE:LINE:COLUMN: message".
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, SourcePosition pos, const std::string& message);
};

class JsonDocument {
public:
    // Throws ContentError for a missing file or a syntax error.
    static JsonDocument load(const std::string& path);
    static JsonDocument parse(const std::string& text, const std::string& displayName);

    const Json& root() const { return root_; }
    const std::string& file() const { return file_; }
    // Position of the value at a JSON pointer ("/objects/0/name"); members are
    // placed at their key, array elements at their value.
    SourcePosition position(const std::string& pointer) const;
    [[noreturn]] void fail(const std::string& pointer, const std::string& message) const;

private:
    std::string file_;
    Json root_;
    std::map<std::string, SourcePosition> positions_;
};

} // namespace rl
