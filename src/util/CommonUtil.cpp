/*
 * Draws random integers, shuffles lists with them, and does small jobs on scene nodes: scaling,
 * placing, removing, greying, drawing a sector and turning a node into a picture. It keeps no
 * state of its own apart from the sequence behind std::rand. Flag pictures come from two tables
 * read with 1-based numbers. An episode outside the country table and a render target that cannot
 * be made both end in ImageManager's default picture.
 */
#include "util/CommonUtil.h"

#include "data/GameTypes.h"
#include "engine/app/View.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTarget.h"
#include "ui/ImageManager.h"

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include <cstdlib>

namespace velmora {
namespace {

// Entry 0 belongs to episode 1. A larger kEpisodeCount would still compile with this list and
// leave null names at its end, so extend both together.
constexpr const char* kEpisodeCountries[kEpisodeCount] = {
    "us", "us", "fr", "au", "cz", "ca", "es", "at", "id", "kr", "gb", "jp", "ca", "us",
    "de", "ae", "th", "it", "br", "vn", "us", "ch", "pt", "cn", "ru", "de", "tr",
};

constexpr const char* kFlagStrokes[] = {"stroke", "stroke2", "stroke3"};

// The picture of a 1-based entry of one of the two tables; empty outside it.
template <int Count>
std::string flagPicture(const char* const (&names)[Count], int number)
{
    return number >= 1 && number <= Count ? fmt::format("images/common/flag/{}.png", names[number - 1]) : "";
}

} // namespace

int CommonUtil::getRandom(int low, int high, int)
{
    // Widened to 64 bits, since high - low + 1 can exceed int. From 3 to 5 the remainder is taken
    // by 3, which adds 0 to 2 to low.
    return low >= high ? low : static_cast<int>(low + std::rand() % (std::int64_t{high} - low + 1));
}

void CommonUtil::shuffleVector(std::vector<int>& list, int passes)
{
    const int size = static_cast<int>(list.size());
    // An empty list makes no swaps, so getRandom is not asked for an index that does not exist.
    for (int swaps = size * passes; swaps > 0; --swaps) {
        const int a = getRandom(0, size - 1);
        const int b = getRandom(0, size - 1);
        std::swap(list[a], list[b]);
    }
}

void CommonUtil::scaleImage(Node* node, int width, int height)
{
    // A side of 0 would divide by zero, so such a node keeps its scale.
    if (node && node->width() > 0 && node->height() > 0)
        node->setScale(Vec2(width, height) / node->size().extent());
}

void CommonUtil::removeAllChild(Node* node, bool cleanup)
{
    if (node)
        node->removeChildren(cleanup);
}

void CommonUtil::safeRemoveChild(Node* node, bool cleanup)
{
    if (!node || !node->parent())
        return;

    node->stopListening();
    node->removeFromParent(cleanup);
}

bool CommonUtil::isActuallyVisible(const Node* node)
{
    return node && node->isShown();
}

void CommonUtil::positionByTag(int tag, float x, float y, Node* parent)
{
    if (Node* child = parent ? parent->childByTag(tag) : nullptr)
        child->setPosition({x, y});
}

void CommonUtil::positionByTag(int tag, float x, float y, float scale, Node* parent)
{
    if (Node* child = parent ? parent->childByTag(tag) : nullptr)
        child->setScale(scale);
    positionByTag(tag, x, y, parent);
}

Node* CommonUtil::getEpisodeFlag(int episode, int width, int height, int strokeKind)
{
    Node* node = Node::create();
    node->setSize({width, height});

    const std::string flag = flagPicture(kEpisodeCountries, episode);
    scaleImage(node->add(ImageManager::getSprite(flag.empty() ? ImageManager::kDefaultPicture : flag)), width, height);
    if (const std::string stroke = flagPicture(kFlagStrokes, strokeKind); !stroke.empty())
        scaleImage(node->add(ImageManager::getSprite(stroke)), width, height);
    return node;
}

void CommonUtil::toGrayScale(Node* node)
{
    if (node)
        node->setShader(Shader::greyScale());
}

void CommonUtil::fromGrayScale(Node* node)
{
    if (node)
        node->setShader(nullptr);
}

void CommonUtil::drawSector(DrawNode* node, Vec2 center, float radius, float degrees, int segments)
{
    if (!node || segments < 1)
        return;

    std::vector<Vec2> points{center};
    for (int i = 0; i <= segments; ++i) {
        // With 90 degrees and 3 segments the rim points lie at 0, 30, 60 and 90, one more than
        // there are segments. The minus before the sine makes the sweep clockwise.
        const float angle = glm::radians(degrees * i / segments);
        points.push_back(center + radius * Vec2(std::cos(angle), -std::sin(angle)));
    }
    node->fillPolygon(std::move(points), kBlack);
}

Sprite* CommonUtil::renderToSprite(Node* node, Size size)
{
    RenderTarget* target = RenderTarget::create(size, view().density());
    if (!target)
        return ImageManager::getSprite(ImageManager::kDefaultPicture);

    target->record({node});
    Sprite* sprite = Sprite::create(target->texture());
    // Turns the recorded texture the right way up. A later setScale, as in scaleImage, would
    // replace the negative y and with it the flip.
    sprite->setScale({1, -1});
    return sprite;
}

} // namespace velmora
