#pragma once

#include "data/UserInfo.h"
#include "support/JourneyTest.h"

#include <map>
#include <utility>
#include <vector>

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
    // The scene, the popups in front first, and the texts on screen.
    std::string whatShows() const;

    // Each noted result is still there, in the client and on the server, and so is every purchase that was charged
    // in this run or noted by an earlier one.
    void expectNothingLost();
    void expectResultsInClient();
    // Ask the server only in the process that launched it: a forked run sees a copy that stands still.
    void expectResultsOnServer();
    // A report that the server never answered goes out again at the next start.
    void expectPurchasesDelivered();

    // Notes pass from a run in a process of its own to the next one through a file outside the data folder. Each is
    // written at once, so that a killed run leaves all of them behind.
    static void keepNote(const std::string& line);
    // Takes up the results and charges that earlier runs noted.
    void readNotes();
    void noteCharges() const;

    void answerSystemPopup();

    // From the airport of a city whose stages and landmarks are all done, with the cheapest ticket that the stars
    // allow, until the next city is the current one.
    void flyOn();

    static velmora::UserInfo& user() { return *velmora::UserInfo::getInstance(); }

    // The most stars seen on a result popup, by stage and whether it is a landmark.
    std::map<std::pair<int, bool>, int> shownStars;
    // The store's order ids.
    std::vector<std::string> charges;
};
