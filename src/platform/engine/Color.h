/*
 * Holds a colour as four floats, opaque white unless told otherwise, and compares colours exactly,
 * component by component.
 */
#pragma once
// RGBA colour, components 0..1.
namespace rl {

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

} // namespace rl
