#include "Journey.h"

#include "frame/SystemPopup.h"
#include "map/EpisodeMain.h"
#include "stage/StageComplete.h"
#include "stage/StagePause.h"
#include "ui/BaseTutorial.h"
#include "ui/SpriteButton.h"

#include <fmt/format.h>

using namespace velmora;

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
    if (!next || !next->isEnabled())
        return;
    int& stars = shownStars[{result->m_Stage, result->m_IsLandmark}];
    stars = std::max(stars, user().getStageCount(result->m_Stage, result->m_IsLandmark));
}

bool Journey::returnToMap()
{
    constexpr int kMostMoves = 100;
    for (int moves = 0; moves < kMostMoves && !HasFailure(); ++moves) {
        frames::playUntil([this] { return player.isSettled(); }, 60);
        noteResult();
        const auto* map = player.find<EpisodeMain>();
        const bool free = !player.find<BasePopup>() && !player.find<BaseTutorial>();
        if (player.scene() == SCENE_EPISODE && map && free && map->hasToldAllNews())
            return true;

        SpriteButton* next =
            buttonOf("common_button_next") ? buttonOf("common_button_next") : buttonOf("common_button_good");
        if (player.find<StageComplete>() && next) {
            player.waitUntil([&] { return next->isEnabled(); });
            player.tap(next);
        } else if (player.find<SystemPopup>())
            answerSystemPopup();
        else if (player.find<StagePause>())
            player.tapText("common_button_quit");
        else if (player.scene() == SCENE_STAGE)
            player.pressBack();
        else if (player.scene() == SCENE_LOGIN && player.sees("common_button_play"))
            player.tapText("common_button_play");
        else if (player.scene() == SCENE_EPISODE)
            player.dismissFrontNews();
        else
            player.wait(1);
    }
    return false;
}

// Takes the way that the popup offers, except quitting the game.
void Journey::answerSystemPopup()
{
    for (const char* code : {"common_button_retry", "common_button_okay", "common_button_restart"})
        if (SpriteButton* button = buttonOf(code); button && button->isEnabled())
            return player.tap(button);
    player.pressBack();
}

void Journey::expectNothingLost()
{
    for (const auto& [stage, stars] : shownStars)
        EXPECT_GE(user().getStageCount(stage.first, stage.second), stars)
            << (stage.second ? "landmark " : "stage ") << stage.first << " in the client";

    // What was played offline goes out with the next request.
    GameManager::getInstance()->episodeLoading(user().getCurrentEpisode());
    player.settle();
    const desktop::PlayerRecord record = server.player();
    for (const auto& [stage, stars] : shownStars)
        EXPECT_GE(record.resultOf(stage.first, stage.second).stars, stars)
            << (stage.second ? "landmark " : "stage ") << stage.first << " on the server";
    for (const desktop::DesktopHost::Charge& charge : host.charges())
        EXPECT_TRUE(record.paymentIds.contains(charge.orderId)) << charge.productId << " was paid for";
}
