// What the player does in a stage.
#include "stage/ScreenItem.h"
#include "stage/ScreenMain.h"
#include "stage/StageComplete.h"
#include "stage/StageInfo.h"
#include "stage/StageMain.h"
#include "support/Player.h"
#include "ui/GameTutorial.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velmora;

namespace {

// Where a difference's frame lies, measured from its picture's top-left corner.
Rect frameOf(const StageItem& spot)
{
    const Size size = ScreenItem::frameSprite(spot.id)->size();
    // A spot's y counts downward, the result's upward, and a Rect starts at its lower edge. A spot
    // at (100, 50) with a frame of 40 by 30 starts at (100, -80) and reaches up to -50.
    return {Vec2(spot.x, -spot.y - size.height), size};
}

} // namespace

bool Player::waitForPlay()
{
    const auto inTutorial = [this] { return find<ScreenMain>() && find<GameTutorial>(); };
    const auto playing = [this] { return find<ScreenMain>() && StageMain::isPlaying(); };

    // The outcome is not looked at here, because the check at the end reports a stage that never
    // came to play.
    frames::playUntil([&] { return inTutorial() || playing(); });
    if (inTutorial()) {
        tapText("common_button_okay");
        tapText("common_button_go");
    }
    EXPECT_TRUE(playing()) << "the stage never came to play";
    return playing();
}

Vec2 Player::nextDifference()
{
    return frameOf(StageInfo::running()->m_StageItems.at(0)).center();
}

void Player::touchPicture(Side side, Vec2 point)
{
    const std::vector<ScreenMain*> frontFirst = findAll<ScreenMain>();
    // The pictures are told apart by depth alone: the front one is the right one. At least one
    // must be visible, which a successful waitForPlay() ensures.
    touch((side == Side::Right ? frontFirst.front() : frontFirst.back())->toWorld(point));
}

void Player::findDifference(Side side)
{
    if (!waitForPlay())
        return;

    const StageInfo* info = StageInfo::running();
    const int left = info->getItemLeftCount();
    ASSERT_GT(left, 0) << "there is no difference to find";
    // The touch plays a single frame, so the count has to drop within that frame.
    touchPicture(side, nextDifference());
    EXPECT_EQ(info->getItemLeftCount(), left - 1) << "the tap on a difference did not count";
}

void Player::findDifferences(int count)
{
    for (int i = 0; i < count; ++i)
        findDifference();
}

void Player::findAllDifferences()
{
    if (!waitForPlay())
        return;

    const StageInfo* info = StageInfo::running();
    // The step under way is not counted here, so the loop's "<=" adds it: if kStepCount were 3 and
    // m_Step 1, two would be to come and the loop would run three times. A landmark has one round
    // only.
    const int stepsToCome = info->m_IsLandmark ? 0 : StageInfo::kStepCount - info->m_Step;
    for (int step = 0; step <= stepsToCome && waitForPlay(); ++step)
        findDifferences(info->getItemLeftCount());

    waitFor<StageComplete>();
    settle();
}

void Player::miss()
{
    if (waitForPlay())
        touchPicture(Side::Left, missPoint());
}

Vec2 Player::missPoint()
{
    for (int y = 250; y < ScreenMain::kSide; y += 20) {
        for (int x = 30; x < ScreenMain::kSide; x += 20) {
            // Only differences still in the list are avoided, so the place of one already found
            // may serve for a miss.
            const auto covers = [&](const StageItem& spot) { return frameOf(spot).contains({x, -y}); };
            if (std::ranges::none_of(StageInfo::running()->m_StageItems, covers))
                return {x, -y};
        }
    }
    ADD_FAILURE() << "the picture has no place without a difference";
    return {0, 0};
}
