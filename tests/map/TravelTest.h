#pragma once

#include "data/UserInfo.h"
#include "support/GameTest.h"
#include "ui/BasePopup.h"

// A player on the map, with none of the map's own popups in the way.
class TravelTest : public GameTest {
protected:
    using Fault = desktop::Fault;
    using PlayerRecord = desktop::PlayerRecord;

    void arrangeProgress(int stages, int landmarks = 0)
    {
        server.arrange([=](PlayerRecord& record) {
            record.clearStages(stages);
            record.collectLandmarks(landmarks);
        });
    }

    void arrive()
    {
        constexpr float kLongestWalk = 5;
        player.pressPlay();
        player.wait(kLongestWalk);
        manager().removeAllPopup();
        manager().removeTutorial();
    }

    // Shows the popup; `result` is empty until it has closed.
    template <class Popup>
    Popup* open(Popup* popup)
    {
        result.reset();
        popup->m_CloseCallback = [this](const velmora::Result& closed) { result = closed; };
        return show(popup);
    }

    // Takes the popups away while the answer to what `ask` sends is still on its way.
    void leaveWhileWaiting(std::string_view request, const std::function<void()>& ask)
    {
        server.script(Fault::held(), request);
        frames::setWaitingForTransfers(false);
        ask();
        while (server.heldCount() == 0 && !HasFailure())
            frames::step();
        manager().removeAllPopup();
        player.wait(0.1f);
        server.release();
        frames::setWaitingForTransfers(true);
        player.wait(1);
        player.settle();
    }

    static velmora::GameManager& manager() { return *velmora::GameManager::getInstance(); }
    static velmora::UserInfo& user() { return *velmora::UserInfo::getInstance(); }

    std::optional<velmora::Result> result;
};
