/*
 * Draws small scenes of flat colours and compares single pixels with the expected ones. Most
 * scenes use a texture of four coloured quarters, read at four points around the middle of the
 * screen, so that a wrong turn, mirroring or cut shows as a colour in the wrong place. Design
 * coordinates run upwards from the lower left corner, while image rows run downwards from the top.
 */
#include "engine/gfx/Renderer.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/StillLayer.h"
#include "support/SceneTest.h"

using namespace engine;
using frames::pixelAt;

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kNothing = kBlack;

// 100 x 100, in four quarters.
Ref<Texture> quarters(Rgba topLeft, Rgba topRight, Rgba bottomLeft, Rgba bottomRight)
{
    Image image{100, 100};
    for (int y = 0; y < 100; ++y) {
        // Each row is two runs of 50 pixels, and rows go in from the top, so the first 50 rows
        // hold the upper quarters.
        image.pixels.insert(image.pixels.end(), 50, y < 50 ? topLeft : bottomLeft);
        image.pixels.insert(image.pixels.end(), 50, y < 50 ? topRight : bottomRight);
    }
    return allocate<Texture>(image);
}

Sprite* square(Rgba color, Vec2 center = {100, 100})
{
    Sprite* sprite = Sprite::create(quarters(color, color, color, color));
    sprite->setPosition(center);
    return sprite;
}

// Two pixels to the unit and bars above and below, so that no mix-up of pixels and units goes unseen.
class Drawing : public SceneTest {
protected:
    // The 200 x 200 design area is doubled to 400 x 400 pixels, which leaves bars of 20 pixels
    // above and below in a window 440 high.
    Drawing() : SceneTest({400, 440}, {200, 200}) {}

    // The colours around the middle of the screen, in the order of `quarters`.
    static std::vector<Rgba> aroundMiddle(float reach = 25)
    {
        // A 100-unit square in the middle spans 50 to 150, so the default reach of 25 hits the
        // centre of each quarter.
        return {pixelAt({100 - reach, 100 + reach}), pixelAt({100 + reach, 100 + reach}),
                pixelAt({100 - reach, 100 - reach}), pixelAt({100 + reach, 100 - reach})};
    }

    static ClipNode* clipTo(const Ref<Texture>& stencil, Node* content, std::optional<float> threshold = 0.5f)
    {
        ClipNode* clip = ClipNode::create(Sprite::create(stencil), threshold);
        clip->stencil()->setPosition({100, 100});
        clip->add(content);
        return clip;
    }

    static long drawCalls()
    {
        // The renderer's count runs on from frame to frame, so one frame's calls are the
        // difference around a single draw.
        const long before = renderer().drawCalls();
        mainLoop().draw();
        return renderer().drawCalls() - before;
    }
};

using Colors = std::vector<Rgba>;

TEST_F(Drawing, TheDesignAreaIsLetterboxedAndWindowPointsMapIntoIt)
{
    // The layer is far larger than the design area, so black in rows 19 and 420 shows that drawing
    // is cut off at the bars.
    scene->add(ColorLayer::create(kRed))->setSize({999, 999});
    const Image screen = mainLoop().screenshot();
    EXPECT_EQ(Colors({screen.at(0, 19), screen.at(0, 20), screen.at(399, 419), screen.at(399, 420)}),
              Colors({kNothing, kRed, kRed, kNothing}));
    // The point lies 20 pixels down, on the area's top edge: x is 100 / 2 = 50, and y is the full
    // 200 because design y runs upwards.
    EXPECT_EQ(view().toDesign({100, 20}), Vec2(50, 200));
}

TEST_F(Drawing, ASpriteStandsUprightMirrorsTurnsAndShowsAPart)
{
    Sprite* sprite = scene->add(Sprite::create(quarters(kRed, kGreen, kBlue, kWhite)), {100, 100});
    EXPECT_EQ(aroundMiddle(), Colors({kRed, kGreen, kBlue, kWhite}));
    sprite->setScale({-1, 1});
    EXPECT_EQ(aroundMiddle(), Colors({kGreen, kRed, kWhite, kBlue}));
    sprite->setScale(1);
    sprite->setRotation(90);
    // Positive angles turn clockwise: red goes from the upper left to the upper right.
    EXPECT_EQ(aroundMiddle(), Colors({kBlue, kRed, kWhite, kGreen}));

    // Picks the green upper right quarter and shrinks the sprite to 50 x 50, so it ends 25 units
    // from its centre, between the two reaches below.
    sprite->setTextureRect({50, 0, 50, 50});
    EXPECT_EQ(aroundMiddle(20), Colors(4, kGreen));
    EXPECT_EQ(aroundMiddle(26), Colors(4, kNothing));
}

