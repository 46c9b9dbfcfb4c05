#pragma once
// Value types of the plain scalars and vectors.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Color.h"
#include "platform/reflect/ValueType.h"

namespace rl {

// Console number form: the shortest text that reads back exactly.
std::string printFloat(float v);
std::string printColor(const Color& c);
bool parseColor(std::string_view text, Color& out);
bool parseFloatText(std::string_view text, float& out);
bool parseIntText(std::string_view text, long long& out);

const ValueType& boolType();
const ValueType& intType();
const ValueType& floatType();
const ValueType& stringType();
const ValueType& vec2Type();
const ValueType& vec3Type();
const ValueType& vec4Type();
const ValueType& colorType();
// Rotations read and print as Euler angles in degrees, "x y z".
const ValueType& quatType();

} // namespace rl
