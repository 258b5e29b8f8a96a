/*
 * Covers the way from a text code to letters on screen. LanguageManager is fed small tables, some
 * of them damaged, to show where each text, style and font falls back. The box tests then measure
 * the label inside a TextBox, which is scaled, aligned and given its font according to the text it
 * holds. Boxes are centred on their own origin, so a box of 200 x 60 reaches from -100 to 100 and
 * from -30 to 30.
 */
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "ui/Kit.h"
#include "ui/LanguageManager.h"
#include "ui/RichTextBox.h"
#include "ui/WidgetTest.h"

using namespace velmora;

namespace {

class Tables : public Sandbox {
protected:
    Tables()
    {
        allowMissingAssets();
        writeFile("fonts/en.json", R"({"a_a": "one", "b_b": "two", "c_c": "three"})");
        // German lacks "c_c" and has a number where the text of "b_b" should be, which counts as
        // no text.
        writeFile("fonts/de.json", R"({"a_a": "eins", "b_b": 2})");
        writeFile("fonts/kr.json", "{ cut short");
        writeFile("fonts/fontstyle.json", R"({
            "full": {"fontname": "Changa One", "fontsize": 22, "fontcolor": "#ff8000", "strokesize": 3, "bold": 1},
            "bare": {"strokesize": 1, "strokecolor": ""}, "broken": 5})");
        // The languages member was constructed before these files were written, so the tables have
        // to be read in init() and not earlier.
        files::setAssetDirectory(files::writableDirectory());
    }

    LanguageManager languages;
};

TEST_F(Tables, ATextComesFromTheStoredLanguageThenEnglishThenIsItsCode)
{
    // The stored "de" wins over the "fr" given to init(). "eins" is German, "two" comes from
    // English, and "d_d" is in neither table and comes back as it is.
    settings().setString("velmora_language_code", "de");
    languages.init("fr");
    EXPECT_EQ(languages.getText("a_a") + languages.getText("b_b") + languages.getText("d_d"), "einstwod_d");

    // The choice is stored even where its table cannot be used and the texts stay English.
    for (const char* withoutTable : {"ko", "it", "en"}) {
        languages.changeLanguage(withoutTable);
        EXPECT_EQ(languages.getText("a_a"), "one") << withoutTable;
        EXPECT_EQ(settings().getString("velmora_language_code"), withoutTable);
    }
}

TEST_F(Tables, AStyleIsReadWithItsFallbacks)
{
    languages.init("en");

    // Asked for size 10, the style keeps its own 22; asked for 11, it yields. Its font name is
    // replaced, and ff, 80 and 00 become 255, 128 and 0.
    const FontStyle full = languages.getFontStyle("full", 10);
    EXPECT_EQ(full.fontName, "Berlin Sans FB Demi");
    EXPECT_EQ(full.fontSize, 22);
    EXPECT_EQ(full.fontColor, (Rgb{255, 128, 0}));
    EXPECT_EQ(full.strokeSize, 3.5f);
    EXPECT_EQ(languages.getFontStyle("full", 11).fontSize, 11);

    const FontStyle bare = languages.getFontStyle("bare", 20);
    EXPECT_EQ(bare.strokeSize, 2);
    EXPECT_EQ(bare.fontColor, kWhite);
    EXPECT_EQ(bare.strokeColor, kWhite);

    // "broken" is a number and no object, so a default style of size 30 comes back whatever size
    // was asked for.
    EXPECT_EQ(languages.getFontStyle("broken", 50).fontSize, 30);
}

