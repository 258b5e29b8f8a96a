#include "engine/text/FontChoice.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace engine {
namespace {

constexpr const char* kFontFolder = "fonts/";
constexpr const char* kDefaultFont = "fonts/ArialBold.ttf";

struct Fallbacks {
    Fallbacks()
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(files::fullPath(kFontFolder), error)) {
            if (entry.path().extension() == ".ttf" || entry.path().extension() == ".otf")
                bySize.emplace(entry.file_size(error), kFontFolder + entry.path().filename().string());
        }
    }

    std::set<std::pair<std::uintmax_t, std::string>> bySize;
    std::set<char32_t> reportedMissing;
};

bool has(const Font* font, char32_t character)
{
    return font && font->glyphOf(character) != 0;
}

// Walks (size, file) pairs.
template <class Iterator>
Font* firstWith(char32_t character, Iterator from, Iterator to)
{
    for (; from != to; ++from) {
        if (Font* font = Font::open(from->second); has(font, character))
            return font;
    }
    return nullptr;
}

// Ideographs come from the largest font, which has them all; the rest from the one that is most specialised.
Font* fallbackFor(char32_t character)
{
    const auto& bySize = immortal<Fallbacks>()->bySize;
    if (isIdeographic(character))
        return firstWith(character, bySize.rbegin(), bySize.rend());
    Font* standard = Font::open(kDefaultFont);
    return has(standard, character) ? standard : firstWith(character, bySize.begin(), bySize.end());
}

} // namespace

FontChoice::FontChoice(const std::string& fontFile, std::u32string_view text)
    : m_Own(fontFile.empty() ? nullptr : Font::open(fontFile))
{
    if (!m_Own)
        m_Own = Font::open(kDefaultFont);
    m_HasAllIdeographs = std::ranges::all_of(text, [this](char32_t c) { return !isIdeographic(c) || has(m_Own, c); });
}

Font* FontChoice::fontFor(char32_t character) const
{
    // A font with only some of the text's ideographs gives none, or the text would be a mix of two hands.
    if (has(m_Own, character) && (m_HasAllIdeographs || !isIdeographic(character)))
        return m_Own;
    if (Font* fallback = fallbackFor(character))
        return fallback;

    if (immortal<Fallbacks>()->reportedMissing.insert(character).second)
        logMissing("glyph", fmt::format("U+{:04X}", static_cast<std::uint32_t>(character)));
    return m_Own;
}

bool isIdeographic(char32_t character)
{
    constexpr std::pair<char32_t, char32_t> kBlocks[] = {
        {0x2e80, 0x312f},   // radicals, punctuation, kana
        {0x31f0, 0x9fff},   // Han
        {0xf900, 0xfaff},   // compatibility forms
        {0xff00, 0xff9f},   // full-width and half-width forms
        {0x20000, 0x3ffff}, // rare Han
    };
    return std::ranges::any_of(kBlocks,
                               [=](auto block) { return character >= block.first && character <= block.second; });
}

} // namespace engine
