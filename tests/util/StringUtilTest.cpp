/*
 * Checks the text helpers: reading numbers, formatting, cutting, short names, durations, prices,
 * splitting, encoding and UTF-8 checks. Many cases turn on bytes and characters not being the
 * same, as a Hangul syllable takes three bytes and must not be split. Sandbox is needed as the
 * base because one duration takes its words from LanguageManager.
 */
#include "util/StringUtil.h"

#include "support/Sandbox.h"
#include "ui/LanguageManager.h"

#include <climits>

using namespace velmora;
using testing::ElementsAre;

using Strings = Sandbox;

TEST_F(Strings, ALeadingNumberIsReadAndSaturates)
{
    // Spaces and a sign may come first, and reading stops at the first character that is no digit.
    // 2147483648 is one more than an int holds and stays at INT_MAX.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"abc", 0}, {"  -12abc", -12}, {"+7", 7}, {"2147483648", INT_MAX}, {"-99999999999999999999", INT_MIN},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(StringUtil::getStoI(text), number) << text;
}

TEST_F(Strings, APatternThatDoesNotFitItsArgumentsReadsNoneThatAreNotThere)
{
    EXPECT_EQ(StringUtil::format("%s has %03d, 100%%", std::string("Ann"), 7), "Ann has 007, 100%");
    EXPECT_EQ(StringUtil::format("%s to %s", "1"), "1 to ");
    EXPECT_EQ(StringUtil::format("Day %s", 3), "Day 3");
    EXPECT_EQ(StringUtil::format("%s is 50%", "this"), "this is 50%");
    // A pattern that cannot be served comes back unchanged. Passed on to printf, "%n" would write
    // to memory, "%d" would take a text for a number, "%9$s" would ask for a ninth argument and
    // "%*d" for a width.
    for (const char* pattern : {"%n", "%d", "%9$s", "%*d"})
        EXPECT_EQ(StringUtil::format(pattern, "text"), pattern);
}

TEST_F(Strings, ALongResultIsCutBetweenCharacters)
{
    std::string out = "old";
    // The result replaces "old" and ends after 511 bytes. Below, 509 + 3 would make 512, so the
    // syllable is dropped whole; 508 + 3 just fits, and the next one is dropped.
    StringUtil::formatStr(&out, "%s", std::string(600, 'a'));
    EXPECT_EQ(out, std::string(511, 'a'));
    EXPECT_EQ(StringUtil::format("%s한", std::string(509, 'a')), std::string(509, 'a'));
    EXPECT_EQ(StringUtil::format("%s한글", std::string(508, 'a')), std::string(508, 'a') + "한");

    // The loading text shows one more byte at a time.
    for (const auto& [bytes, start] : {std::pair{2, "a"}, {3, "a"}, {4, "a한"}, {7, "a한글"}, {9, "a한글"}})
        EXPECT_EQ(StringUtil::cut("a한글", bytes), start) << bytes;
}

TEST_F(Strings, AShortNameKeepsAWholeInitial)
{
    // The first word, a dot and the first character of the last word; "Fox" is passed over. A name
    // without a space stays whole.
    EXPECT_EQ(StringUtil::getShortName("Red Fox Hill"), "Red.H");
    EXPECT_EQ(StringUtil::getShortName("Red"), "Red");
    EXPECT_EQ(StringUtil::getShortName("Red "), "Red.");
    EXPECT_EQ(StringUtil::getShortName("김 민수"), "김.민");
}

TEST_F(Strings, DurationsAndPricesReadAsTheScreensShowThem)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; 90061 are a day and 3661 seconds. Compact
    // leaves out a day or hour part that is zero, but after a day the hours stay, as 86400 shows.
    const std::tuple<int, bool, bool, const char*> cases[] = {
        {3725, true, false, "01:02:05"},    {125, true, false, "02:05"},      {90061, true, true, "1D 01:01:01"},
        {90061, false, false, "25:01:01"},  {59, false, true, "0D 00:00:59"}, {59, true, true, "00:59"},
        {86400, true, true, "1D 00:00:00"}, {86399, true, true, "23:59:59"},
    };
    for (const auto& [seconds, compact, withDays, text] : cases)
        EXPECT_EQ(StringUtil::getSecondToTimeString(seconds, compact, withDays), text);

    LanguageManager::getInstace()->init("en");
    EXPECT_EQ(StringUtil::getUnlimitedTimeString(359999), "99:59:59");
    // 360000 seconds are 100 hours, from which point whole days are shown: 4 of them, the
    // remaining 4 hours being left out.
    EXPECT_THAT(StringUtil::getUnlimitedTimeString(360000), testing::MatchesRegex("[A-Za-z ]*4[A-Za-z ]*"));
    EXPECT_EQ(StringUtil::getStringToPrice(1234567), "1,234,567");
    EXPECT_EQ(StringUtil::getStringToPrice(999), "999");
    // Months run from 1 to 12; 0 and 13 add nothing to the text.
    EXPECT_EQ(StringUtil::getMonth(0) + StringUtil::getMonth(9) + StringUtil::getMonth(13), "Sept.");
}

TEST_F(Strings, SplittingKeepsEmptyPiecesAndReplacingDoesNotRepeat)
{
    // Pieces are added behind what the vector already holds, and a separator at the end yields one
    // more, empty piece.
    std::vector<std::string> pieces{"kept"};
    StringUtil::split("a,,b,", pieces, ",");
    EXPECT_THAT(pieces, ElementsAre("kept", "a", "", "b", ""));
    EXPECT_THAT(StringUtil::split("", "||"), ElementsAre(""));
    // The inserted text contains the search text again; searching it as well would never end.
    EXPECT_EQ(StringUtil::replaceAll("%s and %s", "%s", "%s%s"), "%s%s and %s%s");
}

TEST_F(Strings, BytesOutsideAsciiAreEncodedAndChecked)
{
    // A space becomes %20 and not a plus, the hex digits are lower case, and "é" is encoded as its
    // two bytes.
    EXPECT_EQ(StringUtil::url_encode("a b&c~+/=é"), "a%20b%26c~%2b%2f%3d%c3%a9");
    for (const char* valid : {"", "abc", "é한😀"})
        EXPECT_TRUE(StringUtil::utf8_check_is_valid(valid)) << valid;
    // In turn: a continuation byte alone, a character cut short, one broken by a "z", a UTF-16
    // surrogate, and a five-byte form.
    for (const char* invalid : {"\x80", "\xc3", "\xe2\x82z", "\xed\xa0\x80", "\xf8\x80\x80\x80\x80"})
        EXPECT_FALSE(StringUtil::utf8_check_is_valid(invalid)) << invalid;
}
