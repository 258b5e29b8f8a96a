/*
 * Answers the client's requests about play: starting and finishing stages, boosters, rewards,
 * tickets to the next episode, and the sync that reports offline play. A handler checks the
 * numbers in the command, changes the player's record in the visit, and then writes the answer
 * from the record, so a repeated request reports what is stored. The sync merges results first,
 * then episodes and rewards, and last the item uses, which it compares with those of the sync
 * before.
 */
#include "desktop/server/Rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace desktop::rules {
namespace {

constexpr int kUnlimitedSeconds = 15 * 60;
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kTopRewardTier = 6;
// For rewards that a sync reports; one claimed by postLandmarkReward gives its tier plus one
// instead.
constexpr int kOfflineRewardAmount = 2;

// What a ticket asks for: stars that the episode must hold, which are not spent, and gems, which
// are. The client's ticket number is the index into kTickets.
struct Ticket {
    int stars;
    int gems;
};
constexpr Ticket kTickets[] = {{40, 0}, {30, 0}, {0, 39}}; // free, for a video, for gems

struct StageRef {
    int number;
    bool landmark;
};

// Game type 2 selects the landmarks, which have their own numbering: 1 to 108, against 1 to 540
// for stages. The handlers index the record with the result, so the range must be checked here.
std::optional<StageRef> stageOf(const Command& command)
{
    const StageRef stage{command.number("stage"), command.number("gametype") == 2};
    if (stage.number < 1 || stage.number > PlayerRecord::stageCount(stage.landmark))
        return std::nullopt;
    return stage;
}

bool isEpisode(int episode)
{
    return episode >= 1 && episode <= PlayerRecord::kEpisodes;
}

// Does nothing when the reward was taken before.
void giveReward(PlayerRecord& player, int episode, int tier, int item, int amount)
{
    // The episode must be valid already, as it is used as an index. A tier above 0 marks the
    // reward as taken, and a row with tier 0 therefore gives nothing.
    PlayerRecord::Episode& record = player.episodes[episode];
    if (record.rewardTier > 0 || tier < 1 || tier > kTopRewardTier)
        return;
    record.rewardTier = tier;
    record.rewardItem = item;
    record.rewardAmount = amount;
    player.receive({PlayerRecord::Items, item, amount});
}

// The rows of one of the sync's lists that have all five fields.
std::vector<std::vector<std::string>> rowsOf(const Command& command, std::string_view list)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& row : split(command.text(list), "&&")) {
        // The callers index the fields without a check, so shorter rows must not get through.
        if (auto fields = split(row, "|"); fields.size() == 5)
            rows.push_back(std::move(fields));
    }
    return rows;
}

// Gives a name for each play that the rows report.
std::set<std::string> syncResults(Visit& visit)
{
    std::set<std::string> plays;
    for (const bool landmark : {false, true}) {
        for (const auto& row : rowsOf(visit.command, landmark ? "landmarklist" : "stagelist")) {
            // A row holds the play count in field 2, the stars in 3 and the score in 4, while
            // Stage wants stars, score and count.
            PlayerRecord::Stage result{toNumber(row[3]), toNumber(row[4]), toNumber(row[2])};
            // Landmarks count as cleared by their stars, so a scored one gets the full number, as
            // in postStageCompleted.
            if (landmark && result.bestScore > 0)
                result.stars = PlayerRecord::kMaxStars;
            visit.player.recordResult(toNumber(row[0]), landmark, result);
            // Stage 12 with a play count of 3 becomes "12#3", and landmark 12 becomes "L12#3". A
            // further play raises the count and so makes a new name.
            plays.insert((landmark ? "L" : "") + row[0] + "#" + row[2]);
        }
    }
    return plays;
}

void syncEpisodes(Visit& visit)
{
    for (const auto& row : rowsOf(visit.command, "episodelist")) {
        const int episode = toNumber(row[0]);
        if (!isEpisode(episode))
            continue;
        reachEpisode(visit, episode);
        giveReward(visit.player, episode, toNumber(row[1]), toNumber(row[2]), kOfflineRewardAmount);

        std::string& arrival = visit.player.episodes[episode].arrival;
        // Dates with the year first sort as text in order of time, so the smaller string is the
        // earlier arrival. reachEpisode has already filled in an arrival to compare with.
        if (row[3].size() == arrival.size() && toNumber(row[3]) > 0)
            arrival = std::min(arrival, row[3]);
    }
}

