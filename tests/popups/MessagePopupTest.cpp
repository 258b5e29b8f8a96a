/*
 * Works through the inbox of gifts and requests, the tab for sending gifts, and the popups that
 * ask or invite friends. The tests tap rows by their tag and then read the requests and the
 * player's record on the server to see which friends were dealt with. Rows in the inbox are tagged
 * 1 for the request from 2003, 2 for the gift from 2001 and 3 for the gift from 2002. Tests that
 * need another number of friends replace the client's list before they open the popup or tab that
 * shows it.
 */
#include "popups/MessagePopup.h"

#include "data/UserInfo.h"
#include "host/ShareUtil.h"
#include "popups/InboxItem.h"
#include "popups/InviteItem.h"
#include "popups/InviteListItem.h"
#include "popups/InviteRequest.h"
#include "popups/SendRequest.h"
#include "support/GameTest.h"
#include "ui/ListScrollView.h"

using namespace velmora;
using desktop::PlayerRecord;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kSendTab = "images/popup/message/icon_sendgift.png";

// Mei asks for a gift, Amara and Jonas have sent one, and Tiago has done neither.
class MessagePopupTest : public GameTest {
protected:
    MessagePopupTest()
    {
        server.arrange([](PlayerRecord& record) { record.clearStages(7); });
        host.setLoggedIn(true);
        player.openMap();
    }

    // Changes the client's list alone; the server's record keeps its own friends. Friend 13 gets
    // the index "13" and the id "s13", which the requests are checked against.
    static void haveFriends(int count)
    {
        auto& friends = UserInfo::getInstance()->m_FriendList;
        friends.clear();
        for (int number = 1; number <= count; ++number)
            friends.push_back(
                {std::to_string(number), "s" + std::to_string(number), "Friend " + std::to_string(number)});
    }

    // Null when no list is shown. The helpers below use it unchecked, so a popup or tab with a
    // list must be open before they are called.
    ListScrollView* list() const { return player.find<ListScrollView>(); }
    // The point is given in the row's own coordinates, so the tap still lands after the rows have
    // moved up or been scrolled.
    void tapRowButton(int tag) { player.tap(list()->row(tag)->toWorld({518, 28})); }
    void tickFriend(int tag) { player.tap(list()->row(tag)->toWorld({160, 35})); }
    // Relies on the box being the last child of the node that holds the label.
    void tapCheckAll() { player.tap(player.findText("common_txt_check_all")->parent()->children().back()); }
};

TEST_F(MessagePopupTest, RowsCloseUpAsTheyAreDealtWithUntilOnlyTheInvitationIsLeft)
{
    show(MessagePopup::create());
    // Remembered before row 1 is removed, as the row cannot be asked afterwards.
    const Vec2 firstPlace = Player::middleOf(list()->row(1));

    tapRowButton(1);
    EXPECT_THAT(server.player().giftsSentTo, ElementsAre("2003"));
    // Row 2 moves up into the first place but keeps its tag, which is why the taps below still use
    // 3 and 2.
    EXPECT_EQ(Player::middleOf(list()->row(2)), firstPlace);

    tapRowButton(3);
    // The record lists the gifts still waiting: row 3 was the one from 2002, so 2001 is left.
    EXPECT_THAT(server.player().giftsFrom, ElementsAre("2001"));
    tapRowButton(2);
    EXPECT_TRUE(player.sees("popup_msg_no_facebook_friends"));

    player.tapText("common_button_invite");
    EXPECT_THAT(host.calls("sharedInvite"), SizeIs(1));
    EXPECT_FALSE(player.find<MessagePopup>());
}

TEST_F(MessagePopupTest, TheButtonsForAllDealWithWhatIsLeftOfTheirKind)
{
    show(MessagePopup::create());
    tapRowButton(2);
    player.tapText("common_button_accept_all");
    // Nothing is left to accept by now, so this second tap must not send another request.
    player.tapText("common_button_accept_all");

    const auto accepted = server.requests("gift/postReceiveGiftAll");
    ASSERT_THAT(accepted, SizeIs(1));
    EXPECT_EQ(accepted[0].text("friendsidx"), "2002");
    EXPECT_THAT(player.findAll<InboxItem>(), SizeIs(1));

    player.tapText("common_button_send_all");
    EXPECT_THAT(server.player().giftsSentTo, ElementsAre("2003"));
    EXPECT_TRUE(player.sees("popup_msg_no_facebook_friends"));
}

