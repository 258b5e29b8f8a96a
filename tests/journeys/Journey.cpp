/*
 * Gives the journeys their common moves and keeps account of what the player has been shown or
 * charged. Results and charges are appended to a notes file, from which readNotes can restore them
 * in a later process. returnToMap works its way back to a free map from whatever is on the screen,
 * noting results as it passes them. At the end expectNothingLost holds the remembered stars and
 * orders against the client and the server.
 */
#include "Journey.h"

#include "engine/app/MainLoop.h"
#include "engine/io/Files.h"
#include "engine/text/Label.h"
#include "frame/SystemPopup.h"
#include "map/Departure.h"
#include "map/EpisodeMain.h"
#include "map/Ticketing.h"
#include "net/NetworkHandler.h"
#include "stage/StageComplete.h"
#include "stage/StageMain.h"
#include "stage/StagePause.h"
#include "ui/BaseTutorial.h"
#include "ui/SpriteButton.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>

using namespace velmora;

// Climbs from the node with the text to the nearest button around it. The result is null when the
// text is not found or lies in no button.
SpriteButton* Journey::buttonOf(const std::string& text) const
{
    Node* node = player.findText(text);
    while (node && !dynamic_cast<SpriteButton*>(node))
        node = node->parent();
    return static_cast<SpriteButton*>(node);
}

void Journey::noteResult()
{
    const StageComplete* result = player.find<StageComplete>();
    if (!result)
        return;
    const SpriteButton* next =
        buttonOf("common_button_next") ? buttonOf("common_button_next") : buttonOf("common_button_good");
    // A result counts as shown only once its button can be used, so one that is still being
    // reported is not held against the game.
    if (!next || !next->isEnabled())
        return;
    int& stars = shownStars[{result->m_Stage, result->m_IsLandmark}];
    const int shown = user().getStageCount(result->m_Stage, result->m_IsLandmark);
    // Only an improvement is written: 2 stars and then 3 make two notes, another 2 makes none.
    if (shown > stars)
        keepNote(fmt::format("result {} {} {}", result->m_Stage, result->m_IsLandmark ? 1 : 0, shown));
    stars = std::max(stars, shown);
}

namespace {

std::string notesFile()
{
    // One level above the writable directory, which keeps the notes apart from the game's own
    // files.
    return engine::files::writableDirectory() + "../notes";
}

} // namespace

