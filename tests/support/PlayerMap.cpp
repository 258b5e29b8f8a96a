// What the player does on the episode map.

#include "data/GameConfig.h"
#include "data/UserInfo.h"
#include "map/DownloadPopup.h"
#include "map/EpisodeMain.h"
#include "map/StageBlock.h"
#include "map/StageLandMark.h"
#include "stage/StageStart.h"
#include "support/Player.h"
#include "ui/BaseTutorial.h"
#include "ui/SpriteButton.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

template <class Pin>
Node* pinOf(const Player& player, int (Pin::*numberOf)() const, int number)
{
    for (Pin* pin : player.findAll<Pin>())
        if ((pin->*numberOf)() == number)
            return pin;
    return nullptr;
}

SpriteButton* firstButtonOf(const Player& player, const Node* owner)
{
    for (SpriteButton* button : player.findAll<SpriteButton>())
        for (const Node* node = button; node && button->isEnabled(); node = node->parent())
            if (node == owner)
                return button;
    return nullptr;
}

} // namespace

void Player::openMap()
{
    pressPlay();
    dismissNews();
}

void Player::dismissNews()
{
    constexpr int kMostTries = 60;
    for (int tries = 0; tries < kMostTries; ++tries)
        if (!dismissFrontNews())
            return;
    ADD_FAILURE() << "the map never came free";
}

bool Player::dismissFrontNews()
{
    settle();
    const EpisodeMain* map = find<EpisodeMain>();
    const BasePopup* popup = find<BasePopup>();
    const Node* tutorial = find<BaseTutorial>();
    if (tutorial && (!popup || isInFront(tutorial, popup)))
        dismissTutorial(tutorial);
    else if (popup && popup->m_BackKeyClose)
        pressBack();
    else if (const Node* button = popup ? firstButtonOf(*this, popup) : nullptr)
        tap(button);
    else if (!popup && map && map->hasToldAllNews())
        return false;
    else
        wait(0.25f);
    return true;
}

// A step without a button ends by a tap in its hole, or by itself.
void Player::dismissTutorial(const Node* tutorial)
{
    // Its button leads away to a landmark, so a player who only wants the map taps the page in its hole instead:
    // on a title, where the tap ends the lesson and falls on nothing.
    if (sees("tutorial_msg_all_stage_clear"))
        tap(GameConfig::center() + Vec2(60, 100));
    else if (const Node* button = firstButtonOf(*this, tutorial))
        tap(button);
    else if (sees("tutorial_msg_001"))
        tapStagePin(firstStageOf(UserInfo::getInstance()->getCurrentEpisode())); // the pin in the hole
    else if (sees("tutorial_msg_002"))
        tap(GameConfig::center() + Vec2(-146, 30));
    else
        wait(1);
}

void Player::tapStagePin(int stage)
{
    tapOnceShown([&] { return pinOf(*this, &StageBlock::stage, stage); }, "the pin of stage " + std::to_string(stage));
}

void Player::tapLandmarkPin(int landmark)
{
    tapOnceShown([&] { return pinOf(*this, &StageLandMark::landmark, landmark); },
                 "the pin of landmark " + std::to_string(landmark));
}

void Player::startStage(int stage)
{
    freeMap();
    tapStagePin(stage);
    confirmStart();
}

void Player::startLandmark(int landmark)
{
    freeMap();
    tapLandmarkPin(landmark);
    confirmStart();
}

void Player::freeMap()
{
    if (scene() != SCENE_EPISODE)
        pressPlay();
    dismissNews();
}

void Player::confirmStart()
{
    if (find<DownloadPopup>())
        tapText("common_button_download");
    waitFor<StageStart>();
    settle();
    if (const Node* tutorial = find<BaseTutorial>())
        dismissTutorial(tutorial);
    tapText("common_button_play");
    EXPECT_EQ(scene(), SCENE_STAGE);
}