TEST_F(Drawing, ChildrenDrawByZThenInTheOrderAdded)
{
    Sprite* parent = scene->add(square(kRed), 1);
    // A child's position counts from its parent's lower left corner, so blue sits exactly behind
    // red, and a negative z draws it before its parent.
    parent->add(square(kBlue, {50, 50}), -1);
    scene->add(square(kGreen));
    EXPECT_EQ(pixelAt({100, 100}), kRed);
    scene->add(square(kWhite), 1);
    EXPECT_EQ(pixelAt({100, 100}), Rgba(kWhite));
}

TEST_F(Drawing, OpacityBlendsAndReachesChildrenOnlyWhenItCascades)
{
    scene->add(ColorLayer::create(kBlue));
    Node* parent = scene->add(Node::create());
    parent->add(square(kRed));
    parent->setOpacity(51);
    EXPECT_EQ(pixelAt({100, 100}), kRed);
    parent->setCascading(true);
    // 51 / 255 is a fifth, so red gives 255 / 5 = 51 and the blue below keeps 204.
    EXPECT_EQ(pixelAt({100, 100}), Rgba(51, 0, 204, 255));
}

TEST_F(Drawing, QuadsOfOneStateShareACallAndThoseOffScreenMakeNone)
{
    const Ref<Texture> texture = quarters(kRed, kRed, kRed, kRed);
    for (int i = 0; i < 20; ++i) {
        scene->add(Sprite::create(texture), Vec2(i, i));
        // The left edge lies at 251 - 50 = 201, just past the screen. Each such square has its own
        // texture, so drawing even one would break up the shared call.
        scene->add(square(kBlue, {251, 100}));
    }
    EXPECT_EQ(drawCalls(), 1);

    // Only the last sprite lands on (150, 150); the others go to (150, 20). A red pixel there
    // shows that a long run of quads is drawn to its end.
    for (int i = 0; i < 3000; ++i)
        scene->add(Sprite::create(texture), {150, i == 2999 ? 150 : 20})->setScale(0.05f);
    EXPECT_EQ(pixelAt({150, 150}), kRed);
}

TEST_F(Drawing, ANinePatchKeepsItsCornersEvenWithACentreOfNoSize)
{
    Image image{30, 30, Colors(30 * 30, kGreen)};
    for (int y = 0; y < 10; ++y)
        std::fill_n(image.pixels.begin() + y * 30, 10, kRed);

    for (const Rect& center : {Rect(10, 10, 10, 10), Rect(15, 15, 0, 0)}) {
        scene->removeChildren();
        scene->add(NinePatch::create(allocate<Texture>(image), center, {200, 200}), {100, 100});
        // Reach 92 is 8 units from the edge, inside the 10-pixel red corner. Were the image simply
        // stretched, red would cover a third of the 200 units and also show at reach 50.
        EXPECT_EQ(aroundMiddle(92), Colors({kRed, kGreen, kGreen, kGreen}));
        EXPECT_EQ(aroundMiddle(50), Colors(4, kGreen));
    }
}

TEST_F(Drawing, ClippingNestsInvertsAndHonoursItsThreshold)
{
    // Alpha 60 of 255 is about 0.24, below the threshold of 0.5, so these quarters count as
    // outside the stencil.
    const Rgba faint{60, 60, 60, 60};
    ClipNode* inner = clipTo(quarters(kRed, faint, kRed, faint), ColorLayer::create(kGreen));
    // The outer stencil admits the upper half and the inner one the left half, which leaves the
    // upper left. Each inversion then swaps one of the halves.
    ClipNode* outer = scene->add(clipTo(quarters(kRed, kRed, {}, {}), inner));
    EXPECT_EQ(aroundMiddle(), Colors({kGreen, kNothing, kNothing, kNothing}));
    inner->setInverted(true);
    EXPECT_EQ(aroundMiddle(), Colors({kNothing, kGreen, kNothing, kNothing}));
    outer->setInverted(true);
    EXPECT_EQ(aroundMiddle(), Colors({kNothing, kNothing, kNothing, kGreen}));

    // A second clip under the same outer one, then an unclipped square: neither may inherit the
    // limits of the clip drawn before it.
    outer->add(clipTo(quarters(kRed, {}, kRed, {}), ColorLayer::create(kBlue)));
    scene->add(square(kRed, {150, 150}));
    EXPECT_EQ(aroundMiddle(), Colors({kNothing, kRed, kBlue, kGreen}));
}

TEST_F(Drawing, WithoutAThresholdAStencilCountsWhole)
{
    ClipNode* clip = scene->add(clipTo(quarters({}, {}, {}, {}), ColorLayer::create(kGreen), std::nullopt));
    for (const float degrees : {0.f, 90.f}) {
        // A square turned by 90 degrees covers the same area, so the expected colours stay the
        // same while its corners change places.
        clip->stencil()->setRotation(degrees);
        EXPECT_EQ(aroundMiddle(49), Colors(4, kGreen));
        EXPECT_EQ(aroundMiddle(51), Colors(4, kNothing));
    }
}

