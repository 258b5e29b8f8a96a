#pragma once

#include "data/GameTypes.h"
#include "engine/core/Geometry.h"
#include "util/Engine.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One pin spot of an episode map page, measured from the page's centre.
struct StagePosition {
    static constexpr int kLandmarkBase = 100;

    int x = 0;
    int y = 0;
    int zOrder = 0;
    int id = 0; // 1 to 20 for the page's stages, 101 to 104 for its landmarks

    bool isLandmark() const { return id > kLandmarkBase; }
    // The stage or landmark that stands here on an episode's page.
    int numberIn(int episode) const
    {
        return (isLandmark() ? firstLandmarkOf(episode) - kLandmarkBase : firstStageOf(episode)) + id - 1;
    }
};

// The JSON text of one stage or landmark definition.
struct StageListInfo {
    std::string text;
};

// One day of the daily stamp.
struct DailyReward {
    ItemCategory kind = CATEGORY_NONE;
    ItemType item = ITEM_NONE;
    int count = 0;
};

// The game's fixed tables, the stage arithmetic and the size of the screen layout.
class GameConfig {
public:
    static GameConfig* getInstance();
    GameConfig();

    void setEpisodeStage();
    void setStagePosition(int id, int x, int y, int zOrder);
    // The spot of a normal stage on its page.
    StagePosition getStagePosition(int stage) const;

    void setContentSize(int width, int height);
    // The whole halves of the content size, from which the scenes are laid out.
    static Vec2 center();
    // How far the stage's HUD moves in from the top and the bottom of a screen that is higher than the base.
    static int hudMargin();
    bool isLandscape() const { return m_ContentWidth > m_ContentHeight; }

    // The version of the episode packs; safe to use as a folder name.
    static std::string getResourceVersion();

    static bool isEnabledNextEpisode();
    // 0 for the last episode, which no stage completes.
    static int getLastStage(int episode);
    static int getStageToEpisode(int stage);
    static int getLandmarkStageToEpisode(int landmark);
    static int getEpisodeOf(int number, bool landmark);
    static DailyReward getDailyItem(int day);

    // Loads both definition assets.
    void setStageJson();
    // Both give "" outside their table.
    std::string getStageInfo(int stage) const;
    std::string getLandMarkInfo(int landmark) const;
    // In English when the definition has no name in that language.
    std::string getLandmarkName(int landmark, std::string_view languageCode) const;

    static inline std::string m_Version;
    static inline std::string m_ResourceVersion; // as the server sent it: build paths from getResourceVersion

    std::vector<StagePosition> m_StagePositionList; // each landmark follows its fifth stage
    std::vector<StageListInfo> m_StageInfoList;     // entry 0 is empty
    std::vector<StageListInfo> m_LandmarkInfoList;  // entry 0 is empty
    int m_ContentWidth = 0;
    int m_ContentHeight = 0;
    int m_BaseWidth = 0;
    int m_BaseHeight = 0;
    float m_FillScale = 1;    // makes 1080 x 640 cover the screen
    float m_FillScale960 = 1; // makes 960 x 640 cover the screen

private:
    std::size_t m_StageAssetHash = 0;
    std::size_t m_LandmarkAssetHash = 0;
};

} // namespace velmora
