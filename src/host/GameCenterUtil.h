#pragma once

#include <string>

namespace velmora {

// The platform's game services: sign-in, the leaderboard and the achievements.
class GameCenterUtil {
public:
    static GameCenterUtil* getInstance();

    void init();

    // "update_game_center" follows, whatever the result.
    void signin();
    bool isSignedIn() const;
    // Empty while nobody is signed in.
    std::string getPlayerId() const;
    std::string getPlayerName() const;

    void playShowLeaderboard();
    void playShowAchievements();
    void playSubmitStarCount(int stars);
    void playLandMarkAchieved(int landmark);

    void onConnectionChanged(bool signedIn);
};

} // namespace velmora
