/*
 * Asks whether a point lies on something drawn, with a sprite that is filled in one quarter and
 * empty in the rest. Points are given as offsets from the middle of the scene, where the nodes
 * stand, so the sprite covers -20 to 20 and its drawn part -20 to 0 on both axes.
 */
#include "ui/HitDetectHelper.h"

#include "engine/gfx/Texture.h"
#include "engine/scene/ClipNode.h"
#include "support/SceneTest.h"

using namespace velmora;

namespace {

// In a letterboxed window at twice the density.
class HitTest : public SceneTest {
protected:
    // The 400 x 300 scene fits the 1000 x 600 window at a scale of 2, which leaves 200 of the
    // width unused.
    HitTest() : SceneTest({1000, 600}, {400, 300}) {}

    // 40 x 40, and drawn in its bottom-left quarter only: there faintly, and in black.
    static Sprite* quarter()
    {
        Image image{40, 40, std::vector<Rgba>(40 * 40)};
        // Image rows run from the top down, so rows 20 to 39 are the lower half.
        for (int y = 20; y < 40; ++y)
            std::fill_n(image.pixels.begin() + y * 40, 20, Rgba(kBlack, 8));
        return Sprite::create(allocate<Texture>(image));
    }

    bool hits(Node* node, Vec2 fromMiddle) { return HitDetectHelper::hitTestJustPixels(node, {middle + fromMiddle}); }

    const Vec2 middle{200, 150};
};

TEST_F(HitTest, OnlyDrawnPixelsCountHoweverTheNodeIsScaledMirroredOrTurned)
{
    // At a scale of 3 the drawn part covers -60 to 0, so -50 hits although it lies outside the
    // unscaled sprite. A clockwise quarter turn takes (-10, -10) to (-10, 10).
    const struct {
        Vec2 scale;
        float rotation;
        Vec2 drawn;
    } cases[] = {{{1, 1}, 0, {-10, -10}}, {{3, 3}, 0, {-50, -50}}, {{-1, 1}, 0, {10, -10}}, {{1, 1}, 90, {-10, 10}}};

    for (const auto& [scale, rotation, drawn] : cases) {
        Sprite* sprite = scene->add(quarter(), middle);
        sprite->setScale(scale);
        sprite->setRotation(rotation);
        // The check must leave the node's transform as it found it.
        const Rect before = sprite->bounds();

        EXPECT_TRUE(hits(sprite, drawn));
        EXPECT_FALSE(hits(sprite, -drawn));
        EXPECT_FALSE(hits(sprite, {-drawn.x, drawn.y}));
        EXPECT_EQ(sprite->bounds(), before);
    }
}

TEST_F(HitTest, ChildrenCountButNotWhereTheyAreClippedOrHidden)
{
    Node* parent = scene->add(Node::create(), middle);
    // The stencil's alpha of 8 out of 255 is about 0.03 and passes the 0.01 threshold. It lets -20
    // to 0 through, while the shifted child is drawn from -10 to 10: -5 lies in both, 5 in the
    // child alone, -15 in the stencil alone.
    ClipNode* clip = parent->add(ClipNode::create(quarter(), 0.01f));
    clip->add(quarter(), {10, 10});

    EXPECT_TRUE(hits(clip, {-5, -5}));
    EXPECT_FALSE(hits(clip, {5, 5}));
    EXPECT_FALSE(hits(clip, {-15, -15}));

    // The parent is hidden, not the node that is asked about, so visibility has to be looked up
    // through the ancestors.
    parent->setVisible(false);
    EXPECT_FALSE(hits(clip, {-5, -5}));
}

TEST_F(HitTest, AnExtraSizeReachesRightAndUpAndSkipsThePixels)
{
    Sprite* sprite = scene->add(quarter(), middle);

    EXPECT_FALSE(HitDetectHelper::hitTest(sprite, {middle + Vec2(10, 10)}, 0, 0));
    // Ten more in width moves the right edge from 20 to 30 and leaves the left one at -20, so 29
    // is in and -25 is out.
    EXPECT_TRUE(HitDetectHelper::hitTest(sprite, {middle + Vec2(29, 10)}, 10, 0));
    EXPECT_FALSE(HitDetectHelper::hitTest(sprite, {middle + Vec2(-25, -10)}, 10, 0));
}

} // namespace
