#include "content/tool/stages/LandmarkScene.h"

#include "content/tool/Svg.h"
#include "content/tool/stages/Canvas.h"
#include "content/tool/stages/Dice.h"
#include "content/tool/stages/Flood.h"
#include "content/tool/stages/Stage.h"

#include <fmt/core.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace content {
namespace {

// The postcard's sky and ground are 216 wide, its ground begins at 160 and its far silhouette ends at 170.
constexpr float kCardSide = 216;
constexpr float kCardHorizon = 160;
constexpr float kCardFarEnd = 170;
constexpr float kWidening = kPictureSide / kCardSide;
constexpr int kHorizon = 322;
constexpr float kGroundStretch = (kPictureSide - kHorizon) / (kCardSide - kCardHorizon);
// Where the landmark stands, and how much larger than in its popup.
constexpr float kFoot = 396;
constexpr float kEnlargement = 2.f;
constexpr float kLargestScale = 3.3f;
constexpr int kBandHeight = 12;
constexpr int kBodyMargin = 6;
// The middle tones of the sheet's coloured materials: red, gold, copper, glass, navy, green, pink, violet and tile.
constexpr glm::vec3 kPaints[] = {{0.94f, 0.42f, 0.36f}, {1.f, 0.82f, 0.31f},   {0.49f, 0.8f, 0.7f},
                                 {0.58f, 0.82f, 0.94f}, {0.32f, 0.47f, 0.73f}, {0.51f, 0.79f, 0.39f},
                                 {0.96f, 0.68f, 0.73f}, {0.75f, 0.65f, 0.89f}, {0.93f, 0.58f, 0.37f}};

std::string groundOf(const LandmarkArt::Landmark& landmark, const LandmarkArt::City& city)
{
    const bool cityHasWater = city.near == "near-shore" || city.near == "near-sea" || city.near == "near-coast";
    if (landmark.ground == "sea")
        return cityHasWater ? city.near : "near-sea";
    if (city.near == "near-snow")
        return city.near;
    return landmark.ground == "sand" ? "near-sand" : "near-" + landmark.ground;
}

// The far side of a water's ground that is land, in picture pixels.
int bankOf(const std::string& ground)
{
    return ground == "near-shore" ? 40 : ground == "near-coast" ? 60 : 0;
}

std::string landmarkUse(const LandmarkArt::Landmark& landmark)
{
    const float scale = std::min(landmark.scale * kEnlargement, kLargestScale);
    return fmt::format(R"svg(<use href="#{}" transform="translate({} {}) scale({} {})"/>)svg", landmark.symbol,
                       kPictureSide / 2, kFoot, scale, -scale);
}

std::string backgroundOf(const LandmarkArt::Landmark& landmark, const LandmarkArt::City& city,
                         const std::string& ground)
{
    std::string body = fmt::format(R"svg(<use href="#{}" transform="scale({})"/>)svg", city.sky, kWidening);
    body += fmt::format(R"svg(<use href="#{}" transform="translate(0 {}) scale({})"/>)svg", city.far,
                        kHorizon + 2 - kCardFarEnd * kWidening, kWidening);
    body += fmt::format(R"svg(<use href="#{}" transform="translate(0 {}) scale({} {})"/>)svg", ground,
                        kHorizon - kCardHorizon * kGroundStretch, kWidening, kGroundStretch);
    // Trees stand at the edges, on the land or on the far bank of the water.
    if (landmark.ground != "sea" || ground == "near-shore") {
        const int foot = kHorizon + bankOf(ground) / 2 + 9;
        for (const auto& [x, scale] : {std::pair(30, 2.8f), std::pair(470, 2.4f)})
            body += fmt::format(R"svg(<use href="#{}" transform="translate({} {}) scale({} {})"/>)svg", city.tree, x,
                                foot, scale, -scale);
    }
    return body;
}

// Pixels of one colour that touch, found by flooding from `start`; the colour may drift slowly, as in a gradient.
std::vector<int> regionAt(const Image& layer, int start, std::vector<bool>& seen)
{
    constexpr int kDrift = 10;
    const auto close = [&](const Pixel& a, const Pixel& b) {
        return b.a == 255 && std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= kDrift;
    };
    const auto pixel = [&](int index) { return layer.at(index % layer.width(), index / layer.width()); };
    seen[start] = true;
    return flood(layer.width(), layer.height(), {start}, [&](int from, int next) {
        return !seen[next] && close(pixel(from), pixel(next)) && (seen[next] = true);
    });
}

std::optional<LandmarkPiece> pieceOf(const Image& layer, const std::vector<int>& pixels)
{
    // Smaller pieces would be hard to see; larger ones would be seen at a glance.
    constexpr std::size_t kLeast = 400;
    constexpr std::size_t kMost = 6000;
    constexpr int kThinnest = 14;
    constexpr int kLongest = 150;
    constexpr float kLeastFill = 0.3f;
    if (pixels.size() < kLeast || pixels.size() > kMost)
        return {};

    glm::ivec2 low(layer.width());
    glm::ivec2 high(0);
    glm::vec3 sum(0);
    for (const int index : pixels) {
        const glm::ivec2 point(index % layer.width(), index / layer.width());
        low = glm::min(low, point);
        high = glm::max(high, point + 1);
        const Pixel& pixel = layer.at(point.x, point.y);
        sum += glm::vec3(pixel.r, pixel.g, pixel.b) / 255.f;
    }
    const glm::ivec2 size = high - low;
    if (std::min(size.x, size.y) < kThinnest || std::max(size.x, size.y) > kLongest ||
        static_cast<float>(pixels.size()) < kLeastFill * size.x * size.y)
        return {};

    // The mask's soft edge covers the outline about the piece, so that none of the old colour is left beside it.
    Mask selection(Rect{low.x, low.y, size.x, size.y}.grown(Mask::kEdgeRoom));
    for (const int index : pixels)
        selection.at(index % layer.width(), index / layer.width()) = Mask::kSure;
    LandmarkPiece piece = {std::make_shared<const Mask>(selection.outlined()), sum / static_cast<float>(pixels.size())};
    piece.lightness = glm::dot(piece.colour, kLuma);
    return piece;
}

std::vector<LandmarkPiece> piecesOf(const Image& layer)
{
    std::vector<bool> seen(layer.width() * layer.height());
    std::vector<LandmarkPiece> pieces;
    for (int index = 0; index < std::ssize(seen); ++index) {
        if (seen[index] || layer.at(index % layer.width(), index / layer.width()).a != 255)
            continue;
        if (std::optional<LandmarkPiece> piece = pieceOf(layer, regionAt(layer, index, seen)))
            pieces.push_back(std::move(*piece));
    }
    return pieces;
}

// Runs of the rows that the landmark covers, so that props may stand in the gaps of an arch or a bridge.
std::vector<Rect> bodyOf(const Image& layer)
{
    constexpr std::uint8_t kFaint = 24;
    std::vector<Rect> body;
    for (int top = 0; top < layer.height(); top += kBandHeight) {
        std::vector<bool> covered(layer.width() + 1);
        for (int y = top; y < std::min(top + kBandHeight, layer.height()); ++y) {
            for (int x = 0; x < layer.width(); ++x)
                covered[x] = covered[x] || layer.at(x, y).a > kFaint;
        }
        for (int x = 0; x < layer.width();) {
            if (!covered[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (covered[x])
                ++x;
            body.push_back(Rect{start, top, x - start, kBandHeight}.grown(kBodyMargin));
        }
    }
    return body;
}

} // namespace

bool LandmarkPiece::matches(const LandmarkPiece& other) const
{
    constexpr float kLeastGap = 0.05f;
    return glm::all(glm::lessThan(glm::abs(colour - other.colour), glm::vec3(kLeastGap)));
}

glm::vec3 LandmarkPiece::repainted(glm::vec3 colour, glm::vec3 paint) const
{
    return glm::min(paint * (glm::dot(colour, kLuma) + 0.02f) / (lightness + 0.02f), 1.f);
}

glm::vec3 LandmarkPiece::choosePaint(Dice& dice, float subtlety) const
{
    // Far enough from the piece's colour that nobody would call the two alike, in the eye's own weighting; the
    // subtler, the more it keeps to the nearest of those.
    constexpr float kLeastGap = 0.22f;
    constexpr float kSubtlestShare = 0.4f;
    std::vector<std::pair<float, glm::vec3>> paints;
    for (const glm::vec3 paint : kPaints) {
        if (const float gap = glm::length((repainted(colour, paint) - colour) * kEyeSensitivity); gap > kLeastGap)
            paints.emplace_back(gap, paint);
    }
    if (paints.empty())
        return kPaints[0];
    std::ranges::sort(paints, {}, &std::pair<float, glm::vec3>::first);
    const float share = glm::mix(1.f, kSubtlestShare, subtlety);
    const auto choices = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(share * paints.size())));
    return paints[dice.below(choices)].second;
}

LandmarkScene LandmarkScene::draw(const LandmarkArt& art, int number)
{
    const LandmarkArt::Landmark& landmark = art.landmark(number);
    const LandmarkArt::City& city = art.city(Stage{number, true}.episode());
    const std::string ground = groundOf(landmark, city);

    LandmarkScene scene;
    scene.horizon = kHorizon;
    scene.below = landmark.ground == "sea" ? Habitat::Water : Habitat::Ground;
    scene.bankDepth = bankOf(ground);

    const Image layer = renderSvgText(art.drawing(kPictureSide, kPictureSide, landmarkUse(landmark), &city));
    scene.body = bodyOf(layer);
    scene.pieces = piecesOf(layer);
    scene.picture = renderSvgText(
        art.drawing(kPictureSide, kPictureSide, backgroundOf(landmark, city, ground) + landmarkUse(landmark), &city));
    return scene;
}

Habitat LandmarkScene::habitatAt(glm::vec2 point) const
{
    constexpr int kSkyline = 12;
    if (point.y < horizon - kSkyline)
        return Habitat::Air;
    if (point.y < horizon + kSkyline)
        return Habitat::None;
    return below == Habitat::Water && point.y > horizon + bankDepth ? Habitat::Water : Habitat::Ground;
}

} // namespace content
