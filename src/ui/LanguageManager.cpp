/*
 * Answers text, font and style lookups, mostly from JSON tables. init has to run first: it settles
 * the language, reads the styles, the English texts and the language's own texts, and registers
 * the fonts. A change of language reloads only the language's own table. A text or style that is
 * not found gives a fallback and not an error.
 */
#include "ui/LanguageManager.h"

#include "data/GameTypes.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/text/RichText.h"
#include "util/ColorUtil.h"
#include "util/JsonUtil.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr const char* kLanguageKey = "velmora_language_code";
constexpr const char* kEnglishTable = "fonts/en.json";
constexpr int kLargestIgnoredSize = 10;
constexpr const char* kBodyFontFile = "fonts/ArialBold.ttf";

constexpr struct {
    std::string_view code;
    const char* file;
} kTextTables[] = {
    {"de", "fonts/de.json"}, {"fr", "fonts/fr.json"}, {"es", "fonts/es.json"}, {"ko", "fonts/kr.json"},
    {"pt", "fonts/pt.json"}, {"ja", "fonts/ja.json"}, {"zh", "fonts/zh.json"},
};

// The game's own faces, which styles name, and the fonts of languages, which only their letters bring in.
constexpr struct {
    const char* name;
    const char* file;
    // Null marks one of the game's own faces. getFontFile takes only these rows, and getFontName
    // only the others.
    const char* language = nullptr;
} kFonts[] = {
    {"Berlin Sans FB Demi", "fonts/BerlinSansFBDemi-Bold.ttf"},
    {"GROBOLD", "fonts/GROBOLD.ttf"},
    {"Arial", kBodyFontFile},
    {"NanumGothicBold", "fonts/NanumGothicBold.ttf", "ko"},
    {"Microsoft YaHei", "fonts/NotoSansCJKsc-Bold.otf", "zh"},
    {"Meiryo", "fonts/mplus-1p-bold.ttf", "ja"},
};

// Hands each member of a JSON asset to `take(name, value)`.
template <class Take>
void readTable(const std::string& file, Take take)
{
    // An unreadable file goes on as empty text, which is no JSON object, so it is logged like a
    // malformed one and nothing is taken from it.
    const JsonDocument table = JsonUtil::parse(files::read(file).value_or(""));
    if (!table.IsObject()) {
        logMissing("table", file);
        return;
    }
    for (const auto& member : table.GetObject())
        take(member.name.GetString(), member.value);
}

void readTexts(const std::string& file, std::map<std::string, std::string>& texts)
{
    readTable(file, [&](const char* code, const JsonValue& text) {
        // Members that are not strings are skipped, and a code already in the map keeps its text.
        if (text.IsString())
            texts.emplace(code, text.GetString());
    });
}

// From "#rrggbb"; white when it is missing or empty.
Rgb colorOf(const JsonValue& style, const char* key)
{
    const std::string text = JsonUtil::getStr(style, key);
    // Skips the "#" and drops what follows six digits, so "#ff8800ff" gives "ff8800". An empty
    // text is passed on as it is, because substr(1) on it would throw.
    return ColorUtil::getHexStrToColor(text.empty() ? text : text.substr(1, 6));
}

FontStyle styleOf(const JsonValue& style)
{
    const std::string fontName = JsonUtil::getStr(style, "fontname");
    const float stroke = JsonUtil::getFloat(style, "strokesize");
    // Changa One has no row in kFonts, so its styles take Berlin Sans FB Demi. A stroke is widened
    // by 0.5 and is at least 2 wide: 1 gives 2, 3 gives 3.5, and 0 or less gives none.
    return {
        .fontSize = JsonUtil::getInt(style, "fontsize"),
        .fontName = fontName == "Changa One" ? "Berlin Sans FB Demi" : fontName,
        .fontColor = colorOf(style, "fontcolor"),
        .strokeColor = colorOf(style, "strokecolor"),
        .strokeSize = stroke > 0 ? std::max(2.f, stroke + 0.5f) : 0,
        .shadowColor = colorOf(style, "shadowcolor"),
        .shadowDistance = JsonUtil::getFloat(style, "shadowdistance"),
        .shadowSize = JsonUtil::getFloat(style, "shadowsize"),
        .shadowOpacity = JsonUtil::getFloat(style, "shadowopacity"),
        .bold = JsonUtil::getInt(style, "bold") == 1,
    };
}