TEST_F(Drawing, AScrollViewCutsOffItsRowsAndTheirOwnClipping)
{
    // The view covers only the left half of the screen. It cuts the stencil's right quarters, and
    // the stencil itself leaves out the lower left.
    ScrollView* list = scene->add(ScrollView::create({100, 200}, ScrollView::Direction::Horizontal, {300, 200}));
    list->container()->add(clipTo(quarters(kRed, kRed, {}, kRed), ColorLayer::create(kGreen)));
    EXPECT_EQ(aroundMiddle(), Colors({kGreen, kNothing, kNothing, kNothing}));
}

TEST_F(Drawing, ARenderTargetClipsAndComesOutUpsideDown)
{
    scene->add(ColorLayer::create(kBlue));
    RenderTarget* target = scene->add(RenderTarget::create({200, 200}), {100, 100});
    target->record({ColorLayer::create(kRed)});
    // The second recording replaces the first, so no red is left, and its upper left quarter comes
    // out at the lower left.
    target->record({clipTo(quarters(kRed, {}, {}, {}), ColorLayer::create(kGreen))});
    EXPECT_EQ(aroundMiddle(), Colors({kBlue, kBlue, kGreen, kBlue}));
}

TEST_F(Drawing, AStillLayerShowsItsChildrenAsTheyWereWhenItLastDrewThemUnlessItIsMoved)
{
    StillLayer* still = scene->add(StillLayer::create());
    Sprite* sprite = still->add(Sprite::create(quarters(kRed, kGreen, kBlue, {})), {100, 100});
    const Colors drawn{kRed, kGreen, kBlue, kNothing};
    EXPECT_EQ(aroundMiddle(), drawn);
    EXPECT_EQ(mainLoop().screenshot().at(0, 19), kNothing);

    sprite->setRotation(90);
    EXPECT_EQ(aroundMiddle(), drawn);
    still->refresh();
    EXPECT_EQ(aroundMiddle(), Colors({kBlue, kRed, kNothing, kGreen}));

    sprite->setRotation(0);
    // Moving the layer makes it draw its children anew. The sprite is now centred on (150, 100),
    // so this point is in its upper left quarter: red when upright, blue in the old picture.
    still->setPosition({50, 0});
    EXPECT_EQ(pixelAt({100 + 25, 100 + 25}), kRed);
}

TEST_F(Drawing, ACommandReadsWhatWasDrawnBeforeItAndTransparencyAsFourZeros)
{
    struct Probe : Node {
        void draw(Renderer& renderer, const Paint&) override
        {
            // The command sits between the sprite and the blue layer. Reading blue would mean it
            // ran too late, and reading nothing at the first point that the sprite had not been
            // drawn yet.
            renderer.runCommand([&] { seen = {renderer.readPixel(75, 125), renderer.readPixel(125, 125)}; });
        }
        Colors seen;
    };
    Probe* probe = make<Probe>();
    Sprite* sprite = Sprite::create(quarters({0, 100, 0, 100}, {}, kRed, kRed));
    sprite->setPosition({100, 100});

    RenderTarget::create({200, 200})->record({sprite, probe, ColorLayer::create(kBlue)});
    EXPECT_EQ(probe->seen, Colors({{0, 100, 0, 100}, {0, 0, 0, 0}}));
}

TEST_F(Drawing, ADrawNodeFillsAShapeThatIsMoreThanHalfADisc)
{
    // The outline starts at the centre and goes round three quarters of a diamond, leaving out the
    // upper left, so it has an inward corner at its first point.
    scene->add(DrawNode::create(), {100, 100})->fillPolygon({{0, 0}, {0, 90}, {90, 0}, {0, -90}, {-90, 0}}, kRed);
    EXPECT_EQ(aroundMiddle(), Colors({kNothing, kRed, kRed, kRed}));
}

TEST_F(Drawing, AShaderColoursItsOwnNodeOnlyAndABrokenOneIsNull)
{
    Sprite* sprite = scene->add(square(kRed, {50, 50}));
    sprite->add(square(kRed, {150, 150}));
    sprite->setShader(Shader::greyScale());
    // The sprite covers the lower left and its child the upper right; the child stays red because
    // the shader is not passed down.
    EXPECT_EQ(aroundMiddle(), Colors({kNothing, kRed, {54, 54, 54, 255}, kNothing}));

    sprite->setShader(Shader::create("uniform vec3 u_ink; void main() { gl_FragColor = vec4(u_ink, 1.0); }"));
    sprite->shader()->setUniform("u_ink", Rgb{0, 0, 255});
    EXPECT_EQ(pixelAt({50, 50}), kBlue);
    EXPECT_FALSE(Shader::create("nonsense"));
}

} // namespace
