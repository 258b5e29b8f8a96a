/*
 * Plays the rules of the game through the server's commands, from news and tickets to purchases,
 * sync and the saved record. A test sends commands, or sets the record directly with arrange, and
 * compares JSON text, in which strings keep their quotes, or the record itself. A packet_status of
 * 0 means done, 100 a session that no longer holds, 200 a refusal, 400 a bad request and 500 a
 * failure. Tests move the clock by changing now, and resend stands for a client that tries again.
 */
#include "ServerFixture.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

using desktop::Fault;
using testing::ElementsAre;

namespace {

// Costs 79 gems or five videos and brings three hints.
constexpr const char* kThreeHints = "5ab6364d8e62f";

class ServerRules : public ServerFixture {
protected:
    Json profile() { return send("getUserInfoAll", {{"checkdaily", "1"}, {"checkoffer", "1"}}); }

    Json buy(const std::string& code, const std::string& paymentId, const std::string& buyType = "")
    {
        return send("payment/postBuyProduct",
                    {{"product_code", code}, {"payment_id", paymentId}, {"buytype", buyType}});
    }
};

TEST_F(ServerRules, ANewPlayerHas200GemsAndMeetsTheNewsOneAtATime)
{
    const Json fresh = profile();
    EXPECT_EQ(fresh["/coin"], "200");
    EXPECT_EQ(fresh["/items/U"], "0");
    EXPECT_EQ(fresh["/friends"], "[]");
    EXPECT_EQ(fresh["/episodes"], R"([{"episode":1,"status":1,"starcount":0,"totaltimes":0,"rewardtype":0,)"
                                  R"("arrive":"2024-05-31","departure":"0000-00-00","collectioncount":0}])");

    std::vector<size_t> newsCounts;
    for (int stage = 1; stage <= 9; ++stage) {
        completeStage(stage, 1, 2500);
        const Json answer = profile();
        newsCounts.push_back((answer["/daily"] != "0") + (answer["/admingiftlist"] != R"("")") +
                             (answer["/offer/offertype"] != "0"));
    }
    // One more kind of news is waiting from stages 3, 6 and 9 on.
    EXPECT_THAT(newsCounts, ElementsAre(0, 0, 1, 1, 1, 2, 2, 2, 3));

    now += kDay;
    EXPECT_EQ(profile()["/offer/offertype"], "0");
}

TEST_F(ServerRules, AnUnknownSessionMustLogInAndTheLastSessionKeyCounts)
{
    // The fixture has already connected once, so the player is no longer new.
    Json identity = connect();
    EXPECT_EQ(identity["/isnewuser"], R"("0")");
    std::string userKey = identity["/userkey"];
    std::erase(userKey, '"');

    server->expireSession();
    EXPECT_EQ(send("login", {{"userid", "local-player"}, {"userkey", "wrong"}})["/packet_status"], "400");
    std::string newKey = send("login", {{"userid", "local-player"}, {"userkey", userKey}})["/sessionkey"];
    std::erase(newKey, '"');

    // The old session key is still being sent here, so the stage is refused and not recorded.
    EXPECT_EQ(completeStage(1, 2, 5000)["/packet_status"], "100");
    EXPECT_EQ(server->starsOf(1), 0);
    sessionKey = newKey;
    // The resend carries the old key and then the new one, and the later one decides.
    EXPECT_EQ(resend()["/packet_status"], "0");
    EXPECT_EQ(server->starsOf(1), 2);
}

TEST_F(ServerRules, APlayChargesItsBoostersAndKeepsTheBestResult)
{
    EXPECT_EQ(send("postItemUnlock")["/items"], R"({"U":1,"I1":2,"I2":2,"I3":2,"I4":2,"I5":2})");
    EXPECT_EQ(send("stage/postBoosterUnlimit", {{"stage", "2"}})["/unlimiteditem/itemtype"], "2");
    // Boosters 1 and 2 are chosen, but 2 is unlimited for now, so just I1 drops from 2 to 1.
    EXPECT_EQ(startStage(1, "110", Record::Shield)["/items"], R"({"U":1,"I1":1,"I2":2,"I3":2,"I4":2,"I5":2})");
    // Three uses of item 4 meet a stock of 2 and stop at 0, while 10 and -1 change nothing. The
    // unlock that follows reports the stock without filling it up again.
    for (const char* item : {"4", "4", "4", "10", "-1"})
        send("stage/postStageUseItem", {{"item", item}});
    EXPECT_EQ(send("postItemUnlock")["/items"], R"({"U":1,"I1":1,"I2":2,"I3":2,"I4":0,"I5":2})");

    completeStage(1, 3, 9000);
    EXPECT_EQ(startStage(1)["/stage"], R"({"playcount":2,"star":3})");
    EXPECT_EQ(completeStage(1, 1, 2600)["/friends"], R"([{"A":"1001","B":3,"C":9000}])");
    completeStage(1, 0, 900, true);

    // After an hour and one second the unlimited booster has run out.
    now += 3601;
    const Json later = profile();
    EXPECT_EQ(later["/stages"], R"([{"stage":1,"star":3,"playcount":2,"bestscore":9000}])");
    EXPECT_EQ(later["/collection"], "1");
    EXPECT_EQ(later["/unlimiteditem/itemtype"], "0");
    EXPECT_EQ(later["/watchlastseconds"], "3601");
}

TEST_F(ServerRules, ATicketNeedsACompletedCityAndItsStarsOrGems)
{
    // A city has 20 stages, so 19 are too few. With 2 stars on each of the 20 the ticket is given,
    // with 1 star it is not. Ticket 2 takes 39 gems instead: 38 are too few, and 78 would be
    // enough to pay twice, so a second charge would leave 0 and not 39.
    const struct {
        int cleared, stars, gems;
        const char* ticket;
        int gemsAfter, episodeAfter;
    } cases[] = {
        {19, 3, 200, "0", 200, 1}, {20, 2, 200, "0", 200, 2}, {20, 1, 200, "0", 200, 1}, {20, 1, 200, "1", 200, 1},
        {20, 2, 200, "1", 200, 2}, {20, 1, 38, "2", 38, 1},   {20, 1, 78, "2", 39, 2},
    };
    for (const auto& row : cases) {
        server->arrange([&](Record& player) {
            player = {.gems = row.gems};
            player.clearStages(row.cleared, row.stars);
        });
        for (int asked = 0; asked < 2; ++asked) {
            const Json answer = send("episode/postTicketing", {{"episode", "1"}, {"ticket", row.ticket}});
            EXPECT_EQ(answer["/coin"], std::to_string(row.gemsAfter));
            EXPECT_EQ(answer["/packet_status"], row.episodeAfter == 2 ? "0" : "200");
        }
        EXPECT_EQ(server->player().lastEpisode, row.episodeAfter);
    }
    EXPECT_EQ(profile()["/episodes/0/departure"], R"("2024-05-31")");
}

TEST_F(ServerRules, OnlyTheFirstClearOfACitysLastStageCompletesItAndTheLastCityNever)
{
    EXPECT_EQ(completeStage(20, 1, 2500)["/episode_completed"], "1");
    // The resend repeats the first answer, while a new clear of the same stage does not complete
    // the city again.
    EXPECT_EQ(resend()["/episode_completed"], "1");
    EXPECT_EQ(completeStage(20, 2, 5000)["/episode_completed"], "0");
    EXPECT_EQ(send("getUserEpisode", {{"episode", "1"}})["/episode/status"], "2");
    // Stage 540 ends city 27, which is index 26 below, and as the last city it stays at status 1.
    EXPECT_EQ(completeStage(540, 1, 2500)["/episode_completed"], "0");
    EXPECT_EQ(profile()["/episodes/26/status"], "1");
}

TEST_F(ServerRules, EachWayToPayCountsAPaymentIdOnceAlsoAfterARestart)
{
    const auto buyEverything = [&] {
        EXPECT_EQ(buy("p5ab637d3a2052", "order")["/category"], R"("4")");
        buy(kThreeHints, "gems", "2");
        // Five videos bring the hints once, and the sixth counts toward the next time.
        for (const char* video : {"v1", "v2", "v3", "v4", "v5", "v6"})
            buy(kThreeHints, video, "3");
    };
    buyEverything();
    restart();
    buyEverything();

    const Json answer = profile();
    // The order brings 310 gems and the hints take 79, once each although both were sent twice. I4
    // holds 3 hints for gems and 3 for videos.
    EXPECT_EQ(answer["/coin"], std::to_string(200 + 310 - 79));
    EXPECT_EQ(answer["/items/I4"], "6");
    EXPECT_EQ(answer["/adspaymentlist"], R"([{"productcode":"5ab6364d8e62f","viewcount":1,"adscount":5}])");
    EXPECT_EQ(answer["/buycoin/coin2"], R"("1")");
    EXPECT_EQ(answer["/user_payment"], R"({"onemorecount":"0","onemorepayment":"0","totalpayment":3})");
}

TEST_F(ServerRules, ARefusedPurchaseChangesNothingAndABoughtOfferEnds)
{
    server->arrange([](Record& player) { player.offerType = Record::XmasOffer; });
    EXPECT_EQ(profile()["/offer"], R"({"offertype":3,"status":0,"offerseconds":86400})");

    // Copied after the profile request, so that a change made by that request is not blamed on a
    // purchase.
    const Record before = server->player();
    // Refused in turn are a price above 200 gems, a product without a gem price, one without
    // videos, one the store does not sell, an unknown code and an empty payment id.
    for (const Json& answer : {buy("5b8645b8526b9", "too dear", "2"), buy("5ab637adb743b", "no gem price", "2"),
                               buy("5ab637adb743b", "no videos", "3"), buy(kThreeHints, "not in the store"),
                               buy("unknown", "id"), buy(kThreeHints, "", "2")})
        EXPECT_EQ(answer.text, R"({"coin":200,"packet_status":200})");
    EXPECT_TRUE(server->player() == before);

    EXPECT_EQ(buy("5fb234c515edd", "offer")["/coin"], "400");
    EXPECT_EQ(profile()["/offer/offertype"], "0");
}

TEST_F(ServerRules, AResentUseIsChargedOnceButAnEqualNewOneAgain)
{
    server->arrange([](Record& player) { player.items = {0, 9, 0, 0, 9, 0}; });
    // The client gets a broken answer and tries again, but the play and its combo must count once,
    // 9 to 8.
    server->script(Fault::cutShort());
    startStage(1, "100");
    EXPECT_EQ(resend()["/stage/playcount"], "1");
    EXPECT_EQ(server->itemCount(Record::Combo), 8);

    const Members hint = {{"playidx", "1-1"}, {"item", "4"}};
    send("stage/postStageUseItem", hint);
    EXPECT_EQ(resend()["/items/I4"], "8");
    // This use equals the one before it but fails without being applied. Its resend has to be
    // charged, 8 to 7, and must not pass for a repeat of the earlier one.
    server->script(Fault::packetStatus(500));
    send("stage/postStageUseItem", hint);
    EXPECT_EQ(resend()["/items/I4"], "7");
}

TEST_F(ServerRules, RewardsStampsAndGiftsAreDeliveredOnceHoweverOftenAsked)
{
    const Members reward = {{"itemtype", "2"}, {"episode", "1"}, {"rewardtype", "3"}};
    // No landmarks are collected yet, so the reward is refused.
    EXPECT_EQ(send("postLandmarkReward", reward)["/packet_status"], "200");
    server->arrange([](Record& player) {
        player.collectLandmarks(4);
        player.stampDue = player.welcomeBackDue = true;
        player.gifts.push_back({{Record::Gems, 0, 70}});
    });
    EXPECT_EQ(send("getAdminGift", {{"giftidx", "1"}})["/gift/amount"], "70");

    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_EQ(send("postLandmarkReward", reward)["/amount"], "4");
        EXPECT_EQ(send("postAdminGift", {{"giftidx", "1"}})["/category"], "4");
        send("postDailyStamp");
        send("postWelcomebackGift");
    }
    // I2 holds the landmark reward of 4 once; a second delivery would make it 8. The gems are 200
    // and the gift of 70.
    EXPECT_THAT(server->player().items, ElementsAre(0, 1, 4, 0, 3, 0));
    EXPECT_EQ(server->gems(), 270);
    EXPECT_EQ(profile()["/admingiftlist"], R"("")");
}