// Prices and finished sentences are looked up too, and their absence is no fault.
bool looksLikeACode(std::string_view text)
{
    // "popup_title" counts as a code; "1,200" and "Well done" do not.
    return text.find('_') != text.npos && text.find(' ') == text.npos;
}

} // namespace

LanguageManager* LanguageManager::getInstace()
{
    return immortal<LanguageManager>();
}

void LanguageManager::init(const std::string& deviceCode)
{
    m_LanguageCode = settings().getString(kLanguageKey, deviceCode);
    readTable("fonts/fontstyle.json", [this](const char* name, const JsonValue& style) {
        if (style.IsObject())
            m_Styles.emplace(name, styleOf(style));
    });
    readTexts(kEnglishTable, m_English);
    // Reads m_LanguageCode, so it comes after the language is settled above.
    initLocaleLanguage();

    for (const auto& font : kFonts)
        registerFont(font.name, font.file);
}

void LanguageManager::changeLanguage(const std::string& code)
{
    settings().setString(kLanguageKey, code);
    m_LanguageCode = code;
    // Only later lookups see the new texts; the English table, styles and fonts stay as init
    // loaded them.
    initLocaleLanguage();
}

// English, and every language without a table, falls through to the English texts.
void LanguageManager::initLocaleLanguage()
{
    // Without this, codes that the new language lacks would keep the old language's words, and
    // shared codes would not be replaced.
    m_Local.clear();
    for (const auto& table : kTextTables)
        if (table.code == m_LanguageCode)
            readTexts(table.file, m_Local);
}

std::string LanguageManager::getText(const std::string& code) const
{
    for (const TextTable* table : {&m_Local, &m_English})
        if (const auto found = table->find(code); found != table->end())
            return found->second;

    if (looksLikeACode(code))
        logMissing("text", code);
    return code;
}

std::string LanguageManager::getItemText(int itemType) const
{
    // In the order of the item types from ITEM_COMBO, which is subtracted to get the index;
    // isStockedItem keeps other numbers out.
    constexpr const char* codes[] = {"item_txt_combo", "item_txt_shield", "item_txt_extratime", "item_txt_hint",
                                     "item_txt_freeze"};
    return isStockedItem(itemType) ? getText(codes[itemType - ITEM_COMBO]) : fmt::format("{} item", itemType);
}

std::string LanguageManager::getEpisodeName(int episode) const
{
    // Episode 7 looks up "episode_title_007".
    return getText(fmt::format("episode_title_{:03}", episode));
}

FontStyle LanguageManager::getFontStyle(const std::string& styleName, int size) const
{
    const auto found = m_Styles.find(styleName);
    if (found == m_Styles.end()) {
        logMissing("font style", styleName);
        return {};
    }

    // A copy, so the size asked for here does not change the stored style.
    FontStyle style = found->second;
    if (size > kLargestIgnoredSize)
        style.fontSize = size;
    return style;
}

std::string LanguageManager::getFontName(const std::string& fontName) const
{
    // The null test comes first because the game's own faces have no language to compare. With
    // "ja" any name becomes "Meiryo"; with "de" the given name is kept.
    for (const auto& font : kFonts)
        if (font.language && font.language == m_LanguageCode)
            return font.name;
    return fontName;
}

std::string LanguageManager::getFontFile(const std::string& fontName)
{
    for (const auto& font : kFonts)
        if (!font.language && font.name == fontName)
            return font.file;
    return "";
}

std::string LanguageManager::getLanguageFontFile(const std::string& fontName)
{
    for (const auto& font : kFonts)
        if (font.name == fontName)
            return font.file;
    return kBodyFontFile;
}

} // namespace velmora
