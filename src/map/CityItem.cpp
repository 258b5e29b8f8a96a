/*
 * Draws one city's card from the player's record of that episode. Whether a record exists decides
 * nearly everything: with one the card becomes a button that travels to the city, without one it
 * becomes a flat grey picture under a lock. Both are built by the same createContent, which varies
 * only the look and the tallies.
 */
#include "map/CityItem.h"

#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "map/TravelKit.h"
#include "util/CommonUtil.h"

#include <fmt/core.h>

namespace velmora {
namespace {

// What differs between the card's states: picture names without folder and extension, the heights
// of the spot and the number, and the number's text style.
struct Look {
    const char* frame;
    const char* spot;
    int spotY;
    const char* numberStyle;
    int numberY;
};

constexpr Look kSelected{"item_frame_selected", "icon_spot_on", 213, "popup_arial_008", 222};
constexpr Look kReached{"item_frame", "icon_spot", 193, "popup_arial_009", 198};
constexpr Look kLocked{"item_frame", "icon_spot_off", 193, "popup_arial_010", 198};

constexpr std::uint8_t kLockedOpacity = 200;

std::string cardFile(const char* name)
{
    return fmt::format("images/popup/citymap/{}.png", name);
}

Sprite* cardPicture(const char* name)
{
    return kit::picture(cardFile(name));
}

// The count is capped at the total, so 5 of 4 reads "4/4".
TextBox* tally(int count, int total, Size box)
{
    return kit::label(fmt::format("{}/{}", std::min(count, total), total), box, "popup_arial_006", 18);
}

} // namespace

bool CityItem::initWithParams(int episode, bool selected)
{
    // Both members are set first because createContent and createPhoto read them.
    m_Episode = episode;
    m_Selected = selected;

    const UserEpisode* record = UserInfo::getInstance()->getUserEpisode(episode);
    if (record)
        add(kit::button(createContent(record), [this] { onCityHandler(); }));
    else
        addLocked(createContent(nullptr));
    return true;
}

Node* CityItem::createContent(const UserEpisode* record) const
{
    // Being selected outranks the rest, so a locked city in the middle of the map gets the
    // selected frame here and is still greyed by addLocked.
    const Look& look = m_Selected ? kSelected : record ? kReached : kLocked;

    Node* content = kit::face(cardFile(look.frame));
    content->add(record ? createPhoto(record->m_StarCount, record->m_CollectionCount) : createPhoto(0, 0), {0, -20});
    content->add(cardPicture(look.spot), {0, look.spotY});
    content->add(kit::label(std::to_string(m_Episode), {35, 25}, look.numberStyle, 28), {-1, look.numberY});
    return content;
}

Node* CityItem::createPhoto(int stars, int landmarks) const
{
    Node* photo = Node::create();
    // Scaling the photo node enlarges its flag, name and tallies along with it.
    photo->setScale(m_Selected ? 1.1f : 1);
    photo->add(cardPicture("photo_frame"));
    photo->add(kit::cityPicture(m_Episode), {0, 17});
    photo->add(CommonUtil::getEpisodeFlag(m_Episode, 67, 34, 1), {-82, 157});
    photo->add(kit::label(kit::cityName(m_Episode), {150, 35}, "popup_arial_007", 22, ALIGN_LEFT_MIDDLE), {36, 157});
    photo->add(cardPicture("icon_star"), {-66, -108});
    photo->add(tally(stars, kStagesPerEpisode * kMaxStars, {60, 25}), {-26, -110});
    photo->add(cardPicture("icon_camera"), {32, -108});
    photo->add(tally(landmarks, kLandmarksPerEpisode, {50, 25}), {67, -110});
    return photo;
}

void CityItem::addLocked(Node* content)
{
    // Flattened first, so that the card turns grey and translucent as one piece.
    content->setPosition({150, 250});
    // The content was moved to half of 300 by 500, which centres it in the picture. Only the
    // picture joins the card, so nothing in it reacts to a tap.
    Sprite* still = add(CommonUtil::renderToSprite(content, {300, 500}));
    CommonUtil::toGrayScale(still);
    still->setOpacity(kLockedOpacity);
    // Added after the greying and as a separate child, so the lock keeps its colours and full
    // opacity.
    add(cardPicture("icon_lock"));
}

void CityItem::onCityHandler() const
{
    // A tap on the city where the player already is does nothing.
    if (m_Episode != UserInfo::getInstance()->getCurrentEpisode())
        GameManager::getInstance()->episodeLoading(m_Episode);
}

} // namespace velmora