TEST_F(ServerRules, TheStampCardMovesOnOnceADayAndStartsOverAfterAWeek)
{
    completeStage(3, 1, 2500);
    // The eighth day shows stamp 1 again, and the totals below are the sum of all eight stamps.
    for (int day = 0; day < 8; ++day, now += kDay) {
        EXPECT_EQ(profile()["/daily"], std::to_string(day % 7 + 1));
        send("postDailyStamp");
        EXPECT_EQ(profile()["/daily"], "0");
    }
    EXPECT_THAT(server->player().items, ElementsAre(0, 4, 3, 0, 3, 0));
    EXPECT_EQ(server->gems(), 230);
}

TEST_F(ServerRules, ASyncBringsInOfflinePlayAndItsRepeatChargesOnlyWhatIsNew)
{
    const auto sync = [&](const std::string& stages, const std::string& uses) {
        // Rows are split by && and fields by |. Stages and landmarks run number, city, plays,
        // stars, score; cities run city, reward type, item type, arrival, departure; itemuse
        // counts the uses of I1, I2 and so on.
        send("mobile/sync", {{"stage", "22"},
                             {"stagelist", stages},
                             {"landmarklist", "1|1|1|0|800&&2|1|1|0|0"},
                             {"episodelist", "1|2|4|2024-05-01|2024-05-20&&2|0|0|2024-05-20|"},
                             {"itemuse", uses}});
    };
    sync("20|1|2|3|8100&&23|2|1|0|0", "1&&0&&0&&3&&0&&0");
    // The counts are running totals: the one I1 was charged before, so just the I2 is new. I4 has
    // 2, gains 2 from the city's reward and loses 3 once, which leaves 1.
    sync("20|1|2|3|8100&&23|2|1|0|0", "1&&1&&0&&3&&0&&0");

    const Json answer = profile();
    EXPECT_EQ(answer["/stage"], "22");
    EXPECT_EQ(answer["/items"], R"({"U":1,"I1":1,"I2":1,"I3":2,"I4":1,"I5":2})");
    // Landmark 1 with 800 points is collected, landmark 2 with none is not. The departure is the
    // server's own day, not the one sent.
    EXPECT_EQ(answer["/episodes/0"], R"({"episode":1,"status":3,"starcount":3,"totaltimes":2,"rewardtype":2,)"
                                     R"("arrive":"2024-05-01","departure":"2024-05-31","collectioncount":1})");
    EXPECT_EQ(answer["/episodes/1/status"], "1");

    // With other stage rows, the same counts are charged in full and stop at 0, as for I4, which
    // has 1 left for 3 uses. The lower stage and score change nothing.
    send("mobile/sync", {{"stage", "3"}, {"stagelist", "20|1|3|1|2500"}, {"itemuse", "1&&1&&0&&3&&0&&0"}});
    EXPECT_THAT(server->player().items, ElementsAre(0, 0, 0, 2, 0, 2));
    EXPECT_EQ(server->player().highestStage, 22);
    EXPECT_EQ(server->bestScoreOf(20), 8100);
}

