#pragma once

#include <algorithm>
#include <string>

// The plain records of the player model.
namespace velmora {

// The player's results in one stage or landmark stage.
struct UserStage {
    int star = 0;
    int stage = 0;
    int playCount = 0;
    int bestScore = 0;

    bool operator==(const UserStage&) const = default;
};

// The better of two records of one stage, value by value.
inline UserStage bestOf(const UserStage& a, const UserStage& b)
{
    return {std::max(a.star, b.star), a.stage, std::max(a.playCount, b.playCount), std::max(a.bestScore, b.bestScore)};
}

struct ItemInfo {
    int count = 0;
    bool unlocked = false;
};

// A product that rewarded videos earn.
struct AdsPaymentInfo {
    std::string productCode;
    int adsCount = 0;  // needed
    int viewCount = 0; // watched so far
};

// The one-letter fields are the server's own, and are kept as they come.
struct FriendInfo {
    std::string userIdx;
    std::string socialId;
    std::string name;
    int d = 0;
    int e = 0;
    int g = 0;
    bool h = false;
};

// Where a friend stands in the current episode.
struct FriendEpisode {
    std::string userIdx;
    int b = 0;
    int d = 0;
};

} // namespace velmora
