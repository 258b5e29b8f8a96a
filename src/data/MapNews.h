#pragma once

#include <string>
#include <vector>

namespace velmora {

// What the stage, the tutorial and the server tell the next episode map; EpisodeMain inherits it.
struct MapNews {
    // These six last for one visit of the map.
    static inline int m_NextStage = 0;      // starts by itself after the map's popups
    static inline int m_UpdateStage = 0;    // just cleared for the first time
    static inline int m_UpdateLandmark = 0; // just achieved for the first time
    static inline bool m_EpisodeCompleted = false;
    static inline int m_NextLandmark = 0; // starts by itself after the map's popups
    static inline int m_PlayedStage = 0;  // the stage or landmark about to start

    static inline std::vector<std::string> m_AdminGiftList;
    static inline bool m_DailyGift = false;
    static inline bool m_WelcomeBackGift = false;
    static inline bool m_OpenedOffer = false; // the offer opens by itself once in a run

    static void forgetVisit()
    {
        m_NextStage = m_UpdateStage = m_UpdateLandmark = m_NextLandmark = m_PlayedStage = 0;
        m_EpisodeCompleted = false;
    }
};

} // namespace velmora
