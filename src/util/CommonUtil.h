#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace engine {
class DrawNode;
class Sprite;
} // namespace engine

namespace velmora {

// Random numbers, and small deeds on nodes that every screen needs; a null node is ignored.
class CommonUtil {
public:
    // From low to high, both included.
    static int getRandom(int low, int high, int = 0);
    static void shuffleVector(std::vector<int>& list, int passes);

    static std::string checkNullString(std::string text) { return text; }

    // Scales the node so that it covers exactly that size.
    static void scaleImage(Node* node, int width, int height);
    static void removeAllChild(Node* node, bool cleanup = true);
    // Also removes the node's listeners.
    static void safeRemoveChild(Node* node, bool cleanup = true);
    static bool isActuallyVisible(const Node* node);
    static void positionByTag(int tag, float x, float y, Node* parent);
    static void positionByTag(int tag, float x, float y, float scale, Node* parent);

    // The flag of the episode's country, centred on the node's origin. Stroke kinds 1 to 3 give it a frame.
    static Node* getEpisodeFlag(int episode, int width, int height, int strokeKind);

    // For the node itself, not its children.
    static void toGrayScale(Node* node);
    static void fromGrayScale(Node* node);

    // Clockwise from three o'clock.
    static void drawSector(DrawNode* node, Vec2 center, float radius, float degrees, int segments);

    // A still picture, upright and as sharp as the screen, of what the node draws between (0, 0) and that size.
    static Sprite* renderToSprite(Node* node, Size size);
};

} // namespace velmora
