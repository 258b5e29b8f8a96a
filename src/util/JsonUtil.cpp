/*
 * Reads, copies and writes JSON without running into the assertions of rapidjson's own accessors.
 * The getters that take a name go through getMember, which gives a shared null value when
 * findMember finds nothing, and then test the type before they read. Lookups can therefore be
 * chained on a missing member, or on a document that failed to parse. What they hand out by
 * pointer, reference or span is not a copy, so it must not be used after the JSON it came from has
 * changed or gone.
 */
#include "util/JsonUtil.h"

#include "util/StringUtil.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <climits>

namespace velmora {

namespace {

// The count falls by one per level and the walk stops when it is used up, so its own recursion
// stays shallow too. With one level left, [1] fits, but [[1]] and [[]] do not.
bool nestsWithin(const JsonValue& value, int levels)
{
    const auto fits = [levels](const JsonValue& child) { return nestsWithin(child, levels - 1); };
    if (value.IsArray())
        return levels > 0 && std::all_of(value.Begin(), value.End(), fits);
    if (value.IsObject())
        return levels > 0 && std::all_of(value.MemberBegin(), value.MemberEnd(),
                                         [&](const JsonValue::Member& member) { return fits(member.value); });
    return true;
}

std::string_view textOf(const JsonValue& text)
{
    // Taken with its length, so that a zero byte within the text does not end it.
    return {text.GetString(), text.GetStringLength()};
}

const JsonValue* findMember(const JsonValue& object, std::string_view name)
{
    if (!object.IsObject())
        return nullptr;
    for (const auto& member : object.GetObject()) {
        if (textOf(member.name) == name)
            return &member.value;
    }
    return nullptr;
}

int saturated(double number)
{
    // Clamped first, because casting a double beyond the range of int is undefined: 1e12 gives
    // INT_MAX.
    return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

} // namespace

JsonDocument JsonUtil::parse(std::string_view text)
{
    // The default parser recurses, and so do copying and writing: deep text would overflow the stack.
    JsonDocument document;
    // The order matters: an empty view may carry a null pointer, and the depth is measured only on
    // a document that parsed.
    if (text.empty() || document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError() ||
        !nestsWithin(document, kMaxDepth))
        document.SetNull();
    return document;
}

JsonDocument JsonUtil::copy(const JsonValue& value)
{
    JsonDocument document;
    document.CopyFrom(value, document.GetAllocator());
    return document;
}

std::string JsonUtil::write(const JsonValue& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

void JsonUtil::addStr(JsonDocument& object, std::string_view name, std::string_view text)
{
    auto& allocator = object.GetAllocator();
    // Anything but an object, such as the null document of a failed parse, is replaced by an empty
    // object.
    if (!object.IsObject())
        object.SetObject();
    object.AddMember(JsonValue(std::string(name), allocator), JsonValue(std::string(text), allocator), allocator);
}

bool JsonUtil::has(const JsonValue& object, std::string_view name)
{
    return findMember(object, name) != nullptr;
}

const JsonValue& JsonUtil::getMember(const JsonValue& object, std::string_view name)
{
    // Static, since callers receive a reference to it.
    static const JsonValue kMissing;
    const JsonValue* member = findMember(object, name);
    return member ? *member : kMissing;
}

const JsonValue* JsonUtil::getObject(const JsonValue& object, std::string_view name)
{
    const JsonValue& member = getMember(object, name);
    return member.IsObject() ? &member : nullptr;
}

const JsonValue* JsonUtil::getArray(const JsonValue& object, std::string_view name)
{
    const JsonValue& member = getMember(object, name);
    return member.IsArray() ? &member : nullptr;
}

std::span<const JsonValue> JsonUtil::getElements(const JsonValue& array)
{
    if (!array.IsArray())
        return {};
    return {array.Begin(), array.Size()};
}

std::span<const JsonValue> JsonUtil::getElements(const JsonValue& object, std::string_view name)
{
    return getElements(getMember(object, name));
}

std::string JsonUtil::getStr(const JsonValue& object, std::string_view name)
{
    const JsonValue& member = getMember(object, name);
    return member.IsString() ? std::string(textOf(member)) : std::string();
}

int JsonUtil::getInt(const JsonValue& object, std::string_view name, int fallback)
{
    const JsonValue& member = getMember(object, name);
    if (member.IsDouble())
        return saturated(member.GetDouble());
    // Above the range of int64 only GetUint64 can read the number without an assertion. Either way
    // the low 32 bits remain: 4294967297 gives 1.
    if (member.IsNumber())
        return member.IsInt64() ? static_cast<int>(member.GetInt64()) : static_cast<int>(member.GetUint64());
    return member.IsString() ? StringUtil::getStoI(textOf(member)) : fallback;
}

int JsonUtil::getStringToInt(const JsonValue& object, std::string_view name)
{
    const JsonValue& member = getMember(object, name);
    // Tested here because getInt would also take integers: "12" and 12.7 give 12, but 12 gives 0.
    return member.IsString() || member.IsDouble() ? getInt(object, name) : 0;
}

double JsonUtil::getDouble(const JsonValue& object, std::string_view name)
{
    const JsonValue& member = getMember(object, name);
    return member.IsNumber() ? member.GetDouble() : 0.0;
}

float JsonUtil::getFloat(const JsonValue& object, std::string_view name)
{
    return static_cast<float>(getDouble(object, name));
}

} // namespace velmora
