#pragma once

#include <string>
#include <string_view>

namespace engine {

class Font;

// Picks the font for each character of one text: its own, else another of the assets' "fonts" folder.
class FontChoice {
public:
    // An empty or unusable file gives the default font.
    FontChoice(const std::string& fontFile, std::u32string_view text);

    // Null only when the assets hold no font at all.
    Font* own() const { return m_Own; }
    // For a character that no font has, the text's own font, which draws a box.
    Font* fontFor(char32_t character) const;

private:
    Font* m_Own;
    bool m_HasAllIdeographs = true;
};

// Chinese and Japanese signs, which need no blank between them for a line to break.
bool isIdeographic(char32_t character);

} // namespace engine