TEST_F(ServerRules, AWholeJourneyFitsIntoOneSync)
{
    std::string rows;
    for (int stage = 1; stage <= Record::kStages; ++stage)
        rows += (stage > 1 ? "&&" : "") + std::to_string(stage) + "|1|1|2|5000";
    send("mobile/sync", {{"stagelist", rows}});
    EXPECT_EQ(connect()["/stages/539"], R"({"A":"540","B":"2","C":"5000"})");
}

TEST_F(ServerRules, FriendsComeWithTheSocialLoginAndTheirGiftsLeaveTheInbox)
{
    connect(false);
    completeStage(20, 2, 7900);
    EXPECT_EQ(profile()["/friends/3/D"], R"("12")");
    const Json ranking = send("stage/getStageInfo", {{"stage", "20"}, {"gametype", "1"}});
    EXPECT_EQ(ranking["/friends/2/A"], R"("1001")"); // behind two friends, ahead of one; the fourth is not this far
    EXPECT_EQ(ranking["/friends/3/A"] + ranking["/friends/4"], R"("2002")");

    EXPECT_EQ(send("gift/postReceiveGift", {{"friendidx", "2001"}})["/inboxcount"], "2");
    EXPECT_EQ(send("gift/postSendGiftAll", {{"friendsidx", "2003,2004"}})["/friendid"], R"("2003,2004")");
    send("gift/postAskForGift", {{"friendsidx", "2002"}});
    // Two entries were left in the inbox, and after the sending and asking above one gift remains.
    EXPECT_EQ(send("gift/getUserGift").text,
              R"({"requestlist":[],"giftlist":[{"friendidx":"2002"}],"packet_status":0})");
    EXPECT_EQ(profile()["/nogiftfriends"] + profile()["/noaskfriends"], R"("[2003][2004]""[2002]")");
}