// A sync carries no id, and after a lost answer the client reports the same uses again, with any new ones added.
// It is taken for such a repeat when it names a play of the last sync again and none of its sums has shrunk.
void syncItemUses(Visit& visit, std::set<std::string> plays)
{
    PlayerRecord& player = visit.player;
    const std::vector<std::string> sums = split(visit.command.text("itemuse"), "&&");
    if (!sums.empty())
        player.unlockItems();

    PlayerRecord::ItemCounts uses{};
    // The list starts with item 1, so sums[0] belongs to uses[1]. Items without a sum stay at 0.
    for (size_t item = 1; item < uses.size() && item <= sums.size(); ++item)
        uses[item] = std::clamp(toNumber(sums[item - 1]), 0, PlayerRecord::kMaxCount);

    // Before the first sync with plays there is no name to match. That counts as the same, so an
    // item-only sync can also be seen as a repeat.
    const bool samePlays = player.syncedPlays.empty() ||
                           std::ranges::any_of(player.syncedPlays, [&](auto& play) { return plays.contains(play); });
    // Compares item by item. If the last sync reported 2 uses of an item and a repeat reports 3,
    // only 1 more is taken; without a repeat all 3 are.
    const bool repeat = samePlays && std::ranges::equal(uses, player.syncedUses, std::greater_equal{});
    for (int item = PlayerRecord::Combo; item <= PlayerRecord::Freeze; ++item)
        player.useItem(item, uses[item] - (repeat ? player.syncedUses[item] : 0));

    player.syncedPlays = std::move(plays);
    player.syncedUses = uses;
}

// The clamp comes before the cast to int. A clock that was set back gives 0, and a player who
// never had a booster gets the full day, as unlimitedSince is then 0.
int secondsSinceFreeBooster(const Visit& visit)
{
    return static_cast<int>(std::clamp<int64_t>(visit.now - visit.player.unlimitedSince, 0, kSecondsPerDay));
}

// A booster given 600 seconds ago has 900 - 600 = 300 left. Without one the result is 0, whatever
// the time says.
int unlimitedSecondsLeft(const Visit& visit)
{
    return visit.player.unlimitedItem > 0 ? std::max(0, kUnlimitedSeconds - secondsSinceFreeBooster(visit)) : 0;
}

} // namespace

Status getStageInfo(Visit& visit)
{
    const auto stage = stageOf(visit.command);
    if (!stage)
        return Answer::Refused;
    addRanking(visit, stage->number, stage->landmark);
    return Answer::Ok;
}

Status postStageStart(Visit& visit)
{
    const auto stage = stageOf(visit.command);
    if (!stage)
        return Answer::Refused;

    // This is a reference into the record, so the answer below shows the count after recordResult
    // has raised it.
    const PlayerRecord::Stage& result = visit.player.resultOf(stage->number, stage->landmark);
    // Stars and score are left at 0 here, which cannot lower the stored ones because recordResult
    // keeps the higher value.
    visit.player.recordResult(stage->number, stage->landmark, {.playCount = result.playCount + 1});

    // One character per booster, '1' for used. The padding makes the three lookups valid even for
    // an empty text.
    const std::string boosters = visit.command.text("itemuse") + "000";
    for (int item = PlayerRecord::Combo; item <= PlayerRecord::ExtraTime; ++item) {
        // The booster that is unlimited at the moment costs nothing.
        if (boosters[item - 1] == '1' && item != visit.command.number("unlimited_type"))
            visit.player.useItem(item);
    }

    visit.answer.add("playidx", fmt::format("{}{}-{}", stage->landmark ? "L" : "", stage->number, result.playCount));
    visit.answer.addObject("stage", [&] {
        visit.answer.add("playcount", result.playCount);
        visit.answer.add("star", result.stars);
    });
    addItems(visit);
    return Answer::Ok;
}

// "One more time" also comes this way; it was paid for in the shop and is no item.
Status postStageUseItem(Visit& visit)
{
    visit.player.useItem(visit.command.number("item"));
    addItems(visit);
    return Answer::Ok;
}

