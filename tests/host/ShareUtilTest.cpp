/*
 * Checks what ShareUtil hands to the host and the server, and how the inbox list and its count
 * follow the replies. Tests that need friends begin with playWithFriends, which prepares the
 * server and the login before the player connects. They then call the service directly, let the
 * traffic settle, and compare the recorded requests with the state of ShareUtil and UserInfo.
 */
#include "host/ShareUtil.h"

#include "data/BuildSettings.h"
#include "data/UserInfo.h"
#include "host/LoginUtil.h"
#include "host/ServiceTest.h"
#include "net/NetworkHandler.h"
#include "ui/Kit.h"

using namespace velmora;
using namespace desktop;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

namespace {

class Shares : public ServiceTest {
protected:
    // The order matters: the record and the login have to be in place before connect loads the
    // player.
    void playWithFriends()
    {
        server.arrange([](PlayerRecord& record) { record.clearStages(1); });
        host.setLoggedIn(true);
        connect();
    }

    // The second call comes while the first is still under way and must not send a request of its
    // own. Four loads therefore make four requests, not eight.
    void loadInbox()
    {
        shares->refreshInbox();
        shares->refreshInbox();
        player.settle();
    }

    ShareUtil* shares = ShareUtil::getInstance();
    UserInfo* user = UserInfo::getInstance();
};

TEST_F(Shares, AGuestSharesAPictureAndALoggedInPlayerAPage)
{
    setLanguage("de");
    player.openGame();
    // The guest goes first, so the same four shares are made once as pictures and once as pages.
    for (const bool loggedIn : {false, true}) {
        host.setLoggedIn(loggedIn);
        shares->fbStageClear(7);
        shares->fbLandmarkAchieved(8);
        shares->fbDeparture(9);
        LoginUtil::getInstance()->shareStageClear(10);
    }

    // The argument after the folder is a regular expression: stage 7 may show any of five
    // pictures, and [?] stands for a literal question mark.
    const auto picture = [](const char* code, const char* pattern) {
        return ElementsAre(kit::textOf(code), MatchesRegex(buildSettings().contentUrl + "images/posting/" + pattern));
    };
    EXPECT_THAT(host.calls("sharedImageAndURL"),
                ElementsAre(picture("posting_msg_stage_clear", "stage/7_[1-5].png[?]v=1"),
                            picture("posting_msg_stage_clear", "landmark/8.png[?]v=1"),
                            picture("posting_msg_departure", "episode/episode_9.png[?]v=1"),
                            picture("posting_msg_stageclear", "stage/10.png")));

    // Each path already opens the query, so the language and version are joined with an ampersand.
    const auto page = [](const char* path) {
        return ElementsAre(buildSettings().webUrl + "etc/opengraph/" + path + "&locale=de&v=1");
    };
    EXPECT_THAT(host.calls("facebookShareDialog"),
                ElementsAre(page("stage_clear.php?stage=7"), page("landmark_achieved.php?stage=8"),
                            page("episode_departure?episode=9"), page("stage_clear.php?stage=10")));
}

TEST_F(Shares, TheInboxListsRequestsThenGiftsAndCanBeLoadedAgainAfterAnyAnswer)
{
    playWithFriends();
    // One scripted reply is used up per load: an HTTP error, a refusal that still carries a gift,
    // and a success with a number for a list and unusable gifts. The fourth load gets the server's
    // own answer.
    server.script(Fault::httpStatus(404), "gift/getUserGift");
    server.script(Fault::json(R"({"packet_status":200,"giftlist":[{"friendidx":"2001"}]})"), "gift/getUserGift");
    server.script(Fault::json(R"({"packet_status":0,"requestlist":7,"giftlist":[3,{"friendidx":"9"}]})"),
                  "gift/getUserGift");
    for (int i = 0; i < 3; ++i) {
        loadInbox();
        EXPECT_THAT(shares->m_InboxList, IsEmpty());
        EXPECT_EQ(user->m_InboxCount, 0);
    }

    loadInbox();

    EXPECT_THAT(server.requests("gift/getUserGift"), SizeIs(4));
    EXPECT_THAT(shares->m_InboxList, ElementsAre(FieldsAre("SEND", "friend-3", "2003", "Mei"),
                                                 FieldsAre("GIFT", "friend-1", "2001", "Amara"),
                                                 FieldsAre("GIFT", "friend-2", "2002", "Jonas")));
    EXPECT_EQ(user->m_InboxCount, 3);
}

TEST_F(Shares, TheInboxCanBeLoadedAgainAfterItsRequestWasDropped)
{
    playWithFriends();
    shares->refreshInbox();
    // The request is dropped before its reply. If only a reply ended the loading state, the next
    // refresh would send nothing.
    NetworkHandler::getInstance()->reset();

    loadInbox();

    EXPECT_THAT(shares->m_InboxList, SizeIs(3));
}

TEST_F(Shares, GiftsLowerTheInboxCountButNeverBelowZero)
{
    playWithFriends();
    // The count changes with the reply, so it is compared only after the traffic has settled.
    const auto expectCount = [&](int count) {
        player.settle();
        EXPECT_EQ(user->m_InboxCount, count);
    };

    // The count starts at 3. Answering friend-3's request makes it 2, while gifts to friends who
    // asked for nothing leave it at 2.
    shares->fbSendGift("2003", "friend-3");
    expectCount(2);
    shares->fbSendGiftAll("2001,2004", "friend-1,friend-4");
    expectCount(2);
    EXPECT_THAT(user->getSendLifeList(), ElementsAre(testing::Field(&FriendInfo::name, "Jonas")));

    // The reply claims 0, yet 1 is expected: the client counts down from 2 by itself. Two more
    // gifts against a count of 1 must then give 0, not -1.
    server.script(Fault::json(R"({"packet_status":0,"inboxcount":0})"), "gift/postReceiveGift");
    shares->fbReceiveGift("2001", "friend-1");
    expectCount(1);
    shares->fbReceiveGiftAll("2001,2002", "friend-1,friend-2");
    expectCount(0);
    shares->fbReceiveGift("2001", "friend-1");
    expectCount(0);
}

TEST_F(Shares, HelpIsAskedOnlyOfSomebody)
{
    playWithFriends();
    // An empty list on either side stops the request, so only the third call reaches the server,
    // as one request for two friends.
    shares->fbHelpRequest("", "friend-1");
    shares->fbHelpRequest("2001", "");
    shares->fbHelpRequest("2002,2004", "friend-2,friend-4");
    player.settle();

    EXPECT_THAT(server.requests("gift/postAskForGift"), SizeIs(1));
    EXPECT_THAT(server.player().requestsSentTo, ElementsAre("2002", "2004"));
}

TEST_F(Shares, FriendsAndThoseAlreadyInvitedAreNotInvited)
{
    playWithFriends();
    // Amara is a friend already and Ben gets invited. Cleo's "1" and Dara's "2" are both parts of
    // "12", so looking for an id as a piece of text would wrongly drop them.
    shares->m_InviteList = {{"Amara", "friend-1"}, {"Ben", "12"}, {"Cleo", "1"}, {"Dara", "2"}};
    shares->setInvitation("12");

    EXPECT_THAT(shares->getInvitationList(9),
                testing::UnorderedElementsAre(FieldsAre("Cleo", "1"), FieldsAre("Dara", "2")));
    EXPECT_THAT(shares->getInvitationList(1), SizeIs(1));
}

} // namespace
