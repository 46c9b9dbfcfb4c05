/*
 * Converts plain scalars, vectors, colours and rotations between memory, console text and JSON.
 * The free functions carry the text forms, and the type classes wrap them behind untyped pointers,
 * which must point at a value of the matching C++ type. Parsing reports a problem as a non-empty
 * message, while loading reports it through the context. The accessors at the end hand out one
 * shared instance per type.
 */
#include "platform/reflect/JsonDocument.h"
#include "platform/reflect/BasicTypes.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <sstream>

#include "platform/engine/FloatText.h"
#include "platform/engine/Transform.h"
#include "platform/reflect/LoadContext.h"

namespace rl {

// NaN and the infinities get fixed words here, so shortestText() receives finite values.
std::string printFloat(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return floattext::shortestText(v);
}

// Channels are clamped and then rounded, so 0.5 becomes 127.5, then 128, and prints as 80. Values
// above 1 print as FF, which means the text doesn't restore them.
std::string printColor(const Color& c) {
    auto byte = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    // The text takes nine characters and a terminator, as the clamp keeps each channel to two
    // digits.
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

bool parseFloatText(std::string_view text, float& out) {
    if (text.empty()) return false;
    if (text[0] == '+') text.remove_prefix(1);
    return floattext::parse(text, out);
}

bool parseIntText(std::string_view text, long long& out) {
    if (text.empty()) return false;
    // from_chars doesn't accept a leading plus, so it is dropped first.
    if (text[0] == '+') text.remove_prefix(1);
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "12x" is refused even though out already holds 12. A number
    // too large for long long fails through the error code.
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Takes # with six or eight hex digits in either case. The result is written at the end, so a
// refused text leaves out as it was.
bool parseColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 255 because the six-digit form fills three entries: "#FF8000" gives 255,
    // 128, 0 and keeps 255, an opaque orange.
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        auto r = std::from_chars(text.data() + 1 + 2 * i, text.data() + 3 + 2 * i, v[i], 16);
        // The end pointer matters as much as the error code: for "1G" from_chars succeeds after
        // one digit and stops short of the pair's end.
        if (r.ec != std::errc() || r.ptr != text.data() + 3 + 2 * i) return false;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

namespace {

// Splits "1 2 3" into floats.
template <int N>
bool parseFloats(std::string_view text, float (&out)[N]) {
    // Reading token by token lets any run of blanks separate the numbers, with blanks allowed at
    // both ends.
    std::istringstream in{std::string(text)};
    std::string tok;
    for (int i = 0; i < N; ++i) {
        // Earlier elements may already be written when a later one fails, so callers pass a
        // scratch array rather than the live value.
        if (!(in >> tok) || !parseFloatText(tok, out[i]) || !std::isfinite(out[i])) return false;
    }
    // A token left over means too many numbers: "1 2 3 4" is refused for N = 3.
    return !(in >> tok);
}

// A finite number that fits a float: 1e300 would turn into infinity and
// poison every sum it enters.
float loadFloat(const Json& json, LoadContext& ctx) {
    // The lines after a failed check read the value as if the check had passed, so they count on
    // ctx.fail() not returning. The other loaders here do the same.
    if (!json.is_number()) ctx.fail(json, "expected a number");
    // Read as a double so that the range is tested before narrowing, while an excess can still be
    // seen.
    const double d = json.get<double>();
    if (!std::isfinite(d) || std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        ctx.fail(json, "expected a finite number within the range of a float");
    }
    return static_cast<float>(d);
}

template <int N>
void loadFloats(const Json& json, LoadContext& ctx, float (&out)[N]) {
    // The length must match exactly; neither missing nor extra numbers are tolerated.
    if (!json.is_array() || json.size() != N) ctx.fail(json, "expected an array of " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) out[i] = loadFloat(json[i], ctx);
}

// Console text for a float field: finite only, as content.
bool parseFiniteFloat(std::string_view text, float& out) { return parseFloatText(text, out) && std::isfinite(out); }

class BoolType final : public TypedValueType<bool> {
public:
    BoolType() : TypedValueType(ValueKind::Bool, "bool") {}
    std::string print(const void* v) const override { return *static_cast<const bool*>(v) ? "true" : "false"; }
    // The match is exact and case-sensitive, so "True" and "1" are refused and the old value
    // stays.
    std::string parse(void* v, std::string_view t, const ObjectResolver&) const override {
        if (t == "true") {
            *static_cast<bool*>(v) = true;
        } else if (t == "false") {
            *static_cast<bool*>(v) = false;
        } else {
            return "expected true or false, got '" + std::string(t) + "'";
        }
        return {};
    }
    void load(void* v, const Json& j, LoadContext& ctx) const override {
        // Numbers don't stand in for booleans: 0 and 1 are errors here.
        if (!j.is_boolean()) ctx.fail(j, "expected true or false");
        *static_cast<bool*>(v) = j.get<bool>();
    }
};

class IntType final : public TypedValueType<int> {
public:
    IntType() : TypedValueType(ValueKind::Int, "int") {}
    std::string print(const void* v) const override { return std::to_string(*static_cast<const int*>(v)); }
    std::string parse(void* v, std::string_view t, const ObjectResolver&) const override {
        long long n;
        // Parsing into a long long first makes the range test possible: 3000000000 parses, then is
        // refused instead of wrapping. The parse must come first in the condition, since n has no
        // value until it succeeds.
        if (!parseIntText(t, n) || n < INT32_MIN || n > INT32_MAX) return "expected an integer, got '" + std::string(t) + "'";
        *static_cast<int*>(v) = static_cast<int>(n);
        return {};
    }
    void load(void* v, const Json& j, LoadContext& ctx) const override {
        // A number stored as floating point is refused, even when its value is whole.
        if (!j.is_number_integer()) ctx.fail(j, "expected an integer");
        // Unsigned first: 18446744073709551615 read as signed would be -1.
        const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
                                                 : j.get<std::int64_t>() >= INT32_MIN && j.get<std::int64_t>() <= INT32_MAX;
        // Past this check the value lies within int, so reading an unsigned number as signed and
        // narrowing it lose nothing.
        if (!fits) ctx.fail(j, "expected an integer from -2147483648 to 2147483647");
        *static_cast<int*>(v) = static_cast<int>(j.get<std::int64_t>());
    }
};

class FloatType final : public TypedValueType<float> {
public:
    FloatType() : TypedValueType(ValueKind::Float, "float") {}
    std::string print(const void* v) const override { return printFloat(*static_cast<const float*>(v)); }
    std::string parse(void* v, std::string_view t, const ObjectResolver&) const override {
        if (!parseFiniteFloat(t, *static_cast<float*>(v))) return "expected a finite number, got '" + std::string(t) + "'";
        return {};
    }
    void load(void* v, const Json& j, LoadContext& ctx) const override { *static_cast<float*>(v) = loadFloat(j, ctx); }
};

class StringType final : public TypedValueType<std::string> {
public:
    StringType() : TypedValueType(ValueKind::String, "string") {}
    std::string print(const void* v) const override { return *static_cast<const std::string*>(v); }
    // Takes the text as it stands, blanks and quotes included, and has no failing case.
    std::string parse(void* v, std::string_view t, const ObjectResolver&) const override {
        *static_cast<std::string*>(v) = std::string(t);
        return {};
    }
    void load(void* v, const Json& j, LoadContext& ctx) const override {
        if (!j.is_string()) ctx.fail(j, "expected a text in double quotes");
        *static_cast<std::string*>(v) = j.get<std::string>();
    }
};

// V must offer x[0] to x[N - 1], as the glm vectors do; the three accessors below pair each vector
// type with its own N.
template <class V, int N>
class VecType final : public TypedValueType<V> {
public:
    VecType(ValueKind k, const char* name) : TypedValueType<V>(k, name) {}
    std::string print(const void* v) const override {
        const V& x = *static_cast<const V*>(v);
        std::string s;
        for (int i = 0; i < N; ++i) s += (i ? " " : "") + printFloat(x[i]);
        return s;
    }
    std::string parse(void* v, std::string_view t, const ObjectResolver&) const override {
        // Parsing into a scratch array keeps the old vector whole when a later number is bad, as
        // in "1 2 x".
        float f[N];
        if (!parseFloats<N>(t, f)) return "expected " + std::to_string(N) + " numbers separated by blanks";
        V& x = *static_cast<V*>(v);
        for (int i = 0; i < N; ++i) x[i] = f[i];
        return {};
    }
    void load(void* v, const Json& j, LoadContext& ctx) const override {
        float f[N];
        // The vector is assigned after all N numbers have passed their checks, so it doesn't mix
        // old and new components.
        loadFloats<N>(j, ctx, f);
        V& x = *static_cast<V*>(v);
        for (int i = 0; i < N; ++i) x[i] = f[i];
    }
};

class ColorType final : public TypedValueType<Color> {
public:
    ColorType() : TypedValueType(ValueKind::Color, "Color") {}
    std::string print(const void* v) const override { return printColor(*static_cast<const Color*>(v)); }
    std::string parse(void* v, std::string_view t, const ObjectResolver&) const override {
        if (!parseColor(t, *static_cast<Color*>(v))) return "expected a colour #RRGGBB or #RRGGBBAA";
        return {};
    }
    // Accepts the console's hex text, three numbers or four numbers. Array components aren't
    // clamped: a red of 2 is kept, though it would print as FF.
    void load(void* v, const Json& j, LoadContext& ctx) const override {
        Color& c = *static_cast<Color*>(v);
        if (j.is_string()) {
            if (!parseColor(j.get<std::string>(), c)) ctx.fail(j, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return;
        }
        if (j.is_array() && j.size() == 3) {
            float f[3];
            loadFloats<3>(j, ctx, f);
            // Three numbers leave alpha out, so the colour is made opaque.
            c = {f[0], f[1], f[2], 1.0f};
            return;
        }
        // Other forms end up here too, so a wrong type or length is reported as a missing array of
        // 4 numbers.
        float f[4];
        loadFloats<4>(j, ctx, f);
        c = {f[0], f[1], f[2], f[3]};
    }
};

// Holds a quaternion but speaks in Euler angles. Several angle triples describe the same rotation,
// so the printed angles may differ from those entered.
class QuatType final : public TypedValueType<glm::quat> {
public:
    QuatType() : TypedValueType(ValueKind::Quat, "rotation") {}
    std::string print(const void* v) const override {
        const glm::vec3 e = eulerDegreesFromQuat(*static_cast<const glm::quat*>(v));
        return printFloat(e.x) + " " + printFloat(e.y) + " " + printFloat(e.z);
    }
    std::string parse(void* v, std::string_view t, const ObjectResolver&) const override {
        float f[3];
        // The angles must all parse before the conversion, so a bad text leaves the rotation
        // unchanged.
        if (!parseFloats<3>(t, f)) return "expected 3 angles in degrees";
        *static_cast<glm::quat*>(v) = quatFromEulerDegrees({f[0], f[1], f[2]});
        return {};
    }
    void load(void* v, const Json& j, LoadContext& ctx) const override {
        float f[3];
        loadFloats<3>(j, ctx, f);
        *static_cast<glm::quat*>(v) = quatFromEulerDegrees({f[0], f[1], f[2]});
    }
};

} // namespace

// Function-local statics are built on first call, so these accessors also work during the static
// initialisation of other source files. The references stay valid afterwards, which lets other
// types hold on to them.
const ValueType& boolType() { static const BoolType t; return t; }
const ValueType& intType() { static const IntType t; return t; }
const ValueType& floatType() { static const FloatType t; return t; }
const ValueType& stringType() { static const StringType t; return t; }
const ValueType& vec2Type() { static const VecType<glm::vec2, 2> t(ValueKind::Vec2, "vec2"); return t; }
const ValueType& vec3Type() { static const VecType<glm::vec3, 3> t(ValueKind::Vec3, "vec3"); return t; }
const ValueType& vec4Type() { static const VecType<glm::vec4, 4> t(ValueKind::Vec4, "vec4"); return t; }
const ValueType& colorType() { static const ColorType t; return t; }
const ValueType& quatType() { static const QuatType t; return t; }

} // namespace rl
