#pragma once

#include "stage/StageInfo.h"
#include "stage/StageMain.h"
#include "support/GameTest.h"

#include <map>

// A settled player with a few hints, and a short cut into any stage of the first city.
class StageFixture : public GameTest {
protected:
    static constexpr const char* kPauseButton = "images/stage/pause_btn.png";
    static constexpr const char* kHintButton = "images/stage/item_bg.png";
    static constexpr const char* kVideoButton = "images/stage/item_hint_free.png";
    static constexpr const char* kHintRing = "images/stage/effect_hint.png";
    static constexpr const char* kBlade = "images/stage/shutter_01.png";
    static constexpr const char* kShield = "images/stage/item_shield.png";
    static constexpr const char* kUseItem = "stage/postStageUseItem";
    static constexpr const char* kCompleted = "stage/postStageCompleted";

    StageFixture()
    {
        server.arrange([](desktop::PlayerRecord& record) {
            record.clearStages(6, 1);
            record.items[desktop::PlayerRecord::Hint] = 2;
        });
    }

    // Both return as the shutter begins to open.
    void loadStage(int stage, const std::string& boosters = "000") { load(stage, false, boosters); }
    void loadLandmark(int landmark, const std::string& boosters = "000") { load(landmark, true, boosters); }

    // The server sends this definition with the next stage.
    void sendDefinition(const std::string& definition);

    static velmora::StageInfo& info() { return *velmora::StageInfo::running(); }
    static bool isPlaying() { return velmora::StageMain::isPlaying(); }
    // Counts the event from now on.
    const int& count(const std::string& event);
    int picturesShown(const std::string& file) const;

private:
    void load(int number, bool landmark, const std::string& boosters);

    std::map<std::string, int> m_EventCounts;
};
