#pragma once

#include "ui/BasePopup.h"

namespace velmora {

class SpriteButton;
class UserEpisode;

// The player's passport: their card on the left, and on the right a page of stamps and landmarks for each city.
class PassPort : public BasePopup {
public:
    // An episode below 1 stands for the current one.
    static PassPort* create(int episode, bool allClearTutorial) { return make<PassPort>(episode, allClearTutorial); }
    bool initWithParams(int episode, bool allClearTutorial);

private:
    void addPlayerCard();
    void addStamps(const UserEpisode& record);
    void addDate(const std::string& date, float x);
    // Gives the number collected.
    int addLandmarks();
    void addGift(const UserEpisode* record, int collected);

    void onLeftButtonHandler() { turnTo(m_Episode - 1); }
    void onRightButtonHandler() { turnTo(m_Episode + 1); }
    void turnTo(int episode);
    void onUpdateContent();
    void onOpenGiftBox();

    int m_Episode = 1;
    Node* m_PageNode = nullptr;
    SpriteButton* m_LeftButton = nullptr;
    SpriteButton* m_RightButton = nullptr;
};

} // namespace velmora
