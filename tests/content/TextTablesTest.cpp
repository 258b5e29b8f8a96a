/*
 * Holds the text tables, font files and style table under fonts/ to each other. The parameterised
 * tests run once per language: one compares its table with the English one code by code, the other
 * looks up its characters in the fonts that draw it. The last test needs no language and checks
 * the style table by itself.
 */
#include "engine/io/Files.h"
#include "util/Json.h"

#include <fmt/core.h>
#include <ft2build.h>
#include <gmock/gmock.h>
#include <utf8cpp/utf8.h>
#include FT_FREETYPE_H

#include <map>
#include <set>

using namespace testing;

namespace {

using Table = std::map<std::string, std::string>;

rapidjson::Document parse(const std::string& name)
{
    // An unreadable file is parsed as empty text, which leaves the document null just as malformed
    // JSON does, so one check catches both. The failure is not fatal, and the empty object lets
    // callers go on to GetObject().
    rapidjson::Document document;
    document.Parse(engine::files::read("fonts/" + name + ".json").value_or(""));
    if (!document.IsObject()) {
        ADD_FAILURE() << name << ".json is not a JSON object";
        document.SetObject();
    }
    return document;
}

Table textsOf(const std::string& language)
{
    Table texts;
    const rapidjson::Document document = parse(language);
    // RapidJSON keeps repeated members, so a doubled code still shows up here: emplace refuses the
    // second one and its text is dropped.
    for (const auto& [code, text] : document.GetObject())
        EXPECT_TRUE(texts.emplace(code.GetString(), text.GetString()).second) << code.GetString() << " is there twice";
    return texts;
}

// Each "%" with the character after it.
std::string placeholdersOf(const std::string& text)
{
    std::string found;
    // The search resumes one character on, not two, so "%%s" yields "%%%s". A "%" at the very end
    // is added alone.
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1))
        found += text.substr(at, 2);
    return found;
}

// A language, and the fonts that draw it.
struct Language {
    std::string table;
    std::vector<std::string> fonts;
};

class TextTable : public TestWithParam<Language> {};

const std::vector<std::string> kLatinFonts = {"ArialBold.ttf", "BerlinSansFBDemi-Bold.ttf", "GROBOLD.ttf"};

INSTANTIATE_TEST_SUITE_P(Languages, TextTable,
                         Values(Language{"en", kLatinFonts}, Language{"de", kLatinFonts}, Language{"fr", kLatinFonts},
                                Language{"es", kLatinFonts}, Language{"pt", kLatinFonts},
                                Language{"kr", {"NanumGothicBold.ttf"}}, Language{"ja", {"mplus-1p-bold.ttf"}},
                                Language{"zh", {"NotoSansCJKsc-Bold.otf"}}),
                         [](const auto& test) { return test.param.table; });

TEST_P(TextTable, HasTheCodesAndPlaceholdersOfTheEnglishTable)
{
    const Table english = textsOf("en");
    Table texts = textsOf(GetParam().table);

    // The loading popup animates the last two bytes.
    EXPECT_THAT(texts["common_txt_loading"], EndsWith("..."));
    // Codes are struck off as they are checked, so whatever remains is unknown to English.
    // Indexing a missing code inserts an empty text, which fails the first check.
    for (const auto& [code, original] : english) {
        EXPECT_NE(texts[code], "") << code;
        EXPECT_EQ(placeholdersOf(texts[code]), placeholdersOf(original)) << code;
        // The whole string has to match, so "%d" or a stray "%" fails even where English has the
        // same.
        EXPECT_THAT(placeholdersOf(texts[code]), MatchesRegex("(%s)*")) << code;
        texts.erase(code);
    }
    EXPECT_THAT(texts, IsEmpty()) << "English lacks these";
}

TEST_P(TextTable, HasAGlyphForEveryCharacterInTheFontsOfItsLanguage)
{
    // A language's own name is only ever shown in that language.
    Table texts = textsOf(GetParam().table);
    for (const std::string other : {"de", "es", "fr", "ja", "kr", "pt", "zh"}) {
        if (other != GetParam().table)
            texts.erase("common_txt_" + other);
    }

    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (const std::string& font : GetParam().fonts) {
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(library, engine::files::fullPath("fonts/" + font).c_str(), 0, &face), 0) << font;
        for (const auto& [code, text] : texts) {
            // Malformed UTF-8 makes the conversion throw, which fails the test as well. Glyph
            // index 0 means that the font lacks the character; a line break needs no glyph.
            for (const char32_t character : utf8::utf8to32(text))
                EXPECT_TRUE(character == '\n' || FT_Get_Char_Index(face, character))
                    << fmt::format("{} lacks U+{:04X} of {}", font, unsigned(character), code);
        }
    }
    // Also closes the faces opened in the loop.
    FT_Done_FreeType(library);
}

TEST(FontStyles, EveryStyleOfTheScreensHasAShippedFontAndWellFormedColours)
{
    const std::map<std::string, std::set<int>> families = {
        {"btn_sans", {1, 2, 3, 4, 5, 6, 7}},
        {"popup_arial", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {"popup_grobold", {1, 2, 3}},
        {"popup_sans", {1, 2, 5, 6, 8, 9, 10, 11, 12, 13, 14, 17, 18, 20}},
        {"ui_arial", {1, 2, 3, 4, 5, 6, 7, 9, 10}},
        {"ui_grobold", {1}},
        {"ui_sans", {1, 2, 3, 4, 6}},
    };
    const rapidjson::Document styles = parse("fontstyle");
    for (const auto& [family, numbers] : families) {
        // The number is padded to three digits: "ui_grobold" with 1 looks for "ui_grobold_001".
        for (const int number : numbers)
            EXPECT_TRUE(styles.HasMember(fmt::format("{}_{:03}", family, number))) << family << number;
    }

    for (const auto& [name, style] : styles.GetObject()) {
        SCOPED_TRACE(name.GetString());
        // Fatal, because the lookups below need both members to exist.
        ASSERT_TRUE(style.HasMember("fontname") && style.HasMember("fontcolor"));
        EXPECT_THAT(std::string(style["fontname"].GetString()), AnyOf("Arial", "Berlin Sans FB Demi", "GROBOLD"));
        for (const auto& [key, value] : style.GetObject()) {
            // Covers "fontcolor" and any other key with that ending; capital hex digits are
            // refused.
            if (std::string_view(key.GetString()).ends_with("color")) {
                EXPECT_THAT(value.GetString(), MatchesRegex("#[0-9a-f]{6}"));
            }
        }
    }
}

} // namespace
