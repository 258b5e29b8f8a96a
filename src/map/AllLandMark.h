#pragma once

#include "ui/BasePopup.h"

namespace velmora {

// Shows a city's four collected landmarks, and invites the player to their reward.
class AllLandMark : public BasePopup {
public:
    // When the player goes for the reward, the Result is ok and its value is the episode.
    static AllLandMark* create(int episode) { return make<AllLandMark>(episode); }
    bool initWithParams(int episode);

private:
    void addCard(int landmark, int x);
    void onGoLandmarkReward();

    int m_Episode = 1;
};

} // namespace velmora