// The line goes straight to the system in one write, without a buffer in the process, so it
// survives if the process is killed right after. A failed open shows up as a failed write.
void Journey::keepNote(const std::string& line)
{
    const int file = open(notesFile().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::string text = line + "\n";
    EXPECT_EQ(write(file, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(file);
}

// Reads words separated by white space: "result 7 0 2" means stage 7, not a landmark, 2 stars.
// Repeated results keep the best value, and a missing file gives nothing.
void Journey::readNotes()
{
    std::ifstream file(notesFile());
    for (std::string kind; file >> kind;) {
        if (kind == "result") {
            int stage = 0;
            int landmark = 0;
            int stars = 0;
            file >> stage >> landmark >> stars;
            int& best = shownStars[{stage, landmark == 1}];
            best = std::max(best, stars);
        } else if (kind == "charge") {
            file >> charges.emplace_back();
        } else {
            // Reading cannot go on, since the number of words that belong to an unknown kind is
            // not known either.
            ADD_FAILURE() << "a note of an unknown kind: " << kind;
            return;
        }
    }
}

// Each call writes all charges of this host again. Duplicates do no harm, as
// expectPurchasesDelivered only asks whether the server knows each order.
void Journey::noteCharges() const
{
    for (const desktop::DesktopHost::Charge& charge : host.charges())
        keepNote("charge " + charge.orderId);
}

bool Journey::returnToMap()
{
    constexpr int kMostMoves = 100;
    // One move per round, chosen from what is visible then, because any tap can bring up another
    // screen.
    for (int moves = 0; moves < kMostMoves && !HasFailure(); ++moves) {
        frames::playUntil([this] { return player.isSettled(); }, 60);
        // Must come before the moves below, which may leave the result.
        noteResult();
        const auto* map = player.find<EpisodeMain>();
        const bool free = !player.find<BasePopup>() && !player.find<BaseTutorial>();
        // The scene alone is not enough: the map may still have news to tell, and a popup would
        // take the next tap.
        if (player.scene() == SCENE_EPISODE && map && free && map->hasToldAllNews())
            return true;

        // A lost connection stands in front of the result whose report it holds up.
        SpriteButton* next =
            buttonOf("common_button_next") ? buttonOf("common_button_next") : buttonOf("common_button_good");
        const bool resultWaits = player.find<StageComplete>() && next;
        // With no result waiting, a system popup is answered at once. With one waiting it is
        // answered only if it is the popup that find returns; otherwise the result is left first.
        if (player.find<SystemPopup>() && (!resultWaits || dynamic_cast<const SystemPopup*>(player.find<BasePopup>())))
            answerSystemPopup();
        else if (resultWaits) {
            player.waitUntil([&] { return next->isEnabled(); });
            player.tap(next);
        } else if (player.find<StagePause>())
            player.tapText("common_button_quit");
        else if (player.scene() == SCENE_EPISODE || (player.scene() == SCENE_STAGE && player.find<BaseTutorial>()))
            player.dismissFrontNews(); // a lesson in a stage keeps the back key from the pause menu
        else if (player.scene() == SCENE_STAGE)
            player.pressBack(), player.wait(0.5f); // the pause menu opens only during play
        else if (player.scene() == SCENE_LOGIN && player.sees("common_button_play"))
            player.tapText("common_button_play");
        else
            player.wait(1);
    }
    ADD_FAILURE() << "still stuck: " << whatShows();
    return false;
}

std::string Journey::whatShows() const
{
    std::string shown = fmt::format(
        "scene {}, ended {} paused {} switching {} playing {}, popups {}, queue {}", static_cast<int>(player.scene()),
        engine::mainLoop().hasEnded(), engine::mainLoop().isPaused(), engine::scenes().isSwitching(),
        StageMain::isPlaying(), GameManager::getInstance()->hasPopup(), NetworkHandler::getInstance()->hasQueue());
    for (const BasePopup* popup : player.findAll<BasePopup>()) {
        // The demangled name is allocated with malloc and belongs to the caller, so it is released
        // with free. Because typeid looks at the object, the popup's actual class is printed.
        const std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(*popup).name(), nullptr, nullptr, nullptr), std::free);
        shown += fmt::format(", {}", name.get());
    }
    for (const Label* label : player.findAll<Label>())
        shown += fmt::format(", \"{}\"", label->text());
    return shown;
}

// Takes the way that the popup offers, except quitting the game.
void Journey::answerSystemPopup()
{
    // The first enabled button in this order wins; the back key is left for a popup that offers
    // none of them.
    for (const char* code : {"common_button_retry", "common_button_okay", "common_button_restart"})
        if (SpriteButton* button = buttonOf(code); button && button->isEnabled())
            return player.tap(button);
    player.pressBack();
}

namespace {

constexpr char kAirplane[] = "images/episode/air.png";

} // namespace

void Journey::flyOn()
{
    // Read before the trip, since the wait at the end compares the new episode with it.
    const int from = user().getCurrentEpisode();
    player.waitUntil([this] { return player.isSettled() && player.seesPicture(kAirplane); });
    player.tapPicture(kAirplane);
    ASSERT_TRUE(player.find<Ticketing>());
    const auto offered = [this](const char* label) {
        const SpriteButton* button = buttonOf(label);
        return button && button->isEnabled();
    };
    // In order of preference: a free ticket, then a video, then the last label. A button that is
    // present but disabled does not count as an offer.
    const char* const labels[] = {"popup_txt_free_ticket", "common_button_watch", "GET"};
    const auto label = std::ranges::find_if(labels, offered);
    ASSERT_NE(label, std::end(labels)) << "no ticket was on offer";
    player.tap(buttonOf(*label));
    player.wait(1); // a video's length
    player.settle();
    ASSERT_TRUE(player.find<Departure>());
    player.tapText("common_button_ohyeah");
    // The departure takes time, so this returns only when the player has arrived in the next
    // episode.
    player.waitUntil([&] { return user().getCurrentEpisode() == from + 1; });
}

void Journey::expectNothingLost()
{
    // The client is checked first, before expectResultsOnServer sends a request of its own.
    expectResultsInClient();
    expectResultsOnServer();
    expectPurchasesDelivered();
}

void Journey::expectResultsInClient()
{
    // At least as many stars, not exactly as many, because a later play may have improved the
    // result.
    for (const auto& [stage, stars] : shownStars)
        EXPECT_GE(user().getStageCount(stage.first, stage.second), stars)
            << (stage.second ? "landmark " : "stage ") << stage.first << " in the client";
}

void Journey::expectResultsOnServer()
{
    // What was played offline goes out with the next request.
    GameManager::getInstance()->episodeLoading(user().getCurrentEpisode());
    player.settle();
    // Copied only after the traffic has settled, or results still on their way would seem lost.
    const desktop::PlayerRecord record = server.player();
    for (const auto& [stage, stars] : shownStars)
        EXPECT_GE(record.resultOf(stage.first, stage.second).stars, stars)
            << (stage.second ? "landmark " : "stage ") << stage.first << " on the server";
}

void Journey::expectPurchasesDelivered()
{
    const desktop::PlayerRecord record = server.player();
    // Starts with the orders read from the notes and adds those of the present host, so purchases
    // from before a restart are checked too.
    std::vector<std::string> paid = charges;
    for (const desktop::DesktopHost::Charge& charge : host.charges())
        paid.push_back(charge.orderId);
    for (const std::string& orderId : paid)
        EXPECT_TRUE(record.paymentIds.contains(orderId)) << "order " << orderId << " was paid for";
}
