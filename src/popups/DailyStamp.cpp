/*
 * Shows the seven-day reward card and drives its two server calls. init() lays out the cells with
 * the receive button disabled, then asks which day is due; the answer stamps the earlier days,
 * marks the due one and enables the button. Pressing it posts the claim, whose answer updates the
 * player's data before the card closes.
 */
#include "popups/DailyStamp.h"

#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "net/NetworkRequest.h"
#include "popups/DailyStampItem.h"
#include "ui/Kit.h"

namespace velmora {
namespace {

// Day 1 comes first: four places in the upper row, 134 apart, and three below, shifted by half a
// step (-27 lies midway between -94 and 40).
constexpr Vec2 kDayPlaces[kDailyStampDays] = {{-94, 100}, {40, 100},  {174, 100}, {308, 100},
                                              {-27, -77}, {107, -77}, {241, -77}};

} // namespace

bool DailyStamp::init()
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    place(kit::ninePatch("images/common/frame/frame_brown2.png", kit::kLargeCorners, {817, 505}), {0, -17});
    place(kit::picture("images/common/frame/frame_shadow.png"), {-182, -13});
    place(kit::picture("images/popup/daily/frame_title.png"), {106, 257});
    place(kit::picture("images/popup/daily/cbg.png"), {-2, -15});
    place(kit::text("popup_title_dailystamp", {250, 54}, "popup_sans_006", 38), {107, 251});

    place(kit::picture("images/popup/daily/talkbox.png"), {-285, 89});
    place(kit::text("popup_msg_dailystamp", {138, 140}, "popup_arial_003", 22), {-283, 104});
    place(kit::picture("images/common/character/normal.png", {173, 148}), {-285, -113});
    place(kit::picture("images/common/character/shadow.png", {103, 22}), {-287, -208});

    m_ReceiveButton = kit::button(kit::wideSheet("images/common/btn/btn_yellow.png", 236),
                                  {"btn_sans_001", 28, "common_button_great", 0, 4, 2}, [this] { onReceiveHandler(); });
    place(kit::disabled(m_ReceiveButton), {106, -200});
    // Days count from 1 and the vector from 0, so day d is at index d - 1. All seven cells must
    // exist before request(), because the answer's handler indexes them by day.
    for (int day = 1; day <= kDailyStampDays; ++day)
        m_DayItems.push_back(place(DailyStampItem::create(day), kDayPlaces[day - 1]));

    request();
    return true;
}

void DailyStamp::request()
{
    GameManager::getInstance()->showProgress(false);
    // It must complete offline too: the card has no close button, and would stay blank for good.
    queueRequest("getDailyStamp", Offline::Capable, {},
                 [fillIn = whileAlive(this, &DailyStamp::onDailyRequestCompleted)](bool ok, JsonDocument& answer) {
                     // Called directly, not through whileAlive, so the progress display comes down
                     // even if the card has gone in the meantime.
                     GameManager::getInstance()->hideProgress();
                     fillIn(ok, answer);
                 });
}

void DailyStamp::onDailyRequestCompleted(bool ok, const JsonValue& answer)
{
    const int dueDay = JsonUtil::getInt(answer, "daily");
    // An offline completion ends here too, since it arrives with `ok` false.
    if (!ok || JsonUtil::getInt(answer, "packet_status") != PACKET_OK || dueDay < 1) {
        onClose();
        return;
    }

    // A due day of 3 stamps days 1 and 2. The second bound keeps the index inside the card: a due
    // day of 9 stamps all seven cells and marks none as due.
    for (int day = 1; day < dueDay && day <= kDailyStampDays; ++day)
        m_DayItems[day - 1]->onUpdate(DailyStampItem::kCollected, 0);
    if (dueDay <= kDailyStampDays) {
        DailyStampItem* due = m_DayItems[dueDay - 1];
        due->removeFromParent();
        place(due, due->position(), 1); // its stamp comes down over its neighbours
        due->onUpdate(DailyStampItem::kDue, JsonUtil::getInt(answer, "count"));
    }
    m_ReceiveButton->setEnabled(true);
}

void DailyStamp::onReceiveHandler()
{
    GameManager::getInstance()->showProgress(false);
    queueRequest("postDailyStamp", Offline::Refused, {{"ver", "1"}},
                 [close = whileAlive(this, &DailyStamp::onClose)](bool ok, JsonDocument& answer) {
                     // This handler is static and needs no card, so a reward that was granted
                     // still reaches UserInfo when the card is gone. Closing comes second and
                     // depends on the card.
                     onDailyReceiveRequestCompleted(ok, answer);
                     close();
                 });
}

void DailyStamp::onDailyReceiveRequestCompleted(bool ok, const JsonValue& answer)
{
    GameManager::getInstance()->hideProgress();
    if (!ok)
        return;

    UserInfo* user = UserInfo::getInstance();
    // "coin" is the new balance, not an amount to add: with 120 gems and an answer of 150 the
    // player has 150. A value of 0 or less leaves the balance alone and sends no event.
    if (const int gems = JsonUtil::getInt(answer, "coin"); gems > 0) {
        user->m_Coin = gems;
        dispatch("update_userinfo");
    }
    user->setUserItem(JsonUtil::getMember(answer, "items"));
}

} // namespace velmora
