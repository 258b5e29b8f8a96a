/*
 * Tells the game its language, chosen or detected, and logs requests to vibrate.
 */
#include "engine/app/Device.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <memory>

namespace engine::device {
namespace {

std::string& chosenLanguage()
{
    static std::string code;
    return code;
}

} // namespace

std::string language()
{
    if (!chosenLanguage().empty())
        return chosenLanguage();

    // SDL puts the preferred locale first and leaves freeing the list to the caller.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string code = locales && locales->language ? locales->language : "";
    // A three-letter code such as "fil" becomes "en".
    return code.size() == 2 ? code : "en";
}

void setLanguage(std::string code)
{
    chosenLanguage() = std::move(code);
}

void vibrate(float seconds)
{
    writeLog(LogLevel::Debug, fmt::format("vibrating for {} s", seconds));
}

} // namespace engine::device
