/*
 * Passes game service requests to the host bridge under the game's own leaderboard and achievement
 * ids. Sign-in is asynchronous: signin starts it, and the result arrives in onConnectionChanged,
 * which stores it and tells the listeners. init registers that handler, so it comes before signin.
 */
#include "host/GameCenterUtil.h"

#include "engine/io/Settings.h"
#include "engine/scene/Events.h"
#include "host/HostBridge.h"
#include "util/Engine.h"

#include <fmt/core.h>

namespace velmora {
namespace {

constexpr const char* kLeaderboard = "velmora_leaderboard";

} // namespace

GameCenterUtil* GameCenterUtil::getInstance()
{
    return immortal<GameCenterUtil>();
}

void GameCenterUtil::init()
{
    initGameCenter(std::bind_front(&GameCenterUtil::onConnectionChanged, this));
}

void GameCenterUtil::signin()
{
    gpsSignin();
}

bool GameCenterUtil::isSignedIn() const
{
    return gpsIsSignedIn();
}

std::string GameCenterUtil::getPlayerId() const
{
    return isSignedIn() ? getUserPlayerID() : "";
}

std::string GameCenterUtil::getPlayerName() const
{
    // Not guarded by isSignedIn as the id is; without an answer from the host it is "".
    return getPlayerAccountField("playername");
}

void GameCenterUtil::playShowLeaderboard()
{
    showLeaderboard(kLeaderboard);
}

void GameCenterUtil::playShowAchievements()
{
    showAchievements();
}

void GameCenterUtil::playSubmitStarCount(int stars)
{
    submitLeaderboard(kLeaderboard, stars);
}

void GameCenterUtil::playLandMarkAchieved(int landmark)
{
    // Landmark 3 is reported as "achievement_3".
    submitAchieved(fmt::format("achievement_{}", landmark), 0);
}

void GameCenterUtil::onConnectionChanged(bool signedIn)
{
    // Stored before the event goes out, so a listener that reads the setting sees the new state.
    settings().setBool("use_gamecenter", signedIn);
    settings().flush();
    dispatch("update_game_center");
}

} // namespace velmora
