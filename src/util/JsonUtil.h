#pragma once

#include "util/Json.h"

#include <span>
#include <string>
#include <string_view>

namespace velmora {

// Parses, writes and reads JSON; every getter is safe on any value and takes the first member of a name.
class JsonUtil {
public:
    static constexpr int kMaxDepth = 64;

    // A null document for a text that is not JSON or nests deeper than kMaxDepth.
    static JsonDocument parse(std::string_view text);
    static JsonDocument copy(const JsonValue& value);
    // Compact, without white space.
    static std::string write(const JsonValue& value);

    // Appends a text member to an object, also when the name is already there.
    static void addStr(JsonDocument& object, std::string_view name, std::string_view text);

    static bool has(const JsonValue& object, std::string_view name);
    // A null value when the member is missing.
    static const JsonValue& getMember(const JsonValue& object, std::string_view name);
    // Null unless the member has that type.
    static const JsonValue* getObject(const JsonValue& object, std::string_view name);
    static const JsonValue* getArray(const JsonValue& object, std::string_view name);

    // Empty for anything but an array.
    static std::span<const JsonValue> getElements(const JsonValue& array);
    static std::span<const JsonValue> getElements(const JsonValue& object, std::string_view name);

    static std::string getStr(const JsonValue& object, std::string_view name);
    // A text counts as its leading decimal number, or 0 when it has none.
    static int getInt(const JsonValue& object, std::string_view name, int fallback = 0);
    // Reads texts and real numbers only: an integer member gives 0.
    static int getStringToInt(const JsonValue& object, std::string_view name);
    static double getDouble(const JsonValue& object, std::string_view name);
    static float getFloat(const JsonValue& object, std::string_view name);
};

} // namespace velmora
