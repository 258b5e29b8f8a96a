/*
 * Supplies the building blocks from which a stage popup assembles its two pages: frame and title,
 * stars, boosters and ranking. The ranking comes either from the server's answer or from a small
 * JSON array made of the player's own record, and both take the same path through addRankList. The
 * booster row is kept in m_BoosterItems, which getUseItem later turns into a string of flags. The
 * stage number and the landmark flag steer the artwork, the title and the record that is looked
 * up.
 */
#include "stage/StagePopup.h"

#include "data/UserInfo.h"
#include "engine/scene/Sprite.h"
#include "host/ShareUtil.h"
#include "stage/BoosterItem.h"
#include "stage/RankItem.h"
#include "stage/StageInfo.h"
#include "ui/ListScrollView.h"
#include "util/JsonUtil.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kRowHeight = 80;
// The rows are built at once, and an answer may hold any number of entries: a longer ranking is cut.
constexpr std::size_t kMostRanks = 100;

// The places stand 97 apart, so 0, 1 and 2 give x = 236, 333 and 430.
Vec2 starPosition(int place)
{
    return {236 + 97 * place, 174};
}

// An entry carries just an index and two numbers, so name and friend key are looked up in the
// local user data: first the player, then the friends. An index found in neither is shown as
// "Friend" and keeps the default m_FriendKey.
StageRankInfo readRankEntry(const JsonValue& object)
{
    StageRankInfo entry;
    entry.m_UserIdx = JsonUtil::getStr(object, "A");
    entry.m_Star = JsonUtil::getInt(object, "B");
    entry.m_Score = JsonUtil::getInt(object, "C");

    const UserInfo* user = UserInfo::getInstance();
    if (entry.m_UserIdx == user->m_UserIdx) {
        entry.m_FriendKey = user->m_UserId;
        entry.m_Name = user->getUserName();
    } else if (const FriendInfo* known = user->getFriendInfo(entry.m_UserIdx)) {
        entry.m_FriendKey = known->socialId;
        entry.m_Name = known->name;
    } else {
        entry.m_Name = "Friend";
    }
    return entry;
}

ListScrollView* createRankList(std::span<const JsonValue> entries, bool isLandmark)
{
    const int count = static_cast<int>(std::min(entries.size(), kMostRanks));
    ListScrollView* list = ListScrollView::create(240, 320, kRowHeight, count, ScrollView::Direction::Vertical, 1, 0);

    // Rows hang down from the top of the content, whose height must not fall below 315, or a short
    // list would sink to the bottom. Three rows need 240, so they start at 315, 235 and 155; five
    // rows need 400 and start there.
    const int top = std::max(kRowHeight * count, 315);
    for (int index = 0; index < count; ++index) {
        const int rank = index + 1;
        RankItem* row = RankItem::create(readRankEntry(entries[index]), rank, isLandmark);
        // Anchored at its top edge, the row reaches down from the y computed below.
        row->setAnchor({0, 1});
        list->addRow(row, rank, {0, top - kRowHeight * index}, 1);
    }
    return list;
}

// Writes the record in the server's format, so that readRankEntry can read it unchanged. Without a
// record, a star or a score the array stays empty, and addRankList shows its text in place of a
// list.
JsonDocument ownRanking(const UserStage* record)
{
    JsonDocument ranking(rapidjson::kArrayType);
    if (record && record->star >= 1 && record->bestScore >= 1) {
        auto& allocator = ranking.GetAllocator();
        JsonValue entry(rapidjson::kObjectType);
        // Built with the allocator, the value holds its own copy of the string inside the
        // document, which is returned from here.
        entry.AddMember("A", JsonValue(UserInfo::getInstance()->m_UserIdx, allocator), allocator);
        entry.AddMember("B", record->star, allocator);
        entry.AddMember("C", record->bestScore, allocator);
        // PushBack moves the entry into the array and leaves it null, so its members have to be
        // added before.
        ranking.PushBack(entry, allocator);
    }
    return ranking;
}

} // namespace

