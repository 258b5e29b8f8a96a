/*
 * Builds the answers that describe the player: the full profile, the short one and a single
 * episode. The handlers put them together from the add functions, which write into whatever object
 * the answer has open; other rules use some of these too. Reading changes nothing, except that
 * asking for an episode makes the player reach it. That happens first, so the answer already shows
 * the new city and its dates.
 */
#include "desktop/server/Rules.h"

#include <fmt/core.h>

#include <algorithm>

namespace desktop::rules {
namespace {

// Writes bare members, so the caller must have opened an object or element. The episode is used as
// an index and must be valid.
void addEpisodeMembers(Visit& visit, int episode)
{
    auto& [command, player, now, answer] = visit;
    const PlayerRecord::Episode& record = player.episodes[episode];
    answer.add("episode", episode);
    answer.add("status", player.statusOf(episode));
    answer.add("starcount", player.starsIn(episode));
    answer.add("totaltimes", player.playsIn(episode));
    answer.add("rewardtype", record.rewardTier);
    answer.add("arrive", record.arrival);
    answer.add("departure", record.departure.empty() ? "0000-00-00" : record.departure);
    answer.add("collectioncount", player.landmarksIn(episode));
}

// The stages and the landmarks that were played in a run of episodes.
void addResults(Visit& visit, int firstEpisode, int lastEpisode)
{
    Answer& answer = visit.answer;
    for (const bool landmark : {false, true}) {
        // 540 / 27 gives 20 stages and 108 / 27 gives 4 landmarks. For episode 2 alone the loop
        // therefore runs over stages 21 to 40, then landmarks 5 to 8.
        const int perEpisode = PlayerRecord::stageCount(landmark) / PlayerRecord::kEpisodes;
        answer.addArray(landmark ? "landmarks" : "stages", [&] {
            for (int number = (firstEpisode - 1) * perEpisode + 1; number <= lastEpisode * perEpisode; ++number) {
                const PlayerRecord::Stage& result = visit.player.resultOf(number, landmark);
                // An entry that still equals the default was never played and is left out. One
                // that was started but not cleared has a play count and stays in.
                if (result == PlayerRecord::Stage{})
                    continue;
                answer.addElement([&] {
                    answer.add("stage", number);
                    answer.add("star", result.stars);
                    answer.add("playcount", result.playCount);
                    answer.add("bestscore", result.bestScore);
                });
            }
        });
    }
}

} // namespace

Status getUserInfoAll(Visit& visit)
{
    Answer& answer = visit.answer;
    answer.add("useridx", kUserIndex);
    answer.add("name", visit.player.social ? "Robin" : "");
    addUserInfo(visit);
    addAdminGiftList(visit);
    answer.add("welcomebackgift", visit.player.welcomeBackDue);
    addPurchaseHistory(visit);
    addFriends(visit);
    answer.addArray("episodes", [&] {
        // Cities not reached yet have no dates, so the list ends at the furthest one.
        for (int episode = 1; episode <= visit.player.lastEpisode; ++episode)
            answer.addElement([&] { addEpisodeMembers(visit, episode); });
    });
    addResults(visit, 1, PlayerRecord::kEpisodes);
    return Answer::Ok;
}

Status getUserInfo(Visit& visit)
{
    addUserInfo(visit);
    return Answer::Ok;
}

// The client is believed when it asks for a city: it would enter it without a network just the same.
Status getUserEpisode(Visit& visit)
{
    const int episode = visit.command.number("episode");
    if (episode < 1 || episode > PlayerRecord::kEpisodes)
        return Answer::Refused;

    reachEpisode(visit, episode);
    addUserInfo(visit);
    addAdminGiftList(visit);
    visit.answer.addObject("episode", [&] { addEpisodeMembers(visit, episode); });
    addResults(visit, episode, episode);
    addFriendsIn(visit, episode);
    return Answer::Ok;
}

// Moves the player forward, never back, and fills the gaps in the dates. From city 2 to city 5,
// cities 3 to 5 arrive today and 2 to 4 depart today, while dates already set stay as they are.
// The furthest city keeps an empty departure. The caller must pass at most kEpisodes, as the loop
// indexes up to it.
void reachEpisode(Visit& visit, int episode)
{
    PlayerRecord& player = visit.player;
    player.lastEpisode = std::max(player.lastEpisode, episode);
    for (int reached = 1; reached <= player.lastEpisode; ++reached) {
        PlayerRecord::Episode& record = player.episodes[reached];
        if (record.arrival.empty())
            record.arrival = visit.today();
        if (record.departure.empty() && reached < player.lastEpisode)
            record.departure = visit.today();
    }
}

void addUserInfo(Visit& visit)
{
    auto& [command, player, now, answer] = visit;
    answer.add("coin", player.gems);
    answer.add("stage", player.highestStage);
    answer.add("collection", player.landmarksCollected());
    answer.add("ratecount", 0);
    addInboxCount(visit);
    addItems(visit);
    addUnlimitedBooster(visit);
    addVideoCounts(visit);
    addNews(visit);
}

void addItems(Visit& visit)
{
    visit.answer.addObject("items", [&] {
        visit.answer.add("U", visit.player.itemsUnlocked);
        // The names are I1 to I5, after the numbers in the Item enum.
        for (int item = PlayerRecord::Combo; item <= PlayerRecord::Freeze; ++item)
            visit.answer.add(fmt::format("I{}", item), visit.player.items[item]);
    });
}

void addStageSummary(Visit& visit)
{
    visit.answer.addArray("stages", [&] {
        // A stage with stars is never above highestStage, because recordResult raises that as
        // well. Below it there can be stages without stars, since a sync may report a furthest
        // stage without its results; those are skipped.
        for (int stage = 1; stage <= visit.player.highestStage; ++stage) {
            const PlayerRecord::Stage& result = visit.player.stages[stage];
            if (result.stars == 0)
                continue;
            visit.answer.addElement([&] {
                visit.answer.addAsText("A", stage);
                visit.answer.addAsText("B", result.stars);
                visit.answer.addAsText("C", result.bestScore);
            });
        }
    });
}

} // namespace desktop::rules
