/*
 * Answers the friend, gift and ranking commands from a fixed table of sample friends and the
 * player's record. The record holds sets of friend indexes for gifts and requests in both
 * directions; the gift commands change these sets, and the answers are written from them. Indexes
 * in a command are checked against the table before they reach a set. The friends are listed only
 * while the player's social flag is set, but the sets are kept without it.
 */
#include "desktop/server/Rules.h"

#include <algorithm>
#include <span>

namespace desktop::rules {
namespace {

struct Friend {
    const char* index;
    const char* socialId;
    const char* name;
    int highestStage;
    int usualScore;

    // Stages count from 1, hence the shift: the last stage of an episode still belongs to it, and
    // the next one opens another.
    int episode() const { return (highestStage - 1) / PlayerRecord::kStagesPerEpisode + 1; }
};

constexpr Friend kFriends[] = {
    {"2001", "friend-1", "Amara", 540, 8200},
    {"2002", "friend-2", "Jonas", 135, 6400},
    {"2003", "friend-3", "Mei", 48, 7300},
    {"2004", "friend-4", "Tiago", 12, 3900},
};

constexpr int kStagesPerLandmark = PlayerRecord::kStages / PlayerRecord::kLandmarks;

struct Rank {
    std::string index;
    int stars;
    int score;
};

std::span<const Friend> friendsOf(const PlayerRecord& player)
{
    // Without the social flag the span is empty, so callers loop over nothing and need no check of
    // their own. It views a static array and can be returned freely.
    return std::span<const Friend>(kFriends).first(player.social ? std::size(kFriends) : 0);
}

// The sample friends' scores vary from stage to stage and never change.
Rank rankOf(const Friend& other, int number, bool landmark)
{
    // Adds 0 to 1490 in steps of ten to the usual score. For Mei on stage 10, 10 * 48 * 7 = 3360
    // leaves 60 after division by 150, so the score is 7300 + 600 = 7900, worth two stars.
    const int score = other.usualScore + (number * other.highestStage * 7) % 150 * 10;
    const int stars = score >= 8000 ? 3 : score >= 4500 ? 2 : 1;
    // A landmark score is a quarter, rounded down to tens: 7900 gives 197 * 10 = 1970. The stars
    // still come from the full score.
    return {other.index, stars, landmark ? score / 40 * 10 : score};
}

// The friends that a gift command names, singly or as a list.
std::vector<std::string> namedFriends(const Visit& visit)
{
    // Joining both members leaves an empty piece when one is missing, which the filter below drops
    // along with unknown indexes. Repeats remain, but the callers only insert into or erase from
    // sets, where they change nothing.
    auto named = split(visit.command.text("friendidx") + "," + visit.command.text("friendsidx"), ",");
    std::erase_if(named, [](const std::string& index) {
        return std::ranges::none_of(kFriends, [&](const Friend& other) { return index == other.index; });
    });
    return named;
}

// Puts each index in brackets, in the set's sorted order: 2001 and 2003 become "[2001][2003]".
std::string asTokens(const std::set<std::string>& indexes)
{
    std::string tokens;
    for (const std::string& index : indexes)
        tokens += "[" + index + "]";
    return tokens;
}

// The array is written even when nobody is in it, and its order is that of the friends table, not
// of the senders.
void addInboxList(Visit& visit, const char* list, const char* key, const std::set<std::string>& senders)
{
    visit.answer.addArray(list, [&] {
        for (const Friend& other : friendsOf(visit.player)) {
            if (senders.contains(other.index))
                visit.answer.addElement([&] { visit.answer.add(key, other.index); });
        }
    });
}

Status sendGifts(Visit& visit)
{
    for (const std::string& index : namedFriends(visit)) {
        // A gift also settles that friend's open request, so the inbox count written after the
        // loop is already lower.
        visit.player.requestsFrom.erase(index);
        visit.player.giftsSentTo.insert(index);
    }
    addInboxCount(visit);
    return Answer::Ok;
}

} // namespace

Status getUserGift(Visit& visit)
{
    addInboxList(visit, "requestlist", "useridx", visit.player.requestsFrom);
    addInboxList(visit, "giftlist", "friendidx", visit.player.giftsFrom);
    return Answer::Ok;
}

// A friend's gift is a life, which the game does not count.
Status postReceiveGift(Visit& visit)
{
    for (const std::string& index : namedFriends(visit))
        visit.player.giftsFrom.erase(index);
    addInboxCount(visit);
    return Answer::Ok;
}

Status postSendGift(Visit& visit)
{
    // Echoes the text as it was received, before any index is filtered out.
    visit.answer.add("friendidx", visit.command.text("friendidx"));
    return sendGifts(visit);
}

// The client takes this "friendid" for a list of user indexes.
Status postSendGiftAll(Visit& visit)
{
    visit.answer.add("friendid", visit.command.text("friendsidx"));
    return sendGifts(visit);
}

Status postAskForGift(Visit& visit)
{
    // Only the outgoing side changes, so no inbox count is sent.
    for (const std::string& index : namedFriends(visit))
        visit.player.requestsSentTo.insert(index);
    return Answer::Ok;
}

void addFriends(Visit& visit)
{
    Answer& answer = visit.answer;
    answer.add("nogiftfriends", asTokens(visit.player.giftsSentTo));
    answer.add("noaskfriends", asTokens(visit.player.requestsSentTo));
    answer.addArray("friends", [&] {
        for (const Friend& other : friendsOf(visit.player)) {
            answer.addElement([&] {
                answer.add("A", other.index);
                answer.add("B", other.socialId);
                answer.add("C", other.name);
                answer.addAsText("D", other.highestStage);
                answer.addAsText("E", other.episode());
                // Integer division counts only the landmarks whose stages are all reached.
                answer.addAsText("G", other.highestStage / kStagesPerLandmark);
                answer.addAsText("H", 1);
            });
        }
    });
}

void addFriendsIn(Visit& visit, int episode)
{
    Answer& answer = visit.answer;
    answer.addArray("friends", [&] {
        for (const Friend& other : friendsOf(visit.player)) {
            // Matches only the friends whose highest stage lies in this episode, not those who
            // have gone past it.
            if (other.episode() != episode)
                continue;
            answer.addElement([&] {
                answer.add("A", other.index);
                answer.addAsText("B", episode);
                answer.addAsText("D", other.highestStage);
            });
        }
    });
}

void addRanking(Visit& visit, int number, bool landmark)
{
    std::vector<Rank> ranks;
    // The player is ranked only with at least one star for this stage or landmark.
    if (const auto& own = visit.player.resultOf(number, landmark); own.stars > 0)
        ranks.push_back({kUserIndex, own.stars, own.bestScore});
    for (const Friend& other : friendsOf(visit.player)) {
        // A landmark counts as reached at its last stage, so its number is scaled up to stages. On
        // plain stage 48 Mei still appears, while Tiago with 12 does not.
        if (other.highestStage >= number * (landmark ? kStagesPerLandmark : 1))
            ranks.push_back(rankOf(other, number, landmark));
    }
    // Highest score first. The sort is stable and the player was added first, so on a tie the
    // player stands above the friends.
    std::ranges::stable_sort(ranks, std::greater{}, &Rank::score);

    Answer& answer = visit.answer;
    answer.addArray("friends", [&] {
        for (const Rank& rank : ranks) {
            answer.addElement([&] {
                answer.add("A", rank.index);
                answer.add("B", rank.stars);
                answer.add("C", rank.score);
            });
        }
    });
}

void addInboxCount(Visit& visit)
{
    const PlayerRecord& player = visit.player;
    // Gives 0 without the social flag, in line with the inbox lists, which are then empty even if
    // the sets are not.
    const size_t count = player.social ? player.giftsFrom.size() + player.requestsFrom.size() : 0;
    visit.answer.add("inboxcount", static_cast<int>(count));
}

} // namespace desktop::rules
