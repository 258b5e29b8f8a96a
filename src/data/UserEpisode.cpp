/*
 * Fills an episode record from a server answer, or from another record when two objects stand for
 * the same episode.
 */
#include "data/UserEpisode.h"

#include "util/JsonUtil.h"

#include <algorithm>

namespace velmora {

UserEpisode* UserEpisode::create(const JsonValue& object)
{
    UserEpisode* episode = create();
    episode->onUpdate(object);
    return episode;
}

void UserEpisode::onUpdate(const JsonValue& object)
{
    if (!object.IsObject())
        return;

    // A number below 1 becomes 1, the lowest episode that UserInfo::getUserEpisode can look up.
    m_Episode = std::max(1, JsonUtil::getInt(object, "episode"));
    m_Status = static_cast<EpisodeStatus>(JsonUtil::getInt(object, "status"));
    m_StarCount = JsonUtil::getInt(object, "starcount");
    m_TotalTimes = JsonUtil::getInt(object, "totaltimes");
    m_RewardType = static_cast<LandmarkRewardType>(JsonUtil::getInt(object, "rewardtype"));
    m_Arrive = JsonUtil::getStr(object, "arrive");
    m_Departure = JsonUtil::getStr(object, "departure");
    m_CollectionCount = JsonUtil::getInt(object, "collectioncount");
}

void UserEpisode::copyProgress(const UserEpisode& other)
{
    // m_TotalTimes keeps its value here. UserInfo::setEpisodeData carries it over in a step of its
    // own, because a record read from an answer does have it.
    m_Episode = other.m_Episode;
    m_Status = other.m_Status;
    m_StarCount = other.m_StarCount;
    m_RewardType = other.m_RewardType;
    m_CollectionCount = other.m_CollectionCount;
    m_Arrive = other.m_Arrive;
    m_Departure = other.m_Departure;
}

} // namespace velmora
