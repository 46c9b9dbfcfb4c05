#pragma once
// The JSON value type of content files, declared without the parser so that
// the many headers that only pass values around stay cheap to compile.
#include <nlohmann/json_fwd.hpp>

namespace rl {
using Json = nlohmann::ordered_json;
}
