/*
 * Checks how colours are read from hex texts and packed numbers, and how they are darkened.
 */
#include "util/ColorUtil.h"

#include <gmock/gmock.h>

using namespace velmora;

TEST(Colors, AreReadFromHexTextsAndNumbers)
{
    // Of "12345678" the last six digits count. A "#" ends the reading at once, which gives 0 and
    // so black.
    const std::pair<const char*, Rgb> cases[] = {
        {"", kWhite},        {"ff8000", {255, 128, 0}},        {" 0xFF8000zz", {255, 128, 0}},
        {"#ff8000", kBlack}, {"12345678", {0x34, 0x56, 0x78}},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(ColorUtil::getHexStrToColor(text), color) << text;

    EXPECT_EQ(ColorUtil::getHexToColor4B(0x01020304), Rgba(1, 2, 3, 4));
    EXPECT_EQ(ColorUtil::getHexToColor4F(0xff000000).r, 1);
    EXPECT_EQ(ColorUtil::getHexToColor4F(0xff000000).a, 1);
    // Halves are cut, not rounded: 255, 3 and 1 become 127, 1 and 0.
    EXPECT_EQ(ColorUtil::getColorTo(0xff0301, 0.5f), (Rgb{127, 1, 0}));
}
