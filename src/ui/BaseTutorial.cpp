/*
 * Builds the overlay of a tutorial step and decides what each touch does. A step first clears the
 * three layers with onTutorialUpdate(), then fills them; addBackGround() is what switches touch
 * handling on. Touches are judged against the pixels of the drawn mask, so the holes on screen and
 * the holes for the finger are the same. A touch in a hole and a click on a box's button both end
 * in advance(), which runs m_Callback.
 */
#include "ui/BaseTutorial.h"

#include "data/GameConfig.h"
#include "engine/scene/ColorLayer.h"
#include "ui/HitDetectHelper.h"
#include "ui/Kit.h"
#include "util/CommonUtil.h"

namespace velmora {
namespace {

constexpr const char* kBoxPicture = "images/tutorial/cbg.png";
constexpr const char* kLargeArrow = "images/tutorial/arrow_01.png";
constexpr const char* kSmallArrow = "images/tutorial/arrow_02.png";
constexpr float kBobSeconds = 0.8f;
constexpr float kBobDistance = 30;

// The arrow pictures point to the right.
struct Pointing {
    // Degrees count clockwise, while y grows upward: 90 turns the right-pointing picture downward,
    // hence the direction (0, -1).
    float rotation;
    Vec2 direction;
};

Pointing pointingOf(ArrowType type)
{
    switch (type) {
    case ARROW_UP:
        return {-90, {0, 1}};
    case ARROW_LEFT:
        return {180, {-1, 0}};
    case ARROW_RIGHT:
        return {0, {1, 0}};
    case ARROW_DOWN:
        return {90, {0, -1}};
    // ARROW_PLAIN ends here, and the zero direction tells addArrow() to leave the picture unturned
    // and still.
    default:
        return {0, {0, 0}};
    }
}

Node* holeOf(const BaseTutorial::Box& box, int holeType)
{
    // Any type but the two pins gives a rectangle of the box's size.
    if (holeType != HOLE_PIN && holeType != HOLE_PIN_MIRRORED) {
        Node* hole = kit::ninePatch(kBoxPicture, kit::kSmallCorners, box.size);
        hole->setPosition(box.center);
        return hole;
    }

    Node* pin = kit::picture("images/episode/stage_red.png");
    pin->setPosition(GameConfig::center() + box.center - Vec2(0, 30));
    // A negative x scale flips the pin left to right.
    pin->setScale({holeType == HOLE_PIN_MIRRORED ? -1 : 1, 1});
    return pin;
}

Node* paper(Size size)
{
    return kit::ninePatch(kBoxPicture, {25, 25, 50, 50}, size);
}

TextBox* writing(const std::string& textCode, Size box)
{
    return kit::text(textCode, box, "popup_arial_003", 20);
}

} // namespace

bool BaseTutorial::init()
{
    addLayers();
    return true;
}

void BaseTutorial::onEnter()
{
    listenToTouches({.began = [this](Touch& touch) { return onToucheBeganHandler(touch); }, .swallows = true});
}

void BaseTutorial::onTutorialUpdate()
{
    m_TouchEnabled = false;
    for (Node* layer : {m_MaskLayer, m_ArrowLayer, m_MessageLayer})
        CommonUtil::safeRemoveChild(layer);
    // The order of adding keeps the messages above the arrows and the arrows above the mask.
    addLayers();
}

void BaseTutorial::addLayers()
{
    // Only this layer sits at the screen's centre; the other two stay at the origin, so their
    // children take screen coordinates.
    m_MaskLayer = add(Node::create(), GameConfig::center());
    m_ArrowLayer = add(Node::create());
    m_MessageLayer = add(Node::create());
}

// The mask is drawn once into a picture, so a frame costs one quad and a touch one pixel.
void BaseTutorial::addBackGround(const std::vector<Box>& holes, int holeType, bool passThrough)
{
    m_TouchEnabled = true;
    m_PassThrough = passThrough;

    ClipNode* mask = ClipNode::create(Node::create(), 0.05f);
    // Inverted, so the dark is drawn everywhere but on the stencil's shapes. Without holes the
    // whole screen is dark.
    mask->setInverted(true);
    for (const Box& hole : holes)
        mask->stencil()->add(holeOf(hole, holeType));
    const Node* dark = mask->add(ColorLayer::create({kBlack, 192}));

    // The layer's own position is taken off again, so that the picture lands exactly where the
    // dark lay.
    m_MaskLayer->add(CommonUtil::renderToSprite(mask, dark->size()), dark->bounds().center() - m_MaskLayer->position());
}

void BaseTutorial::addMessageBox(const Box& box, const std::string& textCode, int character, int button)
{
    Node* holder = m_MessageLayer->add(Node::create(), box.center);
    TextBox* text = writing(textCode, box.size);
    const bool wide = character == CHARACTER_SURPRISED || character == CHARACTER_HAPPY;
    // The paper grows with the text. For a 200 x 50 text, the wide form is 360 x 120: the text's
    // centre goes to x = 55, leaving 25 at the right, and the character stands at -109. The normal
    // form is 300 x 150 with the character above it.
    const Size size{text->getTextWidth() + (wide ? 160 : 100), text->getTextHeight() + (wide ? 70 : 100)};
    const Vec2 half = size.extent() / 2.f;
    holder->add(paper(size));

    Node* shadow = kit::picture("images/common/character/shadow.png", {68, 14});
    if (character == CHARACTER_NORMAL) {
        holder->add(text, {0, -5});
        holder->add(shadow, {0, half.y - 21});
        holder->add(kit::picture("images/common/character/normal.png", {113, 97}), {0, half.y + 41});
    } else {
        holder->add(text, {half.x - text->getTextWidth() / 2 - 25, 0});
        holder->add(shadow, {72 - half.x, -49});
        holder->add(character == CHARACTER_HAPPY ? kit::picture("images/common/character/happy.png", {125, 94})
                                                 : kit::picture("images/common/character/surprised.png", {95, 97}),
                    {71 - half.x, 11});
    }

    // A box without a button leaves advancing to a touch in a hole or to the subclass.
    if (button != BUTTON_OKAY && button != BUTTON_GO)
        return;
    Node* next =
        kit::button(kit::picture("images/tutorial/btn.png"),
                    {"btn_sans_005", 24, button == BUTTON_GO ? "common_button_go" : "common_button_okay", 0, 2, 2},
                    [this] { onButtonHandler(); });
    // Right edges line up, with a gap of 5 below the paper: a 100 x 40 button under a 300 x 150
    // paper goes to (100, -100).
    holder->add(next, {half.x - next->width() / 2, -half.y - next->height() / 2 - 5});
}

void BaseTutorial::addMessageArrow(const Box& box, const std::string& textCode, ArrowType arrow)
{
    Node* holder = m_MessageLayer->add(Node::create(), box.center);
    TextBox* text = writing(textCode, {box.size.width - 40, box.size.height});
    // Only ARROW_RIGHT puts the arrow at the right end; the others, ARROW_DOWN included, have it
    // at the left. The text gives way by 20 to the other side.
    const float arrowSide = arrow == ARROW_RIGHT ? 1 : -1;

    holder->add(paper({text->getTextWidth() + 70, text->getTextHeight() + 30}));
    holder->add(text, {-20 * arrowSide, 0});
    holder->add(kit::picture(kSmallArrow), {(text->getTextWidth() / 2 + 5) * arrowSide, 0})
        ->setRotation(pointingOf(arrow).rotation);
}

void BaseTutorial::addArrow(ArrowType type, int style, int x, int y)
{
    if (type == ARROW_NONE)
        return;

    Node* arrow = m_ArrowLayer->add(kit::picture(style == 2 ? kSmallArrow : kLargeArrow), {x, y});
    const auto [rotation, direction] = pointingOf(type);
    if (direction == Vec2(0, 0))
        return;

    arrow->setRotation(rotation);
    // The anchor is the arrow's tip, so turning leaves the tip on (x, y).
    arrow->setAnchor({1, 0.5f});
    // Backs off by 30 and returns, 1.6 seconds in all, without passing the target.
    arrow->run(forever(
        sequence(moveBy(kBobSeconds, -kBobDistance * direction), moveBy(kBobSeconds, kBobDistance * direction))));
}

bool BaseTutorial::onToucheBeganHandler(const Touch& touch)
{
    // False lets the touch go on to the game, true swallows it.
    if (!m_TouchEnabled)
        return false;
    // Beside the mask, in the window's black bars, there is no hole either.
    if (!m_PassThrough || !Rect({0, 0}, view().designSize()).contains(touch.location) ||
        HitDetectHelper::hitTestJustPixels(m_MaskLayer, touch))
        return true;

    // Reached only through a hole: the game gets the same touch that ends the step.
    advance(false);
    return false;
}

void BaseTutorial::onButtonHandler()
{
    advance(true);
}

void BaseTutorial::advance(bool byButton)
{
    // A copy, because the next step assigns its own.
    if (const auto callback = m_Callback) {
        // Set before the call, because the callback may read it to tell a button from a touch.
        m_ByButton = byButton;
        callback();
    }
}

} // namespace velmora
