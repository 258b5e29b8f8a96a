/*
 * Shows notices and records the order in which their callbacks run. Each call of open clears the
 * record and shows a new notice whose callbacks write to steps, so an empty list means that the
 * notice is still open. Payment notices must close by themselves, others at the close button, and
 * both report "done" before "closed".
 */
#include "popups/NoticePopup.h"

#include "support/GameTest.h"

using namespace velmora;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Notices : public GameTest {
protected:
    Notices() { player.openGame(); }

    void open(POPUP_TYPE type)
    {
        steps.clear();
        NoticePopup* notice = NoticePopup::create(type, "", [this](Result) { steps.emplace_back("closed"); });
        // Set before the notice is shown, so that it is in place however soon the notice closes.
        notice->m_DoneCallback = [this] { steps.emplace_back("done"); };
        GameManager::getInstance()->showPopup(notice);
    }

    std::vector<std::string> steps;
};

TEST_F(Notices, APaymentNoticeHasNoButtonAndClosesItself)
{
    for (const auto& [type, title] : {std::pair(POPUP_PAYMENT_SUCCESS, "popup_title_payment_success"),
                                      std::pair(POPUP_PAYMENT_CANCEL, "popup_title_payment_failure")}) {
        open(type);
        // Together with the 0.4 below this brackets the closing time: still open after 2.4
        // seconds, closed by 2.8.
        player.wait(2.4f);
        EXPECT_TRUE(player.sees(title));
        EXPECT_FALSE(player.seesPicture("images/common/btn/btn_x.png"));
        EXPECT_THAT(steps, IsEmpty());

        player.wait(0.4f);
        EXPECT_THAT(steps, ElementsAre("done", "closed"));
    }
}

TEST_F(Notices, AnyOtherNoticeWaitsForItsCloseButton)
{
    for (const POPUP_TYPE type : {POPUP_EXIT, POPUP_NO_READY_VIDEO}) {
        open(type);
        // Far beyond the 2.8 seconds within which a payment notice has closed.
        player.wait(10);
        EXPECT_EQ(player.sees("popup_msg_video_error"), type == POPUP_NO_READY_VIDEO);
        EXPECT_THAT(steps, IsEmpty());

        player.tapClose();
        EXPECT_THAT(steps, ElementsAre("done", "closed"));
    }
}

} // namespace
