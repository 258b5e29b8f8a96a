/*
 * Checks when the question for a review counts as answered. Asking the host for a review stores a
 * flag in the settings, and every other way out leaves the flag unset.
 */
#include "popups/RatePopup.h"

#include "engine/io/Settings.h"
#include "support/GameTest.h"

using namespace velmora;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Rating = GameTest;

TEST_F(Rating, AReviewIsAskedOfTheHostAndRememberedAtOnce)
{
    // The run is killed instead of ended properly, so the flag is found below only if it was saved
    // at the moment of the tap.
    inEarlierRun(
        [&] {
            player.openGame();
            show(RatePopup::create());
            player.tapText("common_button_review");
            EXPECT_THAT(host.calls("requestReview"), SizeIs(1));
            EXPECT_FALSE(player.find<RatePopup>());
        },
        Ending::Killed);

    EXPECT_TRUE(settings().getBool("velmora_rate_open", false));
}

TEST_F(Rating, EveryOtherWayOutLeavesTheQuestionOpen)
{
    player.openGame();
    const std::function<void()> ways[] = {[&] { player.tapText("common_button_Later"); }, [&] { player.tapClose(); },
                                          [&] { player.pressBack(); }};
    for (const auto& leave : ways) {
        show(RatePopup::create());
        leave();
        EXPECT_FALSE(player.find<RatePopup>());
    }

    EXPECT_THAT(host.calls("requestReview"), IsEmpty());
    // The fallback is false as well, so a flag that was never written passes too.
    EXPECT_FALSE(settings().getBool("velmora_rate_open", false));
}

} // namespace
