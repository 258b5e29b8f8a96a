#pragma once

#include <string>

namespace velmora {

// The most that a check-all box ticks.
inline constexpr int kMaxFriendsAtOnce = 50;

// Several friends as the gift commands name them: two comma-separated lists in the same order.
struct FriendIds {
    std::string userIndexes;
    std::string socialIds;
    int count = 0;

    void add(const std::string& userIdx, const std::string& socialId)
    {
        const char* comma = count++ > 0 ? "," : "";
        userIndexes += comma + userIdx;
        socialIds += comma + socialId;
    }

    bool empty() const { return userIndexes.empty() || socialIds.empty(); }
};

} // namespace velmora
