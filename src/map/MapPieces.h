#pragma once

#include "engine/scene/Sprite.h"
#include "util/Engine.h"

#include <map>
#include <string>
#include <vector>

namespace velmora {

// The small pictures of the pins and landmarks of an episode's page, side by side in one texture, so that the ring is
// drawn in a few calls instead of several for each pin.
class MapPieces {
public:
    static constexpr const char* kStar = "images/episode/icon_star.png";
    static constexpr const char* kDigits[] = {"images/episode/stage_number.png", "images/episode/stage_number2.png"};

    // The texture is built on first use, and again once the cache has let it go.
    static const MapPieces& ofPage(int episode);
    // The pin's picture, which follows the episode that the player is in.
    static const char* pinSheet();

    // One of the pictures, or with `digit` one square cell of the strip of digits.
    Sprite* piece(const std::string& file, int digit = -1) const;

    MapPieces() = default;

private:
    MapPieces(const std::string& key, const std::vector<std::string>& files);

    Texture* m_Texture = nullptr;
    std::map<std::string, Rect> m_Places;
};

} // namespace velmora
