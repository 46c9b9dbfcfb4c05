#pragma once
// The value kinds the settings store keeps, and the key map they live in.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace rl {

// Index order is part of the file format (see StoredValueType).
using StoredValue = std::variant<std::int32_t, float, std::string>;

// Type codes written to the file. Never renumber: old files must keep loading.
enum class StoredValueType : int { Int = 1, Float = 2, String = 3 };

inline StoredValueType typeOf(const StoredValue& value) {
    switch (value.index()) {
    case 0: return StoredValueType::Int;
    case 1: return StoredValueType::Float;
    default: return StoredValueType::String;
    }
}

// Transparent hash so lookups by string_view never build a std::string.
// Deliberately not noexcept: libstdc++ then keeps each node's hash, so a lookup
// compares hashes along the bucket instead of rehashing and comparing keys.
struct StoreKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
        return std::hash<std::string_view>{}(key);
    }
};

using StoredValueMap = std::unordered_map<std::string, StoredValue, StoreKeyHash, std::equal_to<>>;
using StoreKeySet = std::unordered_set<std::string, StoreKeyHash, std::equal_to<>>;

} // namespace rl
