/*
 * Decodes the photos, collects the characters that the themes use and loads their figures, all in
 * the constructor; afterwards the const methods only look things up. Landmark scenes are the
 * exception, as each is drawn on its first request. The constructor's steps build on one another:
 * glances need the decoded photos, and the themes must exist before the font is read, since they
 * say which characters to load. Photos and glances keep the order of allPhotos(), which serves as
 * their index.
 */
#include "content/tool/stages/Library.h"

#include "content/tool/Files.h"
#include "content/tool/stages/Countries.h"
#include "content/tool/stages/Jpeg.h"
#include "content/tool/stages/Parallel.h"
#include "content/tool/stages/Stage.h"

#include <glm/common.hpp>

#include <algorithm>

namespace content {
namespace {

// The closest crop still has a photo pixel for each picture pixel.
constexpr int kPhotoSide = 950;

std::string sharedFile(std::string_view name)
{
    return std::string(VELMORA_SHARE_DIR "/").append(name);
}

// The whole of the photo's shorter side about its subject, as plain as it comes.
Scene sceneOf(const Photo& photo, const Image& pixels)
{
    Backdrop backdrop = {.photo = &pixels, .exposure = glm::vec3(photo.exposure)};
    const glm::vec2 size = backdrop.photoSize();
    const float side = std::min(size.x, size.y);
    backdrop.reduction = side / kPictureSide;
    // Keeps the square crop inside the photo. At 1400 by 950 the half side is 475, so a subject at
    // 0.9 of the width moves from 1260 to 925, and the vertical centre is always 475.
    backdrop.centre = glm::clamp(photo.subject * size, glm::vec2(side / 2), size - side / 2);
    return {.backdrop = backdrop};
}

} // namespace

Library::Library(unsigned threads)
    : m_LandmarkArt(VELMORA_LANDMARK_SHEET),
      m_LandmarkScenes(std::make_unique<Drawn[]>(kEpisodeCount * kLandmarksPerEpisode))
{
    m_Photos = mapInParallel(allPhotos(), threads, [](const Photo& photo) {
        return jpeg::decode(readFile(sharedFile(photo.file)), kPhotoSide);
    });

    for (std::size_t i = 0; i < m_Photos.size(); ++i)
        m_Glances.emplace_back(sceneOf(allPhotos()[i], m_Photos[i]));

    std::u32string characters;
    const auto add = [&characters](const Theme* theme) {
        characters.append(theme->air).append(theme->ground).append(theme->water);
    };
    for (const Photo& photo : allPhotos())
        std::ranges::for_each(photo.themes, add);
    std::ranges::for_each(allCountryThemes(), add);
    for (int episode = 1; episode <= kEpisodeCount; ++episode)
        m_LandmarkThings.push_back(landmarkThings(m_LandmarkArt.city(episode).tree));
    // The themes view the things, so these stay where they are from now on.
    for (const LandmarkThings& things : m_LandmarkThings)
        m_LandmarkThemes.push_back(things.theme());
    // The sheet's own figures stand in the private-use area.
    for (const Theme& theme : m_LandmarkThemes)
        add(&theme);
    std::erase_if(characters, [](char32_t character) { return character >= U'\uE000' && character <= U'\uF8FF'; });
    m_Figures = Figure::load(sharedFile("fonts/truetype/noto/NotoColorEmoji.ttf"), characters);
    // A map merge leaves entries already present as they are, so a font figure would win over a
    // sheet figure of the same character.
    m_Figures.merge(drawSheetFigures(m_LandmarkArt));
}

const LandmarkScene& Library::landmarkScene(int number) const
{
    Drawn& drawn = m_LandmarkScenes[number - 1];
    // Threads that ask for the same landmark wait until the first has drawn it, while different
    // landmarks can be drawn at once. If drawing throws, the flag stays unset and the next call
    // tries again.
    std::call_once(drawn.once, [&] { drawn.scene = LandmarkScene::draw(m_LandmarkArt, number); });
    return drawn.scene;
}

bool Library::lookAlike(const Photo& first, const Photo& second) const
{
    constexpr float kLeastDistance = 0.19f;
    const std::span<const Photo> photos = allPhotos();
    // The index comes from the photo's address, so both arguments must be elements of allPhotos()
    // itself, not copies.
    return m_Glances[&first - photos.data()].distanceTo(m_Glances[&second - photos.data()]) < kLeastDistance;
}

} // namespace content
