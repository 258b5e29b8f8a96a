#pragma once

#include <rapidjson/fwd.h>

// The names of the JSON types, for headers that only pass them on.
namespace velmora {

using JsonValue = rapidjson::Value;
using JsonDocument = rapidjson::Document;

} // namespace velmora
