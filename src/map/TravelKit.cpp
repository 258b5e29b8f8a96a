/*
 * Builds the pictures, names and small controls that the travel popups have in common. Pictures
 * are found by number in the file name, while names come from the language manager or the game
 * config. Each call makes a new node, which the caller has to add to its scene.
 */
#include "map/TravelKit.h"

#include "data/GameConfig.h"
#include "ui/LanguageManager.h"

#include <fmt/core.h>

namespace velmora::kit {

Sprite* cityPicture(int episode)
{
    return picture(fmt::format("images/episode/citymap/{}.jpg", episode));
}

std::string cityName(int episode)
{
    return LanguageManager::getInstace()->getEpisodeName(episode);
}

Sprite* landmarkPicture(int landmark, float scale)
{
    Sprite* sprite = picture(fmt::format("images/landmark/{}.png", landmark));
    sprite->setScale(scale);
    return sprite;
}

std::string landmarkName(int landmark, const std::string& unnamed)
{
    // The lookup takes the current language at the time of the call, so a name already shown does
    // not follow a later switch.
    const std::string name =
        GameConfig::getInstance()->getLandmarkName(landmark, LanguageManager::getInstace()->m_LanguageCode);
    // An empty name counts as missing, which gives the caller's fallback its turn.
    return name.empty() ? unnamed : name;
}

TextBox* cheeringTitle(const std::string& code, Size box, int gap)
{
    // The mascot takes its room first, so that a long title shrinks to what is left.
    TextBox* title = label("", box, "popup_sans_012", 45);
    title->addLeftIcon(picture("images/common/character/happy.png", {128, 97}), gap, gap);
    title->setCode(code);
    return title;
}

CustomCheckBox* shareCheckBox()
{
    return CustomCheckBox::create(picture("images/common/icon/checkbg_green.png"),
                                  picture("images/common/icon/check_green.png"));
}

SpriteButton* cheerButton(Click click)
{
    return yellowButton("common_button_ohyeah", std::move(click));
}

} // namespace velmora::kit
