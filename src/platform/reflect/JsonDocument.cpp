/*
 * Parses JSON text into a tree and keeps, beside it, a list of source positions in document order.
 * During the parse, CountingIterator publishes how far the parser has read, PositionedBuilder
 * turns that offset into a line and column through LineIndex, and appends one position for each
 * value it places. Later a value is found again by its address: its pre-order index in the tree is
 * its index in the list. This holds only while the tree stays as parsed, with one position per
 * node.
 */
#include "platform/reflect/JsonDocument.h"

#include "platform/engine/FileRead.h"

#include <vector>

namespace rl {

ContentError::ContentError(const std::string& file, SourcePosition pos, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(pos.line) + ":" + std::to_string(pos.column) + ": " +
                         message) {}

namespace {

// Converts byte offsets to line/column lazily from the text.
class LineIndex {
public:
    explicit LineIndex(const std::string& text) {
        starts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') starts_.push_back(i + 1);
        }
    }
    SourcePosition at(std::size_t offset) const {
        auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
        const std::size_t line = static_cast<std::size_t>(it - starts_.begin());
        return {static_cast<int>(line), static_cast<int>(offset - starts_[line - 1] + 1)};
    }

private:
    std::vector<std::size_t> starts_;
};

// Character iterator that tells the parser's reading position to the handler.
class CountingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator() = default;
    CountingIterator(const char* p, const char* base, std::size_t* offset) : p_(p), base_(base), offset_(offset) {}
    reference operator*() const { return *p_; }
    CountingIterator& operator++() {
        ++p_;
        // Copies share the same counter, so whichever copy the parser advances updates it. The end
        // iterator has no counter and leaves it alone. The stored number is the count of
        // characters consumed, one past the last one read.
        if (offset_) *offset_ = static_cast<std::size_t>(p_ - base_);
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator old = *this;
        ++*this;
        return old;
    }
    bool operator==(const CountingIterator& o) const { return p_ == o.p_; }
    bool operator!=(const CountingIterator& o) const { return p_ != o.p_; }

private:
    const char* p_ = nullptr;
    const char* base_ = nullptr;
    std::size_t* offset_ = nullptr;
};

// Builds the value tree and records one position per value in document
// order; the positions are matched to the finished tree's nodes afterwards
// (node addresses move while containers grow).
class PositionedBuilder : public nlohmann::json_sax<Json> {
public:
    PositionedBuilder(Json& root, std::vector<SourcePosition>& order, const LineIndex& lines, const std::size_t& offset,
                      const std::string& file)
        : root_(root), order_(order), lines_(lines), offset_(offset), file_(file) {}

    bool null() override { return value(nullptr); }
    bool boolean(bool v) override { return value(v); }
    bool number_integer(number_integer_t v) override { return value(v); }
    bool number_unsigned(number_unsigned_t v) override { return value(v); }
    bool number_float(number_float_t v, const string_t&) override { return value(v); }
    bool string(string_t& v) override { return value(v); }
    // JSON text has no binary values; the override is there because the interface demands it.
    bool binary(binary_t&) override { return value(nullptr); }

    bool start_object(std::size_t) override {
        // The depth is checked before the container is placed, so a refused one never enters the
        // tree.
        enter();
        stack_.push_back(place(Json::object()));
        return true;
    }
    bool end_object() override {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        enter();
        stack_.push_back(place(Json::array()));
        return true;
    }
    bool end_array() override {
        stack_.pop_back();
        return true;
    }
    bool key(string_t& k) override {
        // The reader has just passed the key's closing quote.
        const SourcePosition at = lines_.at(offset_ > k.size() + 1 ? offset_ - k.size() - 2 : 0);
        // A repeated key would overwrite the first member yet add a second position, and every
        // later position would then belong to the wrong node.
        if (stack_.back()->contains(k)) throw ContentError(file_, at, "the key \"" + k + "\" appears twice");
        key_ = k;
        keyPosition_ = at;
        return true;
    }
    // Returning false makes sax_parse stop and return false; parse() then throws with the text
    // kept here. Errors without the words "syntax error", such as a number overflow, keep their
    // whole text.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // nlohmann's text says what was expected; its own position prefix is dropped.
        const std::string what = e.what();
        const auto at = what.find("syntax error");
        error_ = at != std::string::npos ? what.substr(at) : what;
        return false;
    }
    const std::string& error() const { return error_; }

