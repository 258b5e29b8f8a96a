/*
 * Decides which news a player is shown, and pays out the stamps and gifts that come with it.
 * addNews() first marks in the record what has come due, then reports the stamp and the offer if
 * the client asks for them. The commands for stamps and gifts read those marks, and change them
 * when the goods are handed over, so that nothing is paid twice.
 */
#include "desktop/server/Rules.h"

#include <fmt/core.h>

#include <algorithm>

namespace desktop::rules {
namespace {

using enum PlayerRecord::Category;
using enum PlayerRecord::Item;
using Goods = PlayerRecord::Goods;

// A new player meets one piece of news at a time, after these stages.
constexpr int kStampFromStage = 3;
constexpr int kGiftFromStage = 6;
constexpr int kOfferFromStage = 9;

constexpr int kOfferSeconds = 24 * 60 * 60;
constexpr Goods kFirstGift{Gems, 0, 50};
constexpr Goods kWelcomeBackGift{Items, Hint, 3};
constexpr Goods kStampCard[] = {{Items, Combo, 1},  {Items, Shield, 1}, {Items, Hint, 1}, {Items, Combo, 2},
                                {Items, Shield, 2}, {Items, Hint, 2},   {Gems, 0, 30}};

// Counted from 0. A missed day does not restart the card.
int nextStamp(const PlayerRecord& player)
{
    // The card has seven stamps, so 7 collected leads back to index 0, and 9 to index 2.
    return player.stampsCollected % static_cast<int>(std::size(kStampCard));
}

int dayDue(const PlayerRecord& player)
{
    return player.stampDue ? nextStamp(player) + 1 : 0;
}

void bringUpNews(Visit& visit)
{
    PlayerRecord& player = visit.player;
    // The mark stays until the stamp is taken, so several missed days still leave just one stamp
    // due.
    if (player.highestStage >= kStampFromStage && player.lastStampDate < visit.today())
        player.stampDue = true;
    // A claimed gift is only marked and stays in the list, which keeps this first one from being
    // given again.
    if (player.highestStage >= kGiftFromStage && player.gifts.empty())
        player.gifts.push_back({kFirstGift});
    if (player.highestStage >= kOfferFromStage && player.offerType == PlayerRecord::NoOffer && player.offerEnd == 0)
        player.offerType = PlayerRecord::FirstOffer;
}

void addOffer(Visit& visit)
{
    PlayerRecord& player = visit.player;
    // The day starts when the client first asks about the offer: it is then told 86400 seconds, an
    // hour later 82800, and 0 from the end on. The end time is kept, so bringUpNews() does not
    // start the offer again.
    if (player.offerType != PlayerRecord::NoOffer && player.offerEnd == 0)
        player.offerEnd = visit.now + kOfferSeconds;

    const bool live = player.offerType != PlayerRecord::NoOffer && player.offerEnd > visit.now;
    visit.answer.addObject("offer", [&] {
        visit.answer.add("offertype", live ? player.offerType : 0);
        visit.answer.add("status", 0);
        visit.answer.add("offerseconds", live ? static_cast<int>(player.offerEnd - visit.now) : 0);
    });
}

PlayerRecord::Gift* findGift(Visit& visit)
{
    // The client counts gifts from 1. A negative number becomes a huge index, so it is turned away
    // like 0 and numbers past the end.
    const size_t index = visit.command.number("giftidx");
    return index >= 1 && index <= visit.player.gifts.size() ? &visit.player.gifts[index - 1] : nullptr;
}

void addGoods(Answer& answer, const Goods& goods)
{
    answer.add("category", goods.category);
    answer.add("subcategory", goods.item);
    answer.add("amount", goods.amount);
}

} // namespace

Status getDailyStamp(Visit& visit)
{
    visit.answer.add("daily", dayDue(visit.player));
    // This is the amount of the next stamp even when none is due and the day above is 0.
    visit.answer.add("count", kStampCard[nextStamp(visit.player)].amount);
    return Answer::Ok;
}

Status postDailyStamp(Visit& visit)
{
    PlayerRecord& player = visit.player;
    // A repeated request finds nothing due, gives nothing and still answers with the present
    // totals.
    if (player.stampDue) {
        // Has to come before the count goes up, which moves nextStamp() on.
        player.receive(kStampCard[nextStamp(player)]);
        player.stampDue = false;
        player.lastStampDate = visit.today();
        ++player.stampsCollected;
    }
    visit.answer.add("coin", player.gems);
    addItems(visit);
    return Answer::Ok;
}

Status getAdminGift(Visit& visit)
{
    const PlayerRecord::Gift* gift = findGift(visit);
    if (!gift || gift->claimed)
        return Answer::Refused;
    visit.answer.addObject("gift", [&] {
        visit.answer.add("title", gift->title);
        visit.answer.add("description", gift->description);
        visit.answer.add("type", gift->type);
        addGoods(visit.answer, gift->goods);
    });
    return Answer::Ok;
}

Status postAdminGift(Visit& visit)
{
    PlayerRecord::Gift* gift = findGift(visit);
    if (!gift)
        return Answer::Refused;
    // A repeated request finds the gift claimed and gets the same answer, but no more goods.
    if (!std::exchange(gift->claimed, true))
        visit.player.receive(gift->goods);
    visit.answer.add("category", gift->goods.category);
    return Answer::Ok;
}

Status getWelcomebackGift(Visit& visit)
{
    if (!visit.player.welcomeBackDue)
        return Answer::Refused;
    visit.answer.addObject("gift", [&] { addGoods(visit.answer, kWelcomeBackGift); });
    return Answer::Ok;
}

Status postWelcomebackGift(Visit& visit)
{
    // Here a repeated request is refused, as the first one took the mark away.
    if (!std::exchange(visit.player.welcomeBackDue, false))
        return Answer::Refused;
    visit.player.receive(kWelcomeBackGift);
    visit.answer.add("category", kWelcomeBackGift.category);
    return Answer::Ok;
}

void addNews(Visit& visit)
{
    if (visit.player.getsNews)
        bringUpNews(visit);
    if (visit.command.number("checkdaily") == 1)
        visit.answer.add("daily", dayDue(visit.player));
    if (visit.command.number("checkoffer") == 1)
        addOffer(visit);
}

void addAdminGiftList(Visit& visit)
{
    std::string list;
    for (size_t index = 1; index <= visit.player.gifts.size(); ++index) {
        // The numbers are those that findGift() takes: with the second of three gifts claimed, the
        // list is "1,3".
        if (!visit.player.gifts[index - 1].claimed)
            list += fmt::format("{}{}", list.empty() ? "" : ",", index);
    }
    visit.answer.add("admingiftlist", list);
}

} // namespace desktop::rules
