/*
 * Keeps the player's progress and goods consistent while the rules change them. Results only ever
 * improve, and a cleared stage moves the player on through reachStage, which also sets the city.
 * Goods go in through receive and out through useItem, both of which hold the counts between 0 and
 * the maximum. The status of an episode is not stored but worked out from the furthest stage and
 * city.
 */
#include "desktop/server/PlayerRecord.h"

#include <algorithm>
#include <span>

namespace desktop {
namespace {

using Stages = std::span<const PlayerRecord::Stage>;

constexpr int kUnlockedItems = 2;
constexpr int kScorePerStar = 3000;

// Skips the unused entry 0: episode 2 with 20 stages each starts at 1 + 20 = 21 and ends at 40.
// The episode must be from 1 to kEpisodes.
Stages inEpisode(Stages all, int episode, int perEpisode)
{
    return all.subspan(1 + (episode - 1) * perEpisode, perEpisode);
}

int total(Stages stages, int PlayerRecord::Stage::*field)
{
    int sum = 0;
    for (const auto& stage : stages)
        sum += stage.*field;
    return sum;
}

int countCleared(Stages stages)
{
    return static_cast<int>(std::ranges::count_if(stages, [](auto& stage) { return stage.stars > 0; }));
}

// The sum is made in 64 bits and then clamped, so using more than there is ends at 0.
void add(int& count, int64_t amount)
{
    count = static_cast<int>(std::clamp<int64_t>(count + amount, 0, PlayerRecord::kMaxCount));
}

bool isItem(int item)
{
    return item >= PlayerRecord::Combo && item <= PlayerRecord::Freeze;
}

} // namespace

// With stage 40 cleared and city 2 the furthest, episode 2 is Completed; once city 3 is reached it
// is Ticketed.
PlayerRecord::Status PlayerRecord::statusOf(int episode) const
{
    if (episode < lastEpisode)
        return Ticketed;
    return episode < kEpisodes && highestStage >= episode * kStagesPerEpisode ? Completed : Playing;
}

int PlayerRecord::starsIn(int episode) const
{
    return total(inEpisode(stages, episode, kStagesPerEpisode), &Stage::stars);
}

int PlayerRecord::playsIn(int episode) const
{
    return total(inEpisode(stages, episode, kStagesPerEpisode), &Stage::playCount);
}

int PlayerRecord::landmarksIn(int episode) const
{
    return countCleared(inEpisode(landmarks, episode, kLandmarksPerEpisode));
}

int PlayerRecord::landmarksCollected() const
{
    return countCleared(landmarks);
}

void PlayerRecord::recordResult(int number, bool landmark, const Stage& result)
{
    if (number < 1 || number > stageCount(landmark))
        return;

    Stage& best = landmark ? landmarks[number] : stages[number];
    // The old value is the lower bound, so a worse result changes nothing. std::clamp needs that
    // bound to be no higher than the maximum, so stored values must never exceed it.
    best.stars = std::clamp(result.stars, best.stars, kMaxStars);
    best.bestScore = std::clamp(result.bestScore, best.bestScore, kMaxCount);
    best.playCount = std::clamp(result.playCount, best.playCount, kMaxCount);
    if (!landmark && best.stars > 0)
        reachStage(number);
}

void PlayerRecord::reachStage(int stage)
{
    if (stage <= highestStage || stage > kStages)
        return;
    highestStage = stage;
    // Stage 20 gives 19 / 20 + 1 = 1 and stage 21 gives 2. The maximum keeps a city that was
    // reached ahead of its stages.
    lastEpisode = std::max(lastEpisode, (stage - 1) / kStagesPerEpisode + 1);
}

void PlayerRecord::receive(const Goods& goods)
{
    if (goods.category == Gems)
        add(gems, goods.amount);
    else if (goods.category == Items && isItem(goods.item))
        add(items[goods.item], goods.amount);
}

void PlayerRecord::useItem(int item, int count)
{
    // A negative count would add items, so it is ignored.
    if (isItem(item) && count > 0)
        add(items[item], -count);
}

void PlayerRecord::unlockItems()
{
    if (itemsUnlocked)
        return;
    itemsUnlocked = true;
    for (int item = Combo; item <= Freeze; ++item)
        receive({Items, item, kUnlockedItems});
}

void PlayerRecord::clearStages(int count, int stars)
{
    for (int stage = 1; stage <= count; ++stage)
        recordResult(stage, false, {stars, stars * kScorePerStar, 1});
    unlockItems();
    getsNews = false;
}

void PlayerRecord::collectLandmarks(int count)
{
    for (int landmark = 1; landmark <= count; ++landmark)
        recordResult(landmark, true, {kMaxStars, kScorePerStar, 1});
}

} // namespace desktop