Status postStageCompleted(Visit& visit)
{
    auto& [command, player, now, answer] = visit;
    const auto stage = stageOf(command);
    if (!stage)
        return Answer::Refused;

    // This must be worked out before recordResult raises highestStage. Stage 20 gives true the
    // first time and false on a replay; stage 540 gives false, since no episode follows it.
    const bool endsEpisode = !stage->landmark && stage->number > player.highestStage &&
                             stage->number % PlayerRecord::kStagesPerEpisode == 0 &&
                             stage->number < PlayerRecord::kStages;
    // A completed stage has at least one star, or it would not count as cleared. recordResult caps
    // the upper end.
    const int stars = stage->landmark ? PlayerRecord::kMaxStars : std::max(1, command.number("star"));
    player.recordResult(stage->number, stage->landmark, {stars, command.number("bestscore"), 1});

    answer.add("episode_completed", endsEpisode);
    addRanking(visit, stage->number, stage->landmark);
    return Answer::Ok;
}

Status postBoosterUnlimit(Visit& visit)
{
    // While a booster is running, another request neither changes it nor starts its time again.
    if (unlimitedSecondsLeft(visit) == 0) {
        visit.player.unlimitedItem = visit.command.number("stage") % 2 ? PlayerRecord::Combo : PlayerRecord::Shield;
        visit.player.unlimitedSince = visit.now;
    }
    addUnlimitedBooster(visit);
    return Answer::Ok;
}

Status postItemUnlock(Visit& visit)
{
    visit.player.unlockItems();
    addItems(visit);
    return Answer::Ok;
}

// Asked again, it names the reward that was given.
Status postLandmarkReward(Visit& visit)
{
    auto& [command, player, now, answer] = visit;
    const int episode = command.number("episode");
    const int tier = std::clamp(command.number("rewardtype"), 1, kTopRewardTier);
    if (!isEpisode(episode) || player.landmarksIn(episode) < PlayerRecord::kLandmarksPerEpisode)
        return Answer::Refused;

    // The amount runs from 2 for tier 1 to 7 for tier 6.
    giveReward(player, episode, tier, command.number("itemtype"), tier + 1);
    addItems(visit);
    answer.add("subcategory", player.episodes[episode].rewardItem);
    answer.add("amount", player.episodes[episode].rewardAmount);
    return Answer::Ok;
}

Status postTicketing(Visit& visit)
{
    auto& [command, player, now, answer] = visit;
    const int episode = command.number("episode");
    // A negative number turns into a huge unsigned one, which the size check refuses.
    const size_t kind = command.number("ticket");
    if (!isEpisode(episode) || kind >= std::size(kTickets))
        return Answer::Refused;

    const Ticket& ticket = kTickets[kind];
    // Only a completed episode can be left, and the last one never has that status, so episode + 1
    // exists. One that already has its ticket skips this block: asking twice costs no more gems
    // and is still answered with Ok.
    if (player.statusOf(episode) == PlayerRecord::Completed && player.starsIn(episode) >= ticket.stars &&
        player.gems >= ticket.gems) {
        player.gems -= ticket.gems;
        reachEpisode(visit, episode + 1);
    }
    answer.add("coin", player.gems);
    answer.add("episode_status", player.statusOf(episode));
    return player.statusOf(episode) == PlayerRecord::Ticketed ? Answer::Ok : Answer::Refused;
}

Status sync(Visit& visit)
{
    std::set<std::string> plays = syncResults(visit);
    // Also counts stages reached without a result in the list; a number that is too low or too
    // high changes nothing.
    visit.player.reachStage(visit.command.number("stage"));
    syncEpisodes(visit); // before the uses: a reward taken offline may be spent already
    syncItemUses(visit, std::move(plays));
    visit.answer.add("useridx", kUserIndex);
    return Answer::Ok;
}

void addUnlimitedBooster(Visit& visit)
{
    const int secondsLeft = unlimitedSecondsLeft(visit);
    visit.answer.addObject("unlimiteditem", [&] {
        visit.answer.add("itemtype", secondsLeft > 0 ? visit.player.unlimitedItem : 0);
        visit.answer.add("unlimitedleftseconds", secondsLeft);
    });
    // The client counts on only from a value above 0.
    visit.answer.add("watchlastseconds", std::max(1, secondsSinceFreeBooster(visit)));
}

} // namespace desktop::rules
