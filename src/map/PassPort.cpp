/*
 * Builds the passport popup from the player model: a fixed player card, and a page that is remade
 * for each episode. The arrows call turnTo, which sets m_Episode and lets onUpdateContent clear
 * m_PageNode and fill it again with heading, stamps, landmarks and gift. What has to survive a
 * page turn is therefore placed on the popup, not on the page node. The gift button leads on to
 * LandMarkReward for the episode shown.
 */
#include "map/PassPort.h"

#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "host/HostBridge.h"
#include "map/LandMarkReward.h"
#include "map/TravelKit.h"
#include "ui/GameTutorial.h"
#include "ui/ProfileSprite.h"
#include "util/CommonUtil.h"
#include "util/StringUtil.h"

namespace velmora {
namespace {

std::string shownUserId(const UserInfo& user)
{
    // The first id that is not empty wins: m_UserIdx, then m_PlayerId, then the identifier from
    // getUniqueIdentifier.
    if (!user.m_UserIdx.empty())
        return user.m_UserIdx;
    return user.m_PlayerId.empty() ? getUniqueIdentifier() : user.m_PlayerId;
}

} // namespace

bool PassPort::initWithParams(int episode, bool allClearTutorial)
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    m_Episode = episode < 1 ? UserInfo::getInstance()->getCurrentEpisode() : episode;

    place(kit::ninePatch("images/common/frame/frame_brown2.png", kit::kLargeCorners, {817, 505}), {0, -4});
    place(kit::picture("images/common/frame/frame_shadow.png"), {-92, 0});
    place(kit::picture("images/popup/passport/cbg.png"));
    place(kit::closeButton(this), {391, 231});
    addPlayerCard();

    m_PageNode = place(Node::create());
    m_PageNode->setCascading(true);
    m_LeftButton =
        placeTopLeft(kit::button("images/popup/passport/left_btn.png", [this] { onLeftButtonHandler(); }), {396, 391});
    m_RightButton = placeTopLeft(kit::button("images/popup/passport/right_btn.png", [this] { onRightButtonHandler(); }),
                                 {867, 391});
    // Needs the page node and both arrows, so it comes after they are made.
    onUpdateContent();

    if (allClearTutorial)
        GameManager::getInstance()->showTutorial(GameTutorial::create({TUTORIAL_ALL_STAGE_CLEAR}, m_Episode));
    return true;
}

void PassPort::addPlayerCard()
{
    const UserInfo& user = *UserInfo::getInstance();
    const std::string idLine = StringUtil::format(kit::textOf("common_txt_userid"), shownUserId(user));
    place(kit::label(idLine, {230, 35}, "popup_arial_003", 18), {-240, 193});

    placeTopLeft(ClipNode::create(kit::picture("images/popup/passport/profile_clip.png"), 0.05f), {239, 218})
        ->add(ProfileSprite::create(user.m_PictureId, "images/popup/passport/profile_img.png", 150, 150));
    // Placed after the clipped profile picture, at the same spot, so that the stroke lies over its
    // edge.
    placeTopLeft(kit::picture("images/popup/passport/profile_stroke.png"), {239, 218});

    // The value sits 31 below its caption: a caption at -8 has its value at -39.
    const auto addField = [this](const char* caption, const std::string& value, float y) {
        place(kit::text(caption, {240, 40}, "popup_arial_005", 16, ALIGN_LEFT_MIDDLE), {-240, y});
        place(kit::label(value, {220, 40}, "popup_arial_003", 18, ALIGN_LEFT_MIDDLE), {-240, y - 31});
    };
    addField("popup_txt_name", user.getUserName(), -8);
    addField("popup_txt_currentcity", kit::cityName(user.getCurrentEpisode()), -78);
    addField("popup_txt_alllandmark", std::to_string(user.m_Collection), -148);
}

void PassPort::turnTo(int episode)
{
    m_Episode = episode;
    onUpdateContent();
}

void PassPort::onUpdateContent()
{
    const UserInfo& user = *UserInfo::getInstance();
    m_PageNode->removeChildren();
    m_LeftButton->setEnabled(m_Episode > 1);
    // The player can leaf back to episode 1 and forward to the last episode UserInfo reports, not
    // beyond.
    m_RightButton->setEnabled(m_Episode < user.getLastEpisode());

    const std::string heading = StringUtil::format(kit::textOf("popup_msg_landmarkin"), kit::cityName(m_Episode));
    m_PageNode->add(CommonUtil::getEpisodeFlag(m_Episode, 134, 67, 1), {8, 167});
    m_PageNode->add(kit::text("popup_msg_giftbylandmark", {330, 30}, "popup_arial_016", 16, ALIGN_LEFT_MIDDLE),
                    {105, 72});
    m_PageNode->add(kit::label(heading, {330, 50}, "popup_arial_005", 24, ALIGN_LEFT_MIDDLE), {105, 99});

    // Null for an episode without a record; the page then has no stamps, and its gift button stays
    // disabled.
    const UserEpisode* record = user.getUserEpisode(m_Episode);
    if (record)
        addStamps(*record);
    // As an argument, addLandmarks runs before addGift, which needs its count.
    addGift(record, addLandmarks());
}

