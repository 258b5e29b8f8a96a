#pragma once

// The JSON types in full. Their own accessors assert on a wrong type, so read through JsonUtil.
#include "util/JsonFwd.h"

#include <rapidjson/document.h>
