#include "platform/reflect/JsonDocument.h"

#include <fstream>
#include <sstream>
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

std::string escapePointerToken(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

// Builds the value tree and records a position per JSON pointer.
class PositionedBuilder : public nlohmann::json_sax<Json> {
public:
    PositionedBuilder(Json& root, std::map<std::string, SourcePosition>& positions, const LineIndex& lines,
                      const std::size_t& offset)
        : root_(root), positions_(positions), lines_(lines), offset_(offset) {}

    bool null() override { return value(nullptr); }
    bool boolean(bool v) override { return value(v); }
    bool number_integer(number_integer_t v) override { return value(v); }
    bool number_unsigned(number_unsigned_t v) override { return value(v); }
    bool number_float(number_float_t v, const string_t&) override { return value(v); }
    bool string(string_t& v) override { return value(v); }
    bool binary(binary_t&) override { return value(nullptr); }

    bool start_object(std::size_t) override {
        Json* j = place(Json::object());
        stack_.push_back({j, pointerOf()});
        return true;
    }
    bool end_object() override {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        Json* j = place(Json::array());
        stack_.push_back({j, pointerOf()});
        return true;
    }
    bool end_array() override {
        stack_.pop_back();
        return true;
    }
    bool key(string_t& k) override {
        key_ = k;
        const std::string pointer = stack_.back().pointer + "/" + escapePointerToken(k);
        // The reader has just passed the key's closing quote.
        positions_[pointer] = lines_.at(offset_ > k.size() + 1 ? offset_ - k.size() - 2 : 0);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Frame {
        Json* value;
        std::string pointer;
    };
    std::string pointerOf() const {
        if (stack_.empty()) return "";
        const Frame& top = stack_.back();
        if (top.value->is_object()) return top.pointer + "/" + escapePointerToken(key_);
        return top.pointer + "/" + std::to_string(top.value->size() - 1);
    }
    template <class V>
    bool value(V&& v) {
        place(Json(std::forward<V>(v)));
        return true;
    }
    Json* place(Json v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            positions_[""] = lines_.at(offset_ ? offset_ - 1 : 0);
            return &root_;
        }
        Json& parent = *stack_.back().value;
        Json* placed;
        if (parent.is_object()) {
            parent[key_] = std::move(v);
            placed = &parent[key_];
        } else {
            parent.push_back(std::move(v));
            placed = &parent.back();
            positions_[stack_.back().pointer + "/" + std::to_string(parent.size() - 1)] =
                lines_.at(offset_ ? offset_ - 1 : 0);
        }
        return placed;
    }

    Json& root_;
    std::map<std::string, SourcePosition>& positions_;
    const LineIndex& lines_;
    const std::size_t& offset_;
    std::vector<Frame> stack_;
    std::string key_;
};

} // namespace

JsonDocument JsonDocument::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path, {1, 1}, "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

JsonDocument JsonDocument::parse(const std::string& text, const std::string& displayName) {
    JsonDocument doc;
    doc.file_ = displayName;
    const LineIndex lines(text);
    std::size_t offset = 0;
    PositionedBuilder builder(doc.root_, doc.positions_, lines, offset);
    CountingIterator begin(text.data(), text.data(), &offset);
    CountingIterator end(text.data() + text.size(), text.data(), nullptr);
    try {
        const bool ok = Json::sax_parse(begin, end, &builder, nlohmann::json::input_format_t::json, true, true);
        if (!ok) throw ContentError(displayName, lines.at(offset), "syntax error");
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // Keep nlohmann's explanation, drop its own position prefix.
        const auto colon = what.find("syntax error");
        const std::size_t byte = e.byte > 0 ? e.byte - 1 : 0;
        throw ContentError(displayName, lines.at(std::min(byte, text.size())),
                           colon != std::string::npos ? what.substr(colon) : what);
    }
    return doc;
}

SourcePosition JsonDocument::position(const std::string& pointer) const {
    // Fall back to the nearest enclosing value that has a position.
    std::string p = pointer;
    for (;;) {
        auto it = positions_.find(p);
        if (it != positions_.end()) return it->second;
        const auto slash = p.rfind('/');
        if (slash == std::string::npos) return {1, 1};
        p.resize(slash);
    }
}

void JsonDocument::fail(const std::string& pointer, const std::string& message) const {
    throw ContentError(file_, position(pointer), message);
}

} // namespace rl