TEST_F(MessagePopupTest, GiftsGoToTheTickedFriendsWhoThenLeaveTheList)
{
    show(MessagePopup::create());
    player.tapPicture(kSendTab);
    // Friends start out ticked, so this takes the tick away from 2002. The gifts go to the other
    // three, and Jonas is the one still listed afterwards.
    tickFriend(2);
    player.tap(player.find<MessagePopup>()->getContent()->toWorld({0, -203}));

    const desktop::Command sent = server.requests("gift/postSendGiftAll").at(0);
    EXPECT_EQ(sent.text("friendsidx"), "2001,2003,2004");
    EXPECT_EQ(sent.text("facebooksid"), "friend-1,friend-3,friend-4");

    show(MessagePopup::create());
    player.tapPicture(kSendTab);
    EXPECT_TRUE(player.sees("Jonas"));
    EXPECT_FALSE(player.sees("Amara"));
}

TEST_F(MessagePopupTest, AFriendAloneOnTheLastLineCanBeReachedAndAsked)
{
    haveFriends(13);
    show(SendRequest::create());
    // Clears the ticks that the friends start with, so that the request names friend 13 alone.
    tapCheckAll();
    player.drag(list()->toWorld({90, 20}), list()->toWorld({90, 300}));
    player.wait(1);
    tickFriend(13);
    player.tapText("common_button_send");

    const desktop::Command asked = server.requests("gift/postAskForGift").at(0);
    EXPECT_EQ(asked.text("friendsidx"), "13");
    EXPECT_EQ(asked.text("friendsid"), "s13");
}

TEST_F(MessagePopupTest, WithNobodyTickedOrNoFriendsNothingIsSent)
{
    show(SendRequest::create());
    tapCheckAll();
    player.tapText("common_button_send");
    EXPECT_FALSE(player.find<SendRequest>());
    EXPECT_THAT(server.requests("gift/postAskForGift"), IsEmpty());

    haveFriends(0);
    show(SendRequest::create());
    EXPECT_FALSE(player.sees("common_button_send"));
    player.tapClose();

    show(MessagePopup::create());
    player.tapPicture(kSendTab);
    EXPECT_TRUE(player.sees("popup_msg_no_facebook_friends"));
}

TEST_F(MessagePopupTest, RowTagsOutsideTheListsAreIgnored)
{
    show(MessagePopup::create());
    // The three rows are tagged 1 to 3, so these values lie just outside both ends and below zero.
    for (const int tag : {-1, 0, 4})
        player.find<InboxItem>()->m_RemoveCallback(tag);
    EXPECT_THAT(player.findAll<InboxItem>(), SizeIs(3));

    player.tapPicture(kSendTab);
    // Gives the last of four friends a tag that no friend has. The gifts still go to the three
    // whose tags are valid.
    list()->row(4)->setTag(6);
    player.tap(player.find<MessagePopup>()->getContent()->toWorld({0, -203}));
    EXPECT_THAT(server.player().giftsSentTo, ElementsAre("2001", "2002", "2003"));
}

TEST_F(MessagePopupTest, TheBareInvitationPiecesBearBeingUsed)
{
    InviteRequest* popup = show(InviteRequest::create());
    InviteListItem* row = popup->place(InviteListItem::create({"Noor", "c-1"}));
    // Selecting this row has no effect, so it still reports itself as not selected.
    row->onSelect(true);
    EXPECT_FALSE(row->isSelect());

    popup->onCheckBoxHandler();
    popup->onInviteRequest();
    player.settle();
    EXPECT_FALSE(player.find<InviteRequest>());
}

using MessageScreens = MessagePopupTest;

TEST_F(MessageScreens, InboxFriendsAndInvitations)
{
    show(MessagePopup::create());
    player.screenshot("popups-inbox");
    player.tapText("common_button_accept_all");
    player.tapText("common_button_send_all");
    player.screenshot("popups-inbox-empty");
    // Set before the tab is tapped, so that the gift list and the later popup for asking both show
    // 16 friends.
    haveFriends(16);
    player.tapPicture(kSendTab);
    player.screenshot("popups-send-gifts");
    player.tapClose();

    show(SendRequest::create());
    player.screenshot("popups-ask-friends");
    player.tapClose();

    show(InviteRequest::create())->place(InviteItem::create({"Noor", "c-1"}));
    player.screenshot("popups-invite");
}

} // namespace
