/*
 * Checks labels and rich text by what reaches the screen. A test shows one node alone in the
 * middle, takes a screenshot, and either measures the box around all pixels of one exact colour or
 * compares the whole picture with that of a simpler label. Plain red, blue and white therefore
 * tell outline, shadow and letters apart.
 */
#include "engine/gfx/Renderer.h"
#include "engine/io/Files.h"
#include "engine/text/RichText.h"
#include "support/SceneTest.h"

#include <glm/common.hpp>

#include <filesystem>

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr const char* kBody = "fonts/ArialBold.ttf";
constexpr const char* kDisplay = "fonts/BerlinSansFBDemi-Bold.ttf";
constexpr const char* kKorean = "fonts/NanumGothicBold.ttf";
constexpr const char* kJapanese = "fonts/mplus-1p-bold.ttf";
constexpr const char* kFonts[] = {kBody, kDisplay, "fonts/GROBOLD.ttf", kKorean, kJapanese};

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class Text : public SceneTest {
protected:
    template <class T>
    T* showAlone(T* node)
    {
        scene->removeChildren();
        // The middle of the 400 by 300 screen, on which a label is centred.
        return scene->add(node, {200, 150});
    }

    // The screen's pixels around all that have exactly that colour.
    static Rect inkOf(Rgba color)
    {
        const Image screen = mainLoop().screenshot();
        // Starts inside out, so the first match sets both corners. If nothing matches, the result
        // has a negative size.
        Vec2 low(screen.width, screen.height);
        Vec2 high(0, 0);
        for (int i = 0; i < std::ssize(screen.pixels); ++i) {
            if (screen.pixels[i] == color) {
                // The screenshot's rows run from the top, while y points up: in a picture 300
                // high, row 0 becomes y = 299. The added 1 below makes a single pixel 1 wide and
                // not 0.
                const Vec2 pixel(i % screen.width, screen.height - 1 - i / screen.width);
                low = glm::min(low, pixel);
                high = glm::max(high, pixel + 1.f);
            }
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }

    bool lookAlike(Node* one, Node* other)
    {
        showAlone(one);
        const Image first = mainLoop().screenshot();
        showAlone(other);
        return first.pixels == mainLoop().screenshot().pixels;
    }
};

TEST_F(Text, CapitalsStandInTheMiddleOfATightBoxInEveryFont)
{
    for (const char* font : kFonts) {
        const Label* label = showAlone(Label::create("HEH", font, 60));
        // A line is 1.15 times the font size high, in every font: 60 gives 69.
        EXPECT_FLOAT_EQ(label->height(), 69) << font;
        EXPECT_NEAR(inkOf(kWhite).center().y, 150, 1) << font;
        EXPECT_NEAR(inkOf(kWhite).center().x, 200, 2) << font;
        EXPECT_NEAR(inkOf(kWhite).width, label->width(), 14) << font;
    }
}

TEST_F(Text, AnOutlineWidensTheLabelAndTheShadowIsCastByBothInOneDrawCall)
{
    Label* label = showAlone(Label::create("HH", kBody, 80));
    const Size plain = label->size();
    const Rect letters = inkOf(kWhite);
    label->setOutline(kRed, 4);
    // The label is 80 * 1.15 + 8 = 100 high, so a shadow 100 lower is not hidden by it. The blue
    // box has the size of the red one, which shows that the outline casts it too.
    label->setShadow(kBlue, {0, -100}, 0);

    EXPECT_EQ(label->size(), Size(plain.width + 8, plain.height + 8));
    EXPECT_EQ(inkOf(kWhite), letters);
    EXPECT_EQ(inkOf(kRed), Rect(letters.x - 4, letters.y - 4, letters.width + 8, letters.height + 8));
    EXPECT_EQ(inkOf(kBlue), Rect(inkOf(kRed).origin() - Vec2(0, 100), inkOf(kRed).size()));

    // The counter keeps running, so only the difference tells what one frame costs.
    const long before = renderer().drawCalls();
    mainLoop().draw();
    EXPECT_EQ(renderer().drawCalls() - before, 1);

    label->setText("");
    EXPECT_EQ(label->size(), Size());
}

TEST_F(Text, TheNodesColourAndOpacityTintTheText)
{
    Label* label = showAlone(Label::create("I", kBody, 80));
    label->setTextColor({255, 255, 0, 255});
    label->setColor({255, 0, 255});
    label->setOpacity(128);
    // The two colours multiply to (255, 0, 0), and an opacity of 128 over black leaves 128 of the
    // red.
    EXPECT_EQ(frames::pixelAt({200, 150}), Rgba(128, 0, 0, 255));
}

TEST_F(Text, GlyphsAreMadeForThePixelsThatTheyCover)
{
    Label* shrunk = Label::create("Shrunk", kDisplay, 60);
    shrunk->setScale(0.5f);
    EXPECT_TRUE(lookAlike(shrunk, Label::create("Shrunk", kDisplay, 30)));

    const Image plain = mainLoop().screenshot();
    // Each unit now covers two pixels, so a size of 15 needs the same glyphs as 30 did before, and
    // (100, 75) is the new middle.
    view().setDesignSize({200, 150});
    showAlone(Label::create("Shrunk", kDisplay, 15))->setPosition({100, 75});
    EXPECT_TRUE(mainLoop().screenshot().pixels == plain.pixels);
}

TEST_F(Text, LinesBreakAtBlanksAndBetweenIdeographsButNeverBeforeAFullStop)
{
    // Five ideographs of 20 fill 100 of the 102 allowed. In the fourth case the full stop would
    // then begin a line, so the character before it moves down as well. Korean breaks at its
    // blank, and a word too long for a line is split.
    const std::pair<const char*, const char*> cases[] = {
        {"one two three four", "one two\nthree four"},
        {"one   unbelievable", "one\nunbelieva\nble"},
        {"まちがいをさがそう", "まちがいを\nさがそう"},
        {"找出不同点。好", "找出不同\n点。好"},
        {"틀린 그림찾기", "틀린\n그림찾기"},
    };
    for (const auto& [text, broken] : cases) {
        Label* wrapped = Label::create(text, kBody, 20);
        wrapped->setMaxLineWidth(102);
        EXPECT_LE(wrapped->width(), 102) << text;
        EXPECT_TRUE(lookAlike(wrapped, Label::create(broken, kBody, 20))) << text;
    }

    Label* spaced = Label::create("a\n\nb", kBody, 20);
    spaced->setLineHeight(20);
    // Two steps of the set line height, the empty line being one of them, and then a last line of
    // 20 * 1.15 = 23.
    EXPECT_FLOAT_EQ(spaced->height(), 20 + 20 + 23);
}

TEST_F(Text, AnotherFontSuppliesWhatOneLacksWithoutMixingIdeographs)
{
    // The baseline is that of the label's own font, so this compares the ink and not where it lies.
    const auto inkIn = [this](const char* font, const char* text) {
        showAlone(Label::create(text, font, 30));
        std::vector<Rgba> pixels = mainLoop().screenshot().pixels;
        // Without the black background only the order of the ink is left, which stays the same
        // when the text lies higher or lower.
        std::erase(pixels, Rgba(kBlack));
        return pixels;
    };
    EXPECT_TRUE(inkIn(kBody, "한국어") == inkIn(kKorean, "한국어"));
    EXPECT_TRUE(inkIn(kBody, "日本語です") == inkIn(kJapanese, "日本語です"));
    // The whole text has to come from the Japanese font, and not some of its characters from the
    // Korean one.
    EXPECT_TRUE(inkIn(kKorean, "の简体中文") == inkIn(kJapanese, "の简体中文"));
}

TEST_F(Text, BadFontsAndBadTextsStillGiveALabel)
{
    allowMissingAssets();
    const std::string huge = writeFile("huge.ttf", "");
    std::filesystem::resize_file(huge, 1ull << 32);
    // The stump starts like a real font and ends after 2000 bytes, so it can pass a look at its
    // header and still lack its tables.
    for (const std::string& font : {std::string(), std::string("fonts/absent.ttf"), writeFile("junk.ttf", "junk"),
                                    writeFile("stump.ttf", files::read(kDisplay)->substr(0, 2000)), huge})
        EXPECT_TRUE(lookAlike(Label::create("Play", font, 30), Label::create("Play", kBody, 30))) << font;
    // The stray byte becomes a question mark, the carriage return vanishes, and the two bytes of
    // an unfinished character become one question mark together.
    EXPECT_TRUE(lookAlike(Label::create("a\xff\r-\xe3\x81", kBody, 30), Label::create("a?-?", kBody, 30)));

    for (const int size : {-1, 0, 30, 100'000}) {
        showAlone(Label::create("a\U0001F600", kBody, size))->setOutline(kRed, 2);
        mainLoop().draw();
    }
    EXPECT_THAT(log(), HasSubstr("missing font: fonts/absent.ttf"));
    EXPECT_THAT(log(), HasSubstr("missing glyph: U+1F600"));
}

TEST_F(Text, ALabelKeepsItsLookWhileOthersFillTheGlyphCache)
{
    // The next showAlone() takes this label out of the scene. It remains usable because no frame
    // step follows; one would empty the pool that keeps it alive.
    Label* kept = showAlone(Label::create("Kept", kBody, 40));
    mainLoop().draw();
    for (int size = 300; size < 310; ++size) {
        showAlone(Label::create("MWQ", kBody, size));
        mainLoop().draw();
    }
    EXPECT_TRUE(lookAlike(kept, Label::create("Kept", kBody, 40)));
}

TEST_F(Text, RichTextFlowsFromTheTopOfItsBoxInItsOwnColours)
{
    registerFont("Display", kDisplay);
    // Centred on (200, 150), the box runs from 50 to 350 across and has its top at 250. The first
    // line is as high as its largest text, 69, and the second is 40 * 1.15 = 46, so its middle
    // lies 23 below the first.
    RichText* text = showAlone(RichText::create({300, 200}, HorizontalAlign::Right));
    text->addText("HH ", "Display", 60, kRed);
    text->addText("H", "unknown", 40, kBlue);
    text->addLineBreak();
    text->addText("H", "Display", 40, kWhite);

    EXPECT_EQ(text->text(), "HH H\nH");
    EXPECT_NEAR(inkOf(kRed).center().y, 250 - 69 / 2.f, 1);
    // The sizes differ but share a baseline, so both capitals end at the same height.
    EXPECT_NEAR(inkOf(kRed).y, inkOf(kBlue).y, 1);
    EXPECT_LT(inkOf(kRed).maxX(), inkOf(kBlue).x);
    EXPECT_NEAR(inkOf(kBlue).maxX(), 350, 5);
    EXPECT_NEAR(inkOf(kWhite).maxX(), 350, 5);
    EXPECT_NEAR(inkOf(kWhite).center().y, 250 - 69 - 23, 1);
}

TEST_F(Text, OnlyTheLinksOfARichTextCastItsLinkShadow)
{
    registerFont("Display", kDisplay);
    RichText* text = showAlone(RichText::create({300, 200}, HorizontalAlign::Left));
    text->addText("H", "Display", 60, kWhite);
    text->addText("H", "Display", 60, kRed, true);
    text->setLinkShadow(kBlue, {0, -80}, 0);

    // Had the white letter cast a shadow as well, the blue box would reach further to the left
    // than the red one.
    EXPECT_EQ(inkOf(kBlue), Rect(inkOf(kRed).origin() - Vec2(0, 80), inkOf(kRed).size()));
}

} // namespace
