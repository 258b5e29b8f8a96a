/*
 * Packs the small pictures of an episode's page into one texture and hands out sprites that show
 * parts of it. ofPage finds or builds the pieces for a page, the constructor lays out and copies
 * the pixels, and piece looks up a picture's rectangle by its file name. The texture belongs to
 * the cache, so m_Texture is good only while the cache keeps it; call ofPage again before making
 * sprites.
 */
#include "map/MapPieces.h"

#include "data/GameTypes.h"
#include "data/UserInfo.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/TextureCache.h"
#include "ui/ImageManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora {
namespace {

constexpr int kDigitSide = 110;
constexpr int kGap = 2; // keeps filtering from reaching a neighbour

std::vector<std::string> filesOfPage(int episode)
{
    // The wide strips first, and the small pictures in the rows beneath.
    std::vector<std::string> files = {MapPieces::kDigits[0],
                                      MapPieces::kDigits[1],
                                      MapPieces::pinSheet(),
                                      MapPieces::kStar,
                                      "images/episode/landmark_stone.png",
                                      "images/episode/landmark_stone_clear.png",
                                      "images/episode/landmark_lock.png",
                                      "images/episode/landmark_spot.png",
                                      "images/episode/landmark_spot_glow.png"};
    // Landmarks are numbered through all episodes: with four to an episode, episode 3 has 9 to 12.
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
    // The pin sheet is part of the key because it follows the player's episode, not the page, so
    // one page can need several textures.
    const std::string key = fmt::format("map pieces {} {}", pinSheet(), episode);
    // Map entries stay where they are, so a rebuild renews the pieces behind references handed out
    // earlier.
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
    // With five sheets, episode 5 takes the first and episode 7 the third.
    return kSheets[UserInfo::getInstance()->getCurrentEpisode() % std::ssize(kSheets)];
}

// Rows as wide as the widest picture, filled from the left.
MapPieces::MapPieces(const std::string& key, const std::vector<std::string>& files)
{
    std::vector<Image> images;
    images.reserve(files.size());
    for (const std::string& file : files)
        images.push_back(ImageManager::getImage(file));
    const int width = std::ranges::max(images, {}, &Image::width).width;

    int x = 0;
    int top = 0;
    int rowHeight = 0;
    std::vector<std::pair<int, int>> corners;
    for (const Image& image : images) {
        // The gap after the last picture of a row does not count. In a width of 300, pictures 300,
        // 140, 140 and 60 wide make three rows: the two of 140 end at 282, and the last would
        // start at 284 and end at 344.
        if (x + image.width > width) {
            x = 0;
            top += rowHeight + kGap;
            rowHeight = 0;
        }
        corners.emplace_back(x, top);
        x += image.width + kGap;
        rowHeight = std::max(rowHeight, image.height);
    }

    const int height = top + rowHeight;
    Image all{width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Image& image = images[i];
        const auto [left, row0] = corners[i];
        m_Places[files[i]] = Rect(left, row0, image.width, image.height);
        for (int row = 0; row < image.height; ++row)
            std::ranges::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(row) * image.width, image.width,
                                all.pixels.begin() + static_cast<std::ptrdiff_t>(row0 + row) * width +
                                    static_cast<std::ptrdiff_t>(left));
    }
    m_Texture = textures().add(key, all);
}

Sprite* MapPieces::piece(const std::string& file, int digit) const
{
    // Throws if the file is not among those of filesOfPage.
    Rect place = m_Places.at(file);
    // Cells run from the left of the strip: digit 3 starts 330 pixels in.
    if (digit >= 0)
        place = {place.x + static_cast<float>(digit * kDigitSide), place.y, kDigitSide, kDigitSide};
    Sprite* sprite = Sprite::create(m_Texture);
    sprite->setTextureRect(place);
    return sprite;
}

} // namespace velmora
