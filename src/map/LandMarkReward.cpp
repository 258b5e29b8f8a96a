/*
 * Runs a single pick among gift boxes, from the tap to the opened boxes. The tap locks the boxes,
 * draws a tier and sends a claim; the reply goes through settle, which updates the player model,
 * and then to onRequestCompleted, which updates the popup. settle is static and works from a
 * copied claim, so entering the result does not depend on the popup. The boxes are numbered from
 * 1, as the button group reports them.
 */
#include "map/LandMarkReward.h"

#include "data/DatabaseUtil.h"
#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "map/LandMarkGift.h"
#include "map/TravelKit.h"
#include "net/NetworkRequest.h"
#include "ui/ButtonGroup.h"
#include "ui/SoundManager.h"
#include "util/CommonUtil.h"

namespace velmora {
namespace {

// In percent, for tiers 1 to 5; the last tier takes what is left.
constexpr int kTierWeights[] = {37, 33, 15, 10, 4};
constexpr int kOfflineAmount = 2;

// What the boxes may hold, in random order: all three kinds, or the two beside the one that was won.
std::vector<int> shuffledKinds(std::optional<int> won = std::nullopt)
{
    std::vector<int> kinds{ITEM_COMBO, ITEM_SHIELD, ITEM_HINT};
    // Two kinds must remain for the two boxes that were not picked. If the won kind is none of the
    // three, erase removes nothing, so the last kind is dropped instead.
    if (won && std::erase(kinds, *won) == 0)
        kinds.pop_back();
    CommonUtil::shuffleVector(kinds, 2);
    return kinds;
}

bool isRewardTaken(int episode)
{
    const UserEpisode* record = UserInfo::getInstance()->getUserEpisode(episode);
    // An episode without a record counts as not taken.
    return record && record->m_RewardType > LANDMARK_REWARD_NONE;
}

} // namespace

bool LandMarkReward::initWithParams(int episode)
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    m_Episode = episode;

    placeTopLeft(kit::landmarkFrame({532, 427}), {480, 320});
    placeTopLeft(kit::text("popup_title_landmark_reward", {420, 50}, "popup_sans_012", 45), {480, 147});
    m_MessageText = placeTopLeft(kit::message("popup_msg_landmark_reward", {500, 40}), {480, 195});
    addGifts();
    m_OkButton = placeTopLeft(kit::cheerButton([this] { onClose(); }), {480, 479});

    // Boxes and button start out opposite: an untaken reward can only be picked, a taken one only
    // closed.
    const bool taken = isRewardTaken(episode);
    m_GiftGroup->setEnabled(!taken);
    m_OkButton->setEnabled(taken);
    return true;
}

void LandMarkReward::addGifts()
{
    m_GiftGroup = placeTopLeft(ButtonGroup::create(5, ButtonGroup::kHorizontal), {317, 332});
    m_GiftGroup->m_SelectCallback = [this](int index) { onChangeHandler(index); };
    for (const int kind : shuffledKinds())
        m_GiftGroup->addButton(m_Gifts.emplace_back(LandMarkGift::create(kind)));
}

// Rolls anew at each tier against what the earlier weights left, so the budget goes 100, 63, 30,
// 15, 5. A first roll of 80 passes the first tier; a second roll of 20 out of 63 stops at the
// second, as 20 is below 33. Passing all five weights gives the tier after them.
LandmarkRewardType LandMarkReward::drawTier(const std::function<int(int)>& roll)
{
    int tier = LANDMARK_REWARD_FIRST_TIER;
    int budget = 100;
    for (const int weight : kTierWeights) {
        if (roll(budget) < weight)
            break;
        ++tier;
        budget -= weight;
    }
    return static_cast<LandmarkRewardType>(tier);
}

void LandMarkReward::onChangeHandler(int index)
{
    // Locked before the request goes out, so that a second tap cannot send another claim while the
    // first is pending.
    m_GiftGroup->setEnabled(false);
    m_SelectedIndex = index;
    m_RewardType = drawTier([](int budget) { return CommonUtil::getRandom(1, budget); });

    const Claim claim{m_Episode, m_Gifts[index - 1]->getItemType(), m_RewardType};
    GameManager::getInstance()->showProgress(false);
    queueRequest("postLandmarkReward", Offline::Capable,
                 {{"itemtype", claim.itemType}, {"episode", claim.episode}, {"rewardtype", claim.tier}},
                 [claim, tellPopup = whileAlive(this, &LandMarkReward::onRequestCompleted)](bool answered,
                                                                                            JsonDocument& answer) {
                     GameManager::getInstance()->hideProgress();
                     tellPopup(settle(claim, answered, answer));
                 });
}

std::optional<LandMarkReward::Prize> LandMarkReward::settle(const Claim& claim, bool answered, const JsonValue& answer)
{
    // A refusal by the server matches neither branch and gives no prize. The offline branch has to
    // ask isRewardTaken before the tier is written below, because that write makes it true.
    UserInfo& user = *UserInfo::getInstance();
    std::optional<Prize> prize;
    if (answered && JsonUtil::getInt(answer, "packet_status") == PACKET_OK) {
        user.setUserItem(JsonUtil::getMember(answer, "items"));
        prize = {JsonUtil::getInt(answer, "subcategory"), JsonUtil::getInt(answer, "amount")};
    } else if (!answered && !isRewardTaken(claim.episode)) {
        user.setItemCount(claim.itemType, kOfflineAmount);
        prize = {claim.itemType, kOfflineAmount};
    }

    if (UserEpisode* record = user.getUserEpisode(claim.episode)) {
        record->m_RewardType = claim.tier;
        if (answered && prize)
            DatabaseUtil::getInstance()->keepGrants(*record);
    }
    return prize;
}

void LandMarkReward::onRequestCompleted(std::optional<Prize> prize)
{
    if (!prize) {
        onClose();
        return;
    }

    SoundManager::getInstance()->playSound("sound/game/landmark_reward.mp3");
    m_OkButton->setEnabled(true);
    m_MessageText->setCode("popup_msg_landmark_reward_cong");

    // Holds exactly two kinds, one for each box that was not picked; a further box would read past
    // the end.
    const std::vector<int> missed = shuffledKinds(prize->itemType);
    auto next = missed.begin();
    for (LandMarkGift* gift : m_Gifts) {
        if (gift == m_Gifts[m_SelectedIndex - 1])
            gift->openGift(prize->itemType, prize->count);
        else
            gift->openGift(*next++, CommonUtil::getRandom(2, 5));
    }
}

} // namespace velmora