void PassPort::addStamps(const UserEpisode& record)
{
    m_PageNode->add(kit::picture("images/popup/passport/stamp_arrived.png"), {149, 167});
    addDate(record.m_Arrive, 180);

    // A departure that is empty or all zeros means the player has not left yet: the stamp is the
    // off picture and carries no date.
    if (record.m_Departure.empty() || record.m_Departure == "0000-00-00") {
        m_PageNode->add(kit::picture("images/popup/passport/stamp_depature_off.png"), {291, 167});
        return;
    }
    m_PageNode->add(kit::picture("images/popup/passport/stamp_depature_on.png"), {291, 167});
    addDate(record.m_Departure, 324);
}

void PassPort::addDate(const std::string& date, float x)
{
    const std::vector<std::string> parts = StringUtil::split(date, "-"); // year, month, day
    // A date without exactly three parts is left out, while its stamp stays.
    if (parts.size() != 3)
        return;

    // A month part of 03 and a day part of 07 give the name getMonth has for 3, then ".07". The
    // year goes on a line of its own beneath.
    const std::string day = StringUtil::getMonth(StringUtil::getStoI(parts[1])) + "." + parts[2];
    m_PageNode->add(kit::label(day, {60, 25}, "popup_arial_015", 15), {x, 178});
    m_PageNode->add(kit::label(parts[0], {60, 25}, "popup_arial_015", 20), {x, 152});
}

int PassPort::addLandmarks()
{
    int collected = 0;
    for (int i = 0; i < kLandmarksPerEpisode; ++i) {
        const int landmark = firstLandmarkOf(m_Episode) + i;
        // A landmark not yet collected leaves its cell empty. The others do not move up, because
        // the place comes from i and not from the count.
        if (UserInfo::getInstance()->getStageCount(landmark, true) < 1)
            continue;

        ++collected;
        // Two columns, filled row by row: 0 is at (43, -7), 1 at (257, -7), 2 at (43, -137) and 3
        // at (257, -137).
        Node* cell = m_PageNode->add(Node::create(), {43 + 214 * (i % 2), -7 - 130 * (i / 2)});
        cell->setCascading(true);
        cell->add(kit::picture("images/popup/passport/cbg_landmark.png"));
        cell->add(kit::landmarkPicture(landmark, 0.5f));
        cell->add(kit::picture("images/popup/passport/cbg_txt.png"), {0, -47});
        cell->add(kit::label(kit::landmarkName(landmark, ""), {180, 28}, "popup_arial_013", 16), {0, -47});
    }
    return collected;
}

void PassPort::addGift(const UserEpisode* record, int collected)
{
    const bool complete = collected == kLandmarksPerEpisode;
    // Once a tier is recorded, the opened gift is a plain picture, so the reward popup cannot be
    // reached from this page again.
    if (record && record->m_RewardType != LANDMARK_REWARD_NONE) {
        m_PageNode->add(kit::picture("images/popup/passport/open_gift.png"), {330, 93});
    } else {
        // Enabled only when the episode has a record and all its landmarks are collected; until
        // then the button is shown but cannot be used.
        m_PageNode->add(kit::button("images/popup/passport/gift_btn.png", [this] { onOpenGiftBox(); }), {333, 90})
            ->setEnabled(record && complete);
    }

    // A complete set gets the text in place of the count, whether or not the gift has been opened.
    if (complete) {
        m_PageNode->add(kit::text("popup_txt_received", {100, 30}, "popup_sans_009", 26), {297, 74});
        return;
    }
    m_PageNode->add(kit::label(std::to_string(collected), {40, 30}, "popup_sans_010", 24, ALIGN_RIGHT_MIDDLE),
                    {275, 74});
    // The total is fixed text and has to change together with kLandmarksPerEpisode.
    m_PageNode->add(kit::label("/4", {40, 30}, "popup_sans_009", 18, ALIGN_LEFT_MIDDLE), {317, 73});
}

void PassPort::onOpenGiftBox()
{
    GameManager::getInstance()->showPopup(LandMarkReward::create(m_Episode));
}

} // namespace velmora