private:
    // Every later walk of the tree (copies, lookups, counts) recurses, so
    // the depth is bounded where the tree is made.
    void enter() {
        // Counts the containers already open: the 128th sees 127 and is accepted, the next sees
        // 128 and throws. Scalars do not count.
        if (stack_.size() >= JsonDocument::maxDepth) {
            throw ContentError(file_, lines_.at(offset_ ? offset_ - 1 : 0),
                               "nested deeper than " + std::to_string(JsonDocument::maxDepth) + " levels");
        }
    }
    template <class V>
    bool value(V&& v) {
        place(Json(std::forward<V>(v)));
        return true;
    }
    // Attaches a value to the innermost open container, or makes it the root, and returns its
    // address inside the tree. The position is appended before any child is seen, which gives the
    // list its pre-order.
    Json* place(Json v) {
        // The offset is one past the last character read, so one less names that character; for a
        // container it is the opening bracket.
        const SourcePosition here = lines_.at(offset_ ? offset_ - 1 : 0);
        if (stack_.empty()) {
            root_ = std::move(v);
            order_.push_back(here);
            return &root_;
        }
        Json& parent = *stack_.back();
        if (parent.is_object()) {
            // A member stands at its key, which key() has noted just before this call.
            order_.push_back(keyPosition_);
            parent[key_] = std::move(v);
            return &parent[key_];
        }
        order_.push_back(here);
        parent.push_back(std::move(v));
        return &parent.back();
    }

    Json& root_;
    std::vector<SourcePosition>& order_;
    const LineIndex& lines_;
    const std::size_t& offset_;
    const std::string& file_;
    // Addresses of the open containers, outermost first. They stay valid because only the
    // innermost one grows, and its parent gets no new element until it is closed.
    std::vector<Json*> stack_;
    std::string key_;
    SourcePosition keyPosition_;
    std::string error_;
};

// Counts nodes in the order in which place() recorded them, a container before its children. In
// {"a":[1,2],"b":3} the root is 0, the array 1, its elements 2 and 3, and the last member 4. It
// relies on ordered_json keeping members in document order. Nodes are compared by address, so an
// equal copy does not match.
bool findInPreOrder(const Json& node, const Json* target, long& index) {
    if (&node == target) return true;
    ++index;
    if (node.is_object() || node.is_array()) {
        for (const Json& child : node) {
            if (findInPreOrder(child, target, index)) return true;
        }
    }
    return false;
}

} // namespace

std::unique_ptr<JsonDocument> JsonDocument::load(const std::string& path) {
    std::string text;
    const FileReadStatus status = readWholeFile(path, maxFileBytes, text);
    if (status != FileReadStatus::Ok) throw ContentError(path, {1, 1}, describe(status, maxFileBytes));
    return parse(text, path);
}

std::unique_ptr<JsonDocument> JsonDocument::parse(const std::string& text, const std::string& displayName) {
    auto doc = std::make_unique<JsonDocument>();
    doc->file_ = displayName;
    const LineIndex lines(text);
    std::size_t offset = 0;
    // The builder keeps references to these locals and to the document, so it must not outlive
    // this call.
    PositionedBuilder builder(doc->root_, doc->order_, lines, offset, displayName);
    CountingIterator begin(text.data(), text.data(), &offset);
    CountingIterator end(text.data() + text.size(), text.data(), nullptr);
    try {
        // The last two arguments refuse text after the root value and skip comments.
        const bool ok = Json::sax_parse(begin, end, &builder, nlohmann::json::input_format_t::json, true, true);
        if (!ok) {
            throw ContentError(displayName, lines.at(std::min(offset, text.size())),
                               builder.error().empty() ? "syntax error" : builder.error());
        }
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // Keep nlohmann's explanation, drop its own position prefix.
        const auto colon = what.find("syntax error");
        // The library counts bytes from 1 and LineIndex counts from 0.
        const std::size_t byte = e.byte > 0 ? e.byte - 1 : 0;
        throw ContentError(displayName, lines.at(std::min(byte, text.size())),
                           colon != std::string::npos ? what.substr(colon) : what);
    }
    return doc;
}

long JsonDocument::indexOf(const Json& value) const {
    long index = 0;
    return findInPreOrder(root_, &value, index) ? index : -1;
}

bool JsonDocument::owns(const Json& value) const { return indexOf(value) >= 0; }

SourcePosition JsonDocument::position(const Json& value) const {
    const long i = indexOf(value);
    // The bound check lets a value without a recorded position fall back to 1:1.
    return i >= 0 && static_cast<std::size_t>(i) < order_.size() ? order_[i] : SourcePosition{};
}

void JsonDocument::fail(const Json& value, const std::string& message) const {
    throw ContentError(file_, position(value), message);
}

} // namespace rl
