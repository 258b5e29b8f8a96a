#pragma once

#include "ui/FontStyle.h"

#include <map>
#include <string>

namespace velmora {

// Keeps the texts of the player's language and the font styles.
class LanguageManager {
public:
    static LanguageManager* getInstace();

    // The stored language holds over the device's.
    void init(const std::string& deviceCode);
    void changeLanguage(const std::string& code);
    void initLocaleLanguage();

    // In the current language, else in English, else the code itself.
    std::string getText(const std::string& code) const;
    std::string getItemText(int itemType) const;
    std::string getEpisodeName(int episode) const;

    // A size of 10 or less takes the style's own.
    FontStyle getFontStyle(const std::string& styleName, int size) const;
    // The language's own font where it has one, else the given one.
    std::string getFontName(const std::string& fontName) const;
    // The file of one of the game's three faces that a style names; empty for any other name, which gives the engine's
    // default font.
    static std::string getFontFile(const std::string& fontName);
    // For a text in a language's own letters: the file of any of the game's fonts, and the body font for another name.
    static std::string getLanguageFontFile(const std::string& fontName);

    std::string m_LanguageCode;

private:
    using TextTable = std::map<std::string, std::string>;

    TextTable m_English;
    TextTable m_Local;
    std::map<std::string, FontStyle> m_Styles;
};

} // namespace velmora
