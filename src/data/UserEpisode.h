#pragma once

#include "data/GameTypes.h"
#include "util/Engine.h"
#include "util/JsonFwd.h"

#include <string>

namespace velmora {

// The player's progress in one episode.
class UserEpisode : public Object {
public:
    static UserEpisode* create() { return make<UserEpisode>(); }
    static UserEpisode* create(const JsonValue& object);

    // Takes the values of an answer's episode object; anything else changes nothing.
    void onUpdate(const JsonValue& object);
    // Takes the values that the local store keeps too, which are all but the play total.
    void copyProgress(const UserEpisode& other);

    int m_Episode = 1;
    EpisodeStatus m_Status = EPISODE_PLAYING;
    int m_StarCount = 0;
    int m_TotalTimes = 0;
    LandmarkRewardType m_RewardType = LANDMARK_REWARD_NONE;
    int m_CollectionCount = 0; // landmark stages with a star
    std::string m_Arrive;      // "2026-06-01"
    std::string m_Departure;   // until it is made: "0000-00-00" from the server, else empty
};

} // namespace velmora
