#pragma once
// A content file parsed to JSON (comments allowed) that remembers where each
// value stood, so every content error can name file, line and column.
#include <vector>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/reflect/Json.h"

namespace rl {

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
    // Bounds that keep hostile files from exhausting memory or the stack:
    // the biggest shipped file is a few hundred kilobytes, the deepest a
    // dozen levels.
    static constexpr std::size_t maxFileBytes = 16u << 20;
    static constexpr std::size_t maxDepth = 128;

    // Throws ContentError for a missing file or a syntax error.
    static std::unique_ptr<JsonDocument> load(const std::string& path);
    static std::unique_ptr<JsonDocument> parse(const std::string& text, const std::string& displayName);

    const Json& root() const { return root_; }
    const std::string& file() const { return file_; }
    // Where a value of this document stood: members at their key, array
    // elements and the root at their value. Unknown values give 1:1.
    // Looked up only when an error is reported, so loading pays nothing for it.
    SourcePosition position(const Json& value) const;
    bool owns(const Json& value) const;
    [[noreturn]] void fail(const Json& value, const std::string& message) const;

private:
    std::string file_;
    Json root_;
    // One position per value in document (pre-)order.
    std::vector<SourcePosition> order_;
    // Pre-order index of `value` in the tree, or -1.
    long indexOf(const Json& value) const;
};

} // namespace rl