TEST_F(ServerRules, TheRecordOutlivesTheServerAndADamagedFileCostsOneStep)
{
    completeStage(9, 2, 5000);
    buy(kThreeHints, "video", "3");
    profile();
    send("mobile/sync", {{"stagelist", "1|1|1|1|2500"}, {"itemuse", "1"}});
    const Record before = server->player();
    restart();
    EXPECT_TRUE(server->player() == before);

    for (const char* damage : {"", R"({"highestStage":9,"lastEpisode":)", R"({"highestStage":[]})"}) {
        // This is the one step that gets lost: with its file damaged, the server goes back to the
        // record from before this stage.
        completeStage(10, 1, 2500);
        std::ofstream(folder + "/server.json") << damage;
        restart();
        EXPECT_TRUE(server->player() == before);
        // Removing the file shows that this round set it aside, and keeps it from counting for the
        // next round.
        EXPECT_TRUE(std::filesystem::remove(folder + "/server.json.damaged"));
    }

    std::ofstream(folder + "/server.json.previous") << "gone too";
    // A call to restart would connect by itself and use up the answer that reports a new player.
    server.emplace(options);
    const Json identity = connect();
    EXPECT_EQ(identity["/isnewuser"], R"("1")");
    EXPECT_EQ(identity["/useridx"], R"("1001")");
}

