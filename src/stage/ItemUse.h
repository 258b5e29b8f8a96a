#pragma once

#include <string>

namespace velmora {

// The payload of "item_use".
struct ItemUse {
    std::string item; // an ItemType in decimal, or kRewardedVideo for a hint that a video earned
    std::string free; // "1" for a use that costs nothing
};

} // namespace velmora