TEST(FontFiles, AStyleGetsOnlyTheGamesOwnFacesAndALanguagesTextAnyFontOrTheBodyFont)
{
    // For a face outside the game's own, a style gets an empty path, which the caller must expect.
    // A language gets a font file in each case, at the least the body font.
    const struct {
        const char* name;
        const char* ofStyle;
        const char* forLanguage;
    } cases[] = {
        {"Arial", "fonts/ArialBold.ttf", "fonts/ArialBold.ttf"},
        {"GROBOLD", "fonts/GROBOLD.ttf", "fonts/GROBOLD.ttf"},
        {"Berlin Sans FB Demi", "fonts/BerlinSansFBDemi-Bold.ttf", "fonts/BerlinSansFBDemi-Bold.ttf"},
        {"NanumGothicBold", "", "fonts/NanumGothicBold.ttf"},
        {"Microsoft YaHei", "", "fonts/NotoSansCJKsc-Bold.otf"},
        {"Meiryo", "", "fonts/mplus-1p-bold.ttf"},
        {"Luckiest Guy", "", "fonts/ArialBold.ttf"},
        {"", "", "fonts/ArialBold.ttf"},
    };
    for (const auto& font : cases) {
        EXPECT_EQ(LanguageManager::getFontFile(font.name), font.ofStyle) << font.name;
        EXPECT_EQ(LanguageManager::getLanguageFontFile(font.name), font.forLanguage) << font.name;
    }
}

class TextBoxes : public WidgetTest {
protected:
    TextBoxes() : WidgetTest("ko") {}

    // Relies on the box keeping its Label as the first child; the cast is not checked.
    static Label* labelOf(TextBox* box) { return static_cast<Label*>(box->children().front().get()); }

    const std::string longText = "A sentence far too long for its box";
};

TEST_F(TextBoxes, ATextShrinksToFitAndGrowsBackButNeverBeyondItsSize)
{
    TextBox* box = kit::label(longText, {200, 60}, "popup_arial_003", 24);
    EXPECT_NEAR(labelOf(box)->bounds().width, 200, 0.01f);

    // The scale goes back to 1 and no further, although "Short" would have room to grow.
    box->setText("Short");
    box->setText("");
    EXPECT_EQ(box->getText(), "Short");
    EXPECT_EQ(labelOf(box)->scale().x, 1);

    // Now the text wraps at 100 first, and what is still too high is scaled down to the box's 60.
    box->setMultiLine(100);
    box->setText(longText);
    EXPECT_LE(box->getTextWidth(), 100);
    EXPECT_NEAR(labelOf(box)->bounds().height, 60, 0.01f);
}

TEST_F(TextBoxes, ATextStandsAtItsEdgeAndAnIconToItsLeft)
{
    const Rect topRight = labelOf(kit::label("Hi", {200, 60}, "popup_arial_003", 24, ALIGN_RIGHT_TOP))->bounds();
    EXPECT_EQ(Vec2(topRight.maxX(), topRight.maxY()), Vec2(100, 30));

    TextBox* box = kit::label("Hi", {200, 60}, "popup_arial_003", 24, ALIGN_LEFT_BOTTOM);
    Node* icon = sheet({30, 30});
    box->addLeftIcon(icon, 6, 0);
    // The icon takes the left edge at -100; its width of 30 and the gap of 6 push the text to -64.
    EXPECT_EQ(labelOf(box)->bounds().origin(), Vec2(-64, -30));
    EXPECT_EQ(icon->bounds().x, -100);
}

TEST_F(TextBoxes, HangulSwitchesABoxToTheLanguagesFontForGood)
{
    TextBox* box = kit::label("12", {200, 60}, "popup_grobold_001", 24);
    EXPECT_EQ(labelOf(box)->fontFile(), "fonts/GROBOLD.ttf");

    // The switch goes one way: digits alone do not bring the first font back, so a box's font
    // depends on what it held before.
    box->setText("스테이지");
    box->setText("12");
    EXPECT_EQ(labelOf(box)->fontFile(), "fonts/NanumGothicBold.ttf");
}

TEST_F(TextBoxes, RichTextBreaksOnlyBetweenTheLinesOfAPiece)
{
    RichTextBox* box = scene->add(RichTextBox::create(400, 100, "popup_arial_011", 24));
    // The line break inside the first piece counts, but the second piece goes on in the same line
    // despite its other colour.
    box->PushElement("one\ntwo ", 24, box->getFontColor());
    box->PushElement("three", 24, kBlack);

    EXPECT_TRUE(player.sees("one\ntwo three"));
}

} // namespace
