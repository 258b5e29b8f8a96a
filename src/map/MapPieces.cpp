#include "map/MapPieces.h"

#include "data/GameTypes.h"
#include "data/UserInfo.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/TextureCache.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora {
namespace {

constexpr int kDigitSide = 110;
constexpr int kGap = 2; // keeps filtering from reaching a neighbour

std::vector<std::string> filesOfPage(int episode)
{
    std::vector<std::string> files = {MapPieces::pinSheet(),
                                      MapPieces::kDigits[0],
                                      MapPieces::kDigits[1],
                                      MapPieces::kStar,
                                      "images/episode/landmark_stone.png",
                                      "images/episode/landmark_stone_clear.png",
                                      "images/episode/landmark_lock.png",
                                      "images/episode/landmark_spot.png",
                                      "images/episode/landmark_spot_glow.png"};
    for (int landmark = (episode - 1) * kLandmarksPerEpisode + 1; landmark <= episode * kLandmarksPerEpisode;
         ++landmark)
        files.push_back(fmt::format("images/episode/landmark/{}.png", landmark));
    return files;
}

} // namespace

const MapPieces& MapPieces::ofPage(int episode)
{
    // The cache alone holds the texture, which goes with the other pictures of the map.
    static std::map<std::string, MapPieces> built;
    const std::string key = fmt::format("map pieces {} {}", pinSheet(), episode);
    MapPieces& pieces = built[key];
    if (!textures().find(key))
        pieces = MapPieces(key, filesOfPage(episode));
    return pieces;
}

const char* MapPieces::pinSheet()
{
    constexpr const char* kSheets[] = {
        "images/episode/stage_red.png",  "images/episode/stage_yellow.png",  "images/episode/stage_green.png",
        "images/episode/stage_pink.png", "images/episode/stage_ogrange.png",
    };
    return kSheets[UserInfo::getInstance()->getCurrentEpisode() % std::ssize(kSheets)];
}

MapPieces::MapPieces(const std::string& key, const std::vector<std::string>& files)
{
    std::vector<Image> images;
    int width = 0;
    int height = 0;
    for (const std::string& file : files) {
        images.push_back(Image::load(file).value_or(Image{}));
        const Image& image = images.back();
        m_Places[file] = {0, static_cast<float>(height), static_cast<float>(image.width),
                          static_cast<float>(image.height)};
        width = std::max(width, image.width);
        height += image.height + kGap;
    }

    Image all{width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int top = static_cast<int>(m_Places[files[i]].y);
        for (int row = 0; row < images[i].height; ++row)
            std::ranges::copy_n(images[i].pixels.begin() + static_cast<std::ptrdiff_t>(row) * images[i].width,
                                images[i].width, all.pixels.begin() + static_cast<std::ptrdiff_t>(top + row) * width);
    }
    m_Texture = textures().add(key, all);
}

Sprite* MapPieces::piece(const std::string& file, int digit) const
{
    Rect place = m_Places.at(file);
    if (digit >= 0)
        place = {place.x + static_cast<float>(digit * kDigitSide), place.y, kDigitSide, kDigitSide};
    Sprite* sprite = Sprite::create(m_Texture);
    sprite->setTextureRect(place);
    return sprite;
}

} // namespace velmora
