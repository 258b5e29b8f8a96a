#pragma once

#include "ui/ListViewItem.h"

namespace velmora {

// One entry of a stage's ranking.
struct StageRankInfo {
    std::string m_UserIdx;
    std::string m_FriendKey; // the friend's social id, or the player's own user id
    std::string m_Name;
    std::string m_Picture;
    int m_Star = 0;
    int m_Score = 0;
};

// One row of the friends' ranking: the place, the photo, the stars, the name and the score.
class RankItem : public ListViewItem {
public:
    static RankItem* create(const StageRankInfo& entry, int rank, bool isLandmark)
    {
        return make<RankItem>(entry, rank, isLandmark);
    }
    bool initWithParams(const StageRankInfo& entry, int rank, bool isLandmark);

    void onInit() override;
    void onSendGiftHandler();

private:
    void addRank(int rank);
    void addStars(int stars);

    std::string m_UserIdx;
    std::string m_FriendKey;
    std::string m_Picture;
    bool m_IsLandmark = false;
};

} // namespace velmora
