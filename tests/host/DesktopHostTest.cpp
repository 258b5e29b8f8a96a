/*
 * Checks the desktop host that stands in for the device: its stored identity, its delayed purchase
 * answers, its log and its end. The fixture registers callbacks that record each report, and
 * advancing the scheduler lets pending answers arrive.
 */
#include "desktop/DesktopHost.h"

#include "engine/core/Scheduler.h"
#include "host/HostBridge.h"
#include "support/Sandbox.h"
#include "util/JsonUtil.h"

#include <optional>

using namespace velmora;
using namespace desktop;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class Desktop : public Sandbox {
protected:
    Desktop()
    {
        initInapp([this](int event, const std::string& text) { hear(event, text); });
        // Login reports go into the same list as purchase events, with the flag turned into 0 or
        // 1.
        initLogin([this](bool ok, const std::string& text) { hear(ok, text); });
    }

    void hear(int event, const std::string& text)
    {
        events.push_back(event);
        lastText = text;
    }

    static void wait(float seconds) { engine::globalScheduler().advance(seconds); }

    // Optional, so that a test can destroy the host, or replace it to play the start of a new run.
    std::optional<DesktopHost> host{std::in_place};
    std::vector<int> events;
    std::string lastText;
};

TEST_F(Desktop, TheDeviceIdAndTheLoginOutlastARun)
{
    const std::string deviceId = getUniqueIdentifier();
    loginCall(1);
    wait(1);

    host.emplace();
    EXPECT_THAT(deviceId, Not(IsEmpty()));
    EXPECT_EQ(getUniqueIdentifier(), deviceId);
    EXPECT_TRUE(getLoginTypeCall());

    logoutCall();
    host.emplace();
    EXPECT_FALSE(getLoginTypeCall());
    EXPECT_EQ(getfbAccessToken(), "");
}

TEST_F(Desktop, APurchaseIsAnsweredLaterAndChargedOnlyWhenItSucceeds)
{
    // Endings are used up in order: first is cancelled, second is bought after 5 seconds, and
    // third fails for lack of a network. Hence the third is answered before the second.
    host->purchases.next(PurchaseEnding::Cancelled);
    host->purchases.next(PurchaseEnding::Bought, 5);
    buyInapp("first");
    buyInapp("second");
    host->setOnline(false);
    buyInapp("third");
    EXPECT_THAT(events, IsEmpty());

    wait(1);
    EXPECT_THAT(events, ElementsAre(INAPP_FAILED, INAPP_ERROR));
    wait(4);

    ASSERT_EQ(host->charges().size(), 1u);
    EXPECT_EQ(JsonUtil::getStr(JsonUtil::parse(lastText), "productid"), "second");
}

TEST_F(Desktop, TheTerminalSaysWhatWasSimulatedAndKeepsTheSecrets)
{
    loginCall(1);
    buyInapp("gems");
    wait(1);

    EXPECT_THAT(log(), HasSubstr("simulated a social login\n"));
    EXPECT_THAT(log(), HasSubstr("simulated the purchase of gems"));
    EXPECT_THAT(log(), Not(HasSubstr(getfbAccessToken())));
    // The secrets are read from the last report heard, which has to be the purchase's and not the
    // login's.
    for (const char* secret : {"payload", "signature", "token"})
        EXPECT_THAT(log(), Not(HasSubstr(JsonUtil::getStr(JsonUtil::parse(lastText), secret))));
}

TEST_F(Desktop, AHostThatIsGoneAnswersNothing)
{
    buyInapp("gems");
    // The purchase is still pending here. Its answer goes with the host, and calls through the
    // bridge still return a plain no.
    host.reset();
    wait(1);

    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(checkInternetConnected());
}

} // namespace