TEST_F(ServerRules, WhatCannotBeSavedIsNotDone)
{
    // A folder with the name of the file to be written makes the save fail.
    std::filesystem::create_directory(folder + "/server.json.new");
    EXPECT_EQ(buy(kThreeHints, "id", "2")["/packet_status"], "500");
    EXPECT_EQ(server->gems(), 200);

    std::filesystem::remove(folder + "/server.json.new");
    // 200 less 79 is 121, so the failed try did not use up the payment id.
    EXPECT_EQ(resend()["/coin"], "121");
}

TEST_F(ServerRules, NumbersOutOfRangeHarmNoCommand)
{
    // The values lie below the ranges, just past them, such as 28 for 27 cities and 541 for 540
    // stages, or beyond what an int holds; x is no number.
    for (const std::string bad : {"-1", "0", "28", "109", "541", "2147483647", "-2147483648", "9999999999999", "x"}) {
        const std::string row = fmt::format("{0}|{0}|{0}|{0}|{0}", bad);
        Members members = {{"gametype", "2"}, {"stagelist", row + "&&||"}, {"landmarklist", row}, {"episodelist", row}};
        for (const char* key : {"stage", "episode", "star", "bestscore", "item", "itemuse", "itemtype", "rewardtype",
                                "ticket", "giftidx"})
            members.emplace_back(key, bad);
        for (const char* command : {"mobile/sync", "getUserEpisode", "stage/getStageInfo", "stage/postStageStart",
                                    "stage/postStageUseItem", "stage/postStageCompleted", "stage/postBoosterUnlimit",
                                    "postLandmarkReward", "episode/postTicketing", "getAdminGift", "postAdminGift"})
            EXPECT_THAT(send(command, members)["/packet_status"], testing::AnyOf("0", "200")) << command << bad;
    }
    const Record before = server->player();
    // Whatever the commands did accept must also come through saving and loading unchanged.
    restart();
    EXPECT_TRUE(server->player() == before);
}

} // namespace
