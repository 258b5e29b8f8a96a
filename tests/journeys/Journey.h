#pragma once

#include "data/UserInfo.h"
#include "support/JourneyTest.h"

#include <map>
#include <utility>

namespace velmora {
class SpriteButton;
}

// A whole-game test that keeps count of the results that the player has been shown, and can always find the way back
// to the map.
class Journey : public JourneyTest {
protected:
    // The button that a text is written on, if it shows.
    velmora::SpriteButton* buttonOf(const std::string& text) const;

    // Notes the result popup on screen, once its buttons are enabled: from then on the player takes the stage for done.
    void noteResult();

    // With the faults over, from wherever the game stands: on the map with nothing in the way, within a bounded
    // number of moves. False when it never got there.
    bool returnToMap();

    // Each noted result is still there, in the client and on the server, and so is every purchase that was charged.
    void expectNothingLost();

    void answerSystemPopup();

    static velmora::UserInfo& user() { return *velmora::UserInfo::getInstance(); }

    // The most stars seen on a result popup, by stage and whether it is a landmark.
    std::map<std::pair<int, bool>, int> shownStars;
};
