#include "Journey.h"
#include "engine/app/MainLoop.h"
#include "engine/core/Clock.h"
#include "engine/scene/Events.h"
#include "map/StageBlock.h"
#include "stage/ScreenMain.h"
#include "stage/StageInfo.h"
#include "stage/StageMain.h"
#include "stage/StageStart.h"
#include "support/ServerFaults.h"
#include "ui/SpriteButton.h"

#include <fmt/format.h>

#include <chrono>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace velmora;
using desktop::AdEnding;
using desktop::Fault;
using desktop::LocalServer;
using desktop::PlayerRecord;
using desktop::PurchaseEnding;

namespace {

// Anything at any moment, while the network and the server fail in every way, and ads and purchases end late or
// badly. Afterwards the way back to the map is open, and nothing that was finished or paid for is missing.
class RandomPlayer : public Journey {
protected:
    RandomPlayer()
    {
        server.arrange([this](PlayerRecord& record) {
            record.clearStages(between(0, 2 * kStagesPerEpisode));
            record.collectLandmarks(between(0, record.highestStage / kStagesPerLandmark));
            record.gems = between(0, 500);
        });
    }

    // One input or one turn of fortune; most take a frame.
    void act()
    {
        const bool playing = player.find<ScreenMain>() && StageMain::isPlaying();
        const int roll = between(0, 99);
        // In play, most inputs are finds.
        if (playing && !oneIn(6))
            findADifference(); // NOLINT(bugprone-branch-clone)
        else if (roll < 12)
            headForAStage();
        else if (roll < 30)
            tapAButton();
        else if (roll < 42)
            touchAnywhere();
        else if (roll < 54)
            findADifference();
        else if (roll < 58)
            dragAnywhere();
        else if (roll < 61)
            pressBack();
        else if (roll < 63)
            leaveForAWhile();
        else if (roll < 85)
            frames::play(static_cast<float>(between(1, 90)) * engine::mainLoop().frameInterval());
        else
            stirTheWorld();
        noteResult();
    }

    // The quit button ends the test's only run, so the player never takes it.
    bool mayQuit() const { return player.sees("popup_title_quitgame"); }

    void tapAButton()
    {
        std::vector<SpriteButton*> buttons = player.findAll<SpriteButton>();
        std::erase_if(buttons, [](const SpriteButton* button) { return !button->isEnabled(); });
        if (buttons.empty() || mayQuit())
            return pressBack();
        player.touch(Player::middleOf(anyOf(buttons)));
    }

    // Most players want to play: a pin, then the start popup's play button.
    void headForAStage()
    {
        if (player.find<StageStart>() && !mayQuit())
            return player.touch(Player::middleOf(player.findText("common_button_play")));
        const std::vector<StageBlock*> pins = player.findAll<StageBlock>();
        if (!pins.empty() && !player.find<BasePopup>())
            return player.touch(Player::middleOf(anyOf(pins)));
        tapAButton();
    }

    engine::Vec2 anywhere()
    {
        const engine::Size screen = engine::view().designSize();
        return {static_cast<float>(between(0, static_cast<int>(screen.width))),
                static_cast<float>(between(0, static_cast<int>(screen.height)))};
    }

    void touchAnywhere()
    {
        if (mayQuit())
            return pressBack();
        player.touch(anywhere());
    }

    void findADifference()
    {
        if (player.find<ScreenMain>() && StageMain::isPlaying() && StageInfo::running()->getItemLeftCount() > 0)
            player.touchPicture(oneIn(2) ? Player::Side::Left : Player::Side::Right, Player::nextDifference());
        else
            frames::step();
    }

    void dragAnywhere()
    {
        if (mayQuit())
            return pressBack();
        const engine::Vec2 from = anywhere();
        const engine::Vec2 to = anywhere();
        const int steps = between(1, 20);
        engine::pressTouch(from);
        for (int step = 1; step <= steps; ++step) {
            engine::moveTouch(from + (to - from) * (static_cast<float>(step) / steps));
            frames::step();
        }
        engine::releaseTouch(to);
        frames::step();
    }

    static void pressBack()
    {
        engine::releaseBackKey();
        frames::step();
    }

    void leaveForAWhile()
    {
        engine::mainLoop().enterBackground();
        engine::gameClock().advance(between(0, 3) == 0 ? between(600, 100'000) : between(0, 30));
        engine::mainLoop().enterForeground();
        frames::step();
    }

    void stirTheWorld()
    {
        switch (between(0, 7)) {
        case 0:
            host.setOnline(!oneIn(3));
            break;
        case 1:
        case 2:
            server.script(anyOf(serverfaults::kFaults).make(), LocalServer::kAnyCommand, between(1, 4));
            break;
        case 3:
            server.script(anyOf({Fault::cutShort(), Fault::damaged(), Fault::dropped(), Fault::httpStatus(404)}),
                          anyOf({LocalServer::kPack, LocalServer::kVersionFile}));
            break;
        case 4:
            server.refuseConnections(oneIn(2));
            break;
        case 5:
            host.ads.next(anyOf({AdEnding::Rewarded, AdEnding::NotRewarded, AdEnding::Aborted}), late());
            break;
        case 6:
            host.purchases.next(anyOf({PurchaseEnding::Bought, PurchaseEnding::Cancelled, PurchaseEnding::Error,
                                       PurchaseEnding::Ended, PurchaseEnding::Garbage}),
                                late());
            break;
        default:
            server.expireSession();
        }
    }

    static void checkForLeaks()
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_do_leak_check();
#endif
    }

    static constexpr int kLatest = 120;

    float late()
    {
        return oneIn(3) ? static_cast<float>(between(5, kLatest)) : 0.3f;
    }

    // An ad or a purchase that was told to end late still ends: until it has, its progress popup rightly stands.
    void calmTheWorld()
    {
        server.clearScript();
        server.refuseConnections(false);
        host.setOnline(true);
        host.setAdsReady(true);
        EXPECT_TRUE(frames::playUntil([this] { return !host.isAnswering(); }, kLatest + 1))
            << "the host never answered";
    }
};

// The play runs in a process of its own, so that the next start can deliver what the store reported during it.
TEST_F(RandomPlayer, KeepsTheGameWholeWhateverHappens)
{
    const int inputs = isLong() ? 1'000'000 : 3000;
    const int calmEvery = isLong() ? 5000 : 1000;
    const auto started = std::chrono::steady_clock::now();

    const int status = inOwnProcess([&] {
        player.pressPlay();
        for (int input = 1; input <= inputs && !HasFailure(); ++input) {
            act();
            // Nothing but "Quit now" ends the game, and the player never takes it.
            ASSERT_FALSE(engine::mainLoop().hasEnded()) << "the player quit the game at input " << input;
            if (input % calmEvery == 0) {
                calmTheWorld();
                ASSERT_TRUE(returnToMap()) << "no way back to the map after " << input << " inputs";
                expectResultsInClient();
            }
        }
        noteCharges();
        if (HasFailure())
            fmt::print("The log of the run:\n{}", log());
        fmt::print(
            "{} inputs, {} results shown, {} purchases charged in {} s\n", inputs, shownStars.size(),
            host.charges().size(),
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count());
        engine::mainLoop().enterBackground();
        engine::mainLoop().shutDown();
        checkForLeaks();
    });
    ASSERT_EQ(status, 0) << "the run failed, crashed or leaked";

    readNotes();
    player.pressPlay();
    ASSERT_TRUE(returnToMap());
    expectNothingLost();
}

} // namespace