void StagePopup::addBg()
{
    const char* frame = m_IsLandmark ? "images/popup/stage/frame_landmark.png" : "images/popup/stage/frame.png";
    const char* plate = m_IsLandmark ? "images/popup/stage/landmark_title.png" : "images/popup/stage/normal_title.png";

    placeTopLeft(kit::ninePatch(frame, kit::kLargeCorners, {401, 508}), {334, 346});
    placeTopLeft(kit::ninePatch(frame, kit::kLargeCorners, {306, 508}), {682, 346});
    placeTopLeft(kit::picture(plate), {334, 97});
    placeTopLeft(kit::picture("images/popup/stage/stage_cbg.png"), {334, 344});
    placeTopLeft(kit::picture("images/popup/stage/rank_cbg.png"), {681, 364});
    placeTopLeft(kit::picture("images/popup/stage/rank_line.png"), {531, 368});
    placeTopLeft(kit::text("popup_title_top_tourists", {260, 40}, "popup_sans_002", 30), {683, 120});
    placeTopLeft(kit::closeButton(this), {825, 101});
    placeTopLeft(kit::label(StageInfo::titleOf(m_Stage, m_IsLandmark), {240, 50}, "popup_sans_001", 38), {335, 71});
}

void StagePopup::addStarPlaces()
{
    for (int place = 0; place < kMaxStars; ++place)
        placeTopLeft(kit::picture("images/popup/stage/star_bg.png"), starPosition(place));
}

// Takes its position from starPosition, as addStarPlaces does, so the star falls exactly on its
// empty place.
Sprite* StagePopup::addStar(int place)
{
    return placeTopLeft(kit::picture("images/popup/stage/complete_star.png"), starPosition(place), 1);
}

SpriteButton* StagePopup::waitingButton(const std::string& file, float centerHeight, Size size,
                                        const kit::Caption& caption, kit::Click click)
{
    // Handed out disabled; the popup that asked for it has to enable it again, as StageStart does
    // by tag.
    return kit::disabled(
        kit::button(kit::ninePatch(file, {20, 20, 60, centerHeight}, size), caption, std::move(click)));
}

void StagePopup::addItem()
{
    // The order matters: getUseItem reports the items by their index here, combo first and shield
    // second.
    m_BoosterItems = {placeTopLeft(BoosterItem::create(ITEM_COMBO), {278, 371}),
                      placeTopLeft(BoosterItem::create(ITEM_SHIELD), {393, 371})};
}

std::string StagePopup::getUseItem() const
{
    // Starts with a '0' for each of kBoosters, so boosters without an item on this page still have
    // their flag. With three boosters and just the shield selected, the result is "010". Called
    // before addItem, it is all zeros.
    std::string flags(std::size(kBoosters), '0');
    for (std::size_t slot = 0; slot < m_BoosterItems.size(); ++slot)
        flags[slot] = m_BoosterItems[slot]->isSelected() ? '1' : '0';
    return flags;
}

void StagePopup::addRanking(bool answered, const JsonValue& answer)
{
    // The array made by ownRanking is a temporary that lives until addRankList returns, so nothing
    // built there may keep a reference into it.
    if (answered)
        addRankList(JsonUtil::getMember(answer, "friends"));
    else
        addRankList(ownRanking(UserInfo::getInstance()->getStageRecord(m_Stage, m_IsLandmark)));
}

void StagePopup::addRankList(const JsonValue& friends)
{
    // Returning here also leaves out the invite button, while an empty array still gets it below
    // the text.
    if (!friends.IsArray())
        return;

    if (friends.Empty())
        place(kit::text("popup_msg_no_friends_ranking", {230, 160}, "popup_arial_003", 30), {205, -7});
    else
        place(createRankList(JsonUtil::getElements(friends), m_IsLandmark), {90, -160});

    place(kit::button(kit::ninePatch("images/common/btn/btn_y.png", {40, 27, 20, 0}, {184, 54}),
                      {"btn_sans_001", 26, "common_button_invite", 0, 6, 2}, [this] { onInviteHandler(); }),
          {202, -201});
}

void StagePopup::onInviteHandler()
{
    ShareUtil::getInstance()->inviteRequest();
}

} // namespace velmora
