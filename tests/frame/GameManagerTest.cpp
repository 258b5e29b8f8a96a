/*
 * Checks the rules by which popups are stacked, numbered, closed by the back key and removed,
 * together with the progress and reconnect popups. The game is opened before each test, and popups
 * are put up through the game manager. Time matters throughout, as a popup takes a moment before
 * it reacts to keys.
 */
#include "engine/app/MainLoop.h"
#include "frame/ProgressPopup.h"
#include "frame/SystemPopup.h"
#include "net/NetworkHandler.h"
#include "support/GameTest.h"

using namespace velmora;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class PopupOrder : public GameTest {
protected:
    PopupOrder() { player.openGame(); }

    GameManager& game = *GameManager::getInstance();
};

TEST_F(PopupOrder, TheBackKeyAsksBeforeQuitting)
{
    // The first press asks, the second takes the question back, and the third asks again. Only the
    // button ends the main loop.
    player.pressBack();
    EXPECT_TRUE(player.sees("popup_title_quitgame"));
    player.pressBack();
    EXPECT_FALSE(player.sees("popup_title_quitgame"));
    EXPECT_FALSE(mainLoop().hasEnded());

    player.pressBack();
    player.tapText("common_button_quit_now");
    EXPECT_TRUE(mainLoop().hasEnded());
}

TEST_F(PopupOrder, TheBackKeyReachesTheNewestPopupOnlyAndOnlyOnceItStands)
{
    BasePopup* older = show(SystemPopup::create(POPUP_EXIT));
    BasePopup* newer = SystemPopup::create(POPUP_INTERNET_CHECK);
    // Put up without waiting for it to stand, so the first press closes nothing, not even the
    // older popup beneath. The second press closes the newer one.
    game.showPopup(newer);

    player.pressBack();
    EXPECT_THAT(player.findAll<BasePopup>(), ElementsAre(newer, older));

    player.pressBack();
    EXPECT_THAT(player.findAll<BasePopup>(), ElementsAre(older));
}

TEST_F(PopupOrder, TheBackKeyWaitsForTheQueue)
{
    queueRequest("getUserInfo", Offline::Capable, {});
    releaseBackKey();
    EXPECT_FALSE(player.find<SystemPopup>());
}

TEST_F(PopupOrder, TagsStartOverAfter2001)
{
    std::vector<int> tags;
    // Tags 1000 to 2001 serve the first 1002 popups, so the last two of the 1004 get 1001 and
    // 1002. The count starts over at 1001, not at 1000.
    for (int i = 0; i < 1004; ++i) {
        BasePopup* popup = make<BasePopup>(0, false, TWEEN_NONE, 0.4f, false);
        game.showPopup(popup);
        tags.push_back(popup->tag());
        game.removeAllPopup();
    }

    EXPECT_EQ(tags.front(), 1000);
    EXPECT_THAT(std::vector(tags.end() - 4, tags.end()), ElementsAre(2000, 2001, 1001, 1002));
}

TEST_F(PopupOrder, TheProgressPopupShowsOnceCyclesItsDotsAndHidesItselfOnlyIfAsked)
{
    game.showProgress(false);
    // A second request while the popup is up neither adds another nor makes the first hide itself,
    // as the 12 second wait shows. Asked for afresh, the popup goes between 4.9 and 5.3 seconds.
    game.showProgress(true);
    for (const char* text : {"Loading.", "Loading..", "Loading...", "Loading."}) {
        EXPECT_TRUE(player.sees(text)) << text;
        player.wait(0.2f);
    }
    player.wait(12);
    EXPECT_THAT(player.findAll<ProgressPopup>(), SizeIs(1));

    game.hideProgress();
    game.showProgress(true);
    player.wait(4.9f);
    EXPECT_TRUE(player.find<ProgressPopup>());
    player.wait(0.4f);
    EXPECT_FALSE(player.find<ProgressPopup>());
}

TEST_F(PopupOrder, ALostConnectionPopupNeverGoesAndLeavesTheQueuePaused)
{
    for (const char* event : {"lost_connect", "lost_connect_retry"}) {
        // Starting from 1 gives the 0 at the end a meaning: the status was put back in the course
        // of this pass.
        NetworkHandler::m_ReconnectStatus = 1;
        dispatch(event);
        player.settle();

        player.pressBack();
        EXPECT_TRUE(player.find<SystemPopup>()) << event;

        game.removeAllPopup();
        EXPECT_EQ(NetworkHandler::m_ReconnectStatus, 0) << event;
    }
}

} // namespace
