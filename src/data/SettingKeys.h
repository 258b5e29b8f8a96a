#pragma once

#include <string>

// The names of the stored settings that more than one class reads or writes.
namespace velmora::setting {

inline constexpr char kUserCoin[] = "user_coin";               // int
inline constexpr char kUserStage[] = "user_stage";             // int
inline constexpr char kUserIdx[] = "user_idx";                 // string
inline constexpr char kPlayerId[] = "player_id";               // string
inline constexpr char kItemUnlock[] = "item_unlock";           // bool
inline constexpr char kResourceVersion[] = "resource_version"; // string: of the last pack unpacked completely
inline constexpr char kRateOpen[] = "velmora_rate_open";       // bool

// int
inline std::string itemCount(int item)
{
    return "item_" + std::to_string(item);
}

} // namespace velmora::setting
