/*
 * Reads values of each JSON type through each getter, and feeds the parser texts that are damaged,
 * no objects or nested too deeply. The getters must answer with a fallback or an empty result in
 * all these cases, so callers need not check the document first.
 */
#include "util/JsonUtil.h"

#include <gmock/gmock.h>

#include <climits>

using namespace velmora;

TEST(Json, EachGetterTakesItsOwnTypesAndFallsBackOnTheRest)
{
    struct Case {
        std::string value;
        int integer; // with the fallback 7
        int fromText;
        double real;
        const char* text;
    };
    // A whole number beyond int keeps its low 32 bits, so 4294967297 gives 1, while a real one
    // stops at the limits. A text without digits gives 0 and not the fallback of 7.
    const Case cases[] = {
        {"42", 42, 0, 42, ""},
        {"-3.9", -3, -3, -3.9, ""},
        {"1e30", INT_MAX, INT_MAX, 1e30, ""},
        {"-1e30", INT_MIN, INT_MIN, -1e30, ""},
        {"4294967297", 1, 0, 4294967297.0, ""},
        {R"("12abc")", 12, 12, 0, "12abc"},
        {R"("abc")", 0, 0, 0, "abc"},
        {"null", 7, 0, 0, ""},
        {"true", 7, 0, 0, ""},
        {"[1]", 7, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The key stands twice, and 99 must not show up: the first member counts.
        const JsonDocument object = JsonUtil::parse(R"({"a":)" + c.value + R"(,"a":99})");
        EXPECT_EQ(JsonUtil::getInt(object, "a", 7), c.integer);
        EXPECT_EQ(JsonUtil::getStringToInt(object, "a"), c.fromText);
        EXPECT_DOUBLE_EQ(JsonUtil::getDouble(object, "a"), c.real);
        EXPECT_EQ(JsonUtil::getStr(object, "a"), c.text);
    }
}

TEST(Json, WhatIsNoObjectHasNoMembers)
{
    // Text after a complete object spoils it all: not even the "a" before it can be read.
    for (const char* text : {"", "garbage", "[1]", "5", R"("a")", R"({"a":1} trailing)", "{}"}) {
        SCOPED_TRACE(text);
        const JsonDocument value = JsonUtil::parse(text);
        EXPECT_EQ(JsonUtil::getInt(value, "a", 7), 7);
        EXPECT_FALSE(JsonUtil::has(value, "a"));
        EXPECT_FALSE(JsonUtil::getObject(value, "a"));
        EXPECT_TRUE(JsonUtil::getElements(value, "a").empty());
    }
}

TEST(Json, TextThatNestsTooDeeplyIsRefused)
{
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The greatest depth allowed must also survive copying and writing. A million levels would
    // exhaust the stack if they were followed, so the parser has to refuse them on the way down.
    EXPECT_EQ(JsonUtil::write(JsonUtil::copy(JsonUtil::parse(nested(JsonUtil::kMaxDepth)))),
              nested(JsonUtil::kMaxDepth));
    EXPECT_TRUE(JsonUtil::parse(nested(JsonUtil::kMaxDepth + 1)).IsNull());
    EXPECT_TRUE(JsonUtil::parse(nested(1'000'000)).IsNull());
}
