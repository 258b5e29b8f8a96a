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
    // Empty for a name that is none of the game's fonts.
    static std::string getFontFile(const std::string& fontName);

    std::string m_LanguageCode;

private:
    using TextTable = std::map<std::string, std::string>;

    TextTable m_English;
    TextTable m_Local;
    std::map<std::string, FontStyle> m_Styles;
};

} // namespace velmora
