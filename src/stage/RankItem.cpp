/*
 * Builds one row of a ranking in two stages. initWithParams copies what is needed later and draws
 * the card, place, stars, name and score; the photo is added in onInit from the stored picture.
 * Landmark rows have no stars, so their photo sits slightly higher.
 */
#include "stage/RankItem.h"

#include "data/UserInfo.h"
#include "host/ShareUtil.h"
#include "ui/Kit.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kMedalCount = 3;
constexpr const char* kPhotoFrame = "images/popup/stage/photo_cbg.png";

} // namespace

bool RankItem::initWithParams(const StageRankInfo& entry, int rank, bool isLandmark)
{
    m_UserIdx = entry.m_UserIdx;
    m_FriendKey = entry.m_FriendKey;
    m_Picture = entry.m_Picture;
    m_IsLandmark = isLandmark;

    const bool own = m_UserIdx == UserInfo::getInstance()->m_UserIdx;
    Sprite* card = add(
        kit::picture(own ? "images/popup/stage/rank_item_cbg_me.png" : "images/popup/stage/rank_item_cbg.png"), {6, 1});
    card->setAnchor({0, 0});
    // The card is anchored at its bottom-left corner and starts at x = 6, so the row is 6 wider
    // than the card.
    setSize({card->width() + 6, card->height()});

    addRank(rank);
    if (!isLandmark)
        addStars(std::min(entry.m_Star, kMaxStars));
    add(kit::label(StringUtil::getShortName(entry.m_Name), {105, 30}, "popup_arial_003", 18), {146, 47});
    add(kit::label(StringUtil::getStringToPrice(entry.m_Score), {105, 45}, "popup_arial_004", 24), {146, 23});
    return true;
}

void RankItem::addRank(int rank)
{
    // Places 1 to 3 get a medal and 4 onwards a numbered disc. A place of 0 or less gets the disc
    // without a number.
    if (rank >= 1 && rank <= kMedalCount) {
        add(kit::picture(fmt::format("images/popup/stage/icon_rank{}.png", rank)), {16, 13}, 1);
        return;
    }

    const Sprite* disc = add(kit::picture("images/popup/stage/icon_rank_bg.png"), {16, 13}, 1);
    if (rank > kMedalCount)
        add(kit::label(std::to_string(rank), disc->size(), "popup_arial_014", 22), {14, 13}, 1);
}

void RankItem::addStars(int stars)
{
    for (int star = 0; star < stars; ++star)
        add(kit::picture("images/popup/stage/icon_star.png"), {49 - 8 * stars + 15 * star, 61}, 1);
}

void RankItem::onInit()
{
    ListViewItem::onInit();

    const Vec2 position{41, m_IsLandmark ? 36 : 34};
    add(kit::picture(kPhotoFrame), position);
    add(kit::portrait(m_Picture, kPhotoFrame), position);
}

void RankItem::onSendGiftHandler()
{
    // A gift needs both ids; with either one empty the call does nothing.
    if (!m_UserIdx.empty() && !m_FriendKey.empty())
        ShareUtil::getInstance()->fbSendGift(m_UserIdx, m_FriendKey);
}

} // namespace velmora
