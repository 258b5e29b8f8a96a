// The part of UserInfo that is loaded from the local store.
#include "data/DatabaseUtil.h"
#include "data/ProgressTables.h"
#include "data/UserInfo.h"

namespace velmora {

void UserInfo::setLocalUserinfoAll()
{
    // Friends are not loaded from the store, so the list is empty after a local load. Episodes and
    // stages, in contrast, keep their old values if the store cannot be opened.
    m_FriendList.clear();
    if (SqlConnection store = DatabaseUtil::getInstance()->open()) {
        m_EpisodeList = tables::readEpisodes(store, tables::Rows::All);
        if (!m_EpisodeList.empty())
            m_CurrentEpisode = m_EpisodeList.back();
    }
    updateLocalStage();
    updateLocalLandmarkStage();
}

void UserInfo::setLocalEpisodeData(int episode)
{
    SqlConnection store = DatabaseUtil::getInstance()->open();
    // Gives up only if the store should be usable but did not open. If it cannot be used at all,
    // the code goes on and falls back to the episode in memory.
    if (!store && DatabaseUtil::getInstance()->canUse())
        return;

    tables::ensureEpisode(store, episode);
    if (const Ref<UserEpisode> stored = tables::readEpisode(store, episode))
        makeCurrent(stored);
    else if (m_CurrentEpisode)
        makeCurrent(m_CurrentEpisode);
}

void UserInfo::updateLocalStage()
{
    if (SqlConnection store = DatabaseUtil::getInstance()->open()) {
        m_StageList = tables::readStages(store, false, tables::Rows::All);
        // The stage number can only rise here, since the store may know less than an earlier
        // answer did.
        m_Stage = std::max(m_Stage, tables::highestCleared(m_StageList));
    }
}

void UserInfo::updateLocalLandmarkStage()
{
    if (SqlConnection store = DatabaseUtil::getInstance()->open())
        m_LandmarkStageList = tables::readStages(store, true, tables::Rows::All);
}

} // namespace velmora
