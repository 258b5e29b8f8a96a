/*
 * Checks how popups open, close, block taps, scale and place their content, by playing frames
 * between calls and reading back what changed. popupOf() only builds a popup, which opens once it
 * is handed to show() or showPopup(), so size and callbacks can be set before that.
 */
#include "ui/BasePopup.h"

#include "ui/Kit.h"
#include "ui/WidgetTest.h"

using namespace velmora;

namespace {

class Popups : public WidgetTest {
protected:
    static BasePopup* popupOf(TweenType tween, int yOffset = 0, bool autoScale = false)
    {
        return make<BasePopup>(yOffset, autoScale, tween, 0.4f, false);
    }
};

TEST_F(Popups, APopupClosesOnceEvenWhileItIsStillOpening)
{
    BasePopup* popup = popupOf(TWEEN_FROM_TOP);
    std::vector<int> results;
    popup->m_CloseCallback = [&](const Result& result) { results.push_back(result.value); };
    GameManager::getInstance()->showPopup(popup);
    player.wait(0.2f);

    popup->m_Result.value = 7;
    popup->onClose();
    player.wait(0.1f);
    // The way from the top to the middle never passes below 0, so a negative y shows that the
    // closing movement has taken over.
    EXPECT_LT(popup->getContent()->position().y, 0) << "the opening movement went on";
    popup->onClose();
    player.wait(1);

    EXPECT_EQ(results, std::vector{7});
    EXPECT_FALSE(player.find<BasePopup>());
}

TEST_F(Popups, NeitherWhatIsCoveredNorWhatIsClosingTakesATap)
{
    int clicks = 0;
    const Vec2 middle{568, 320};
    scene->add(kit::button(sheet({100, 100}), [&] { ++clicks; }), middle);

    // The press falls on the bare button and the release comes after the popup has covered it, so
    // the click must not complete.
    pressTouch(middle);
    BasePopup* popup = show(popupOf(TWEEN_NONE));
    releaseTouch(middle);
    player.tap(middle);
    EXPECT_EQ(clicks, 0);

    popup->place(kit::button(sheet({100, 100}), [&] { ++clicks; }));
    popup->onClose();
    player.touch(middle);
    EXPECT_EQ(clicks, 0);

    // With the popup gone the same spot works again, which shows that the button was blocked
    // before and not dead.
    player.settle();
    player.tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Popups, AutoScaleShrinksALargeFrameWithItsOffsetAndNeverEnlarges)
{
    const struct {
        Size frame;
        float scale;
        // The resting y is 320 less the scaled offset: 320 - 15 = 305 at full size, and 15 * 0.91
        // = 13.65, counted as 13, gives 307.
        float restingY;
    } cases[] = {{{616, 555}, 1, 305}, {{1000, 600}, 0.91f, 307}};

    for (const auto& [frame, scale, restingY] : cases) {
        BasePopup* popup = popupOf(TWEEN_FROM_BOTTOM, 15, true);
        popup->setSize(frame);
        show(popup);
        EXPECT_FLOAT_EQ(popup->getContent()->scale().x, scale);
        EXPECT_EQ(popup->getContent()->position(), Vec2(568, restingY));
    }
}

TEST_F(Popups, TopLeftPlacesRunDownwardAndANodeIsPlacedOnce)
{
    BasePopup* popup = popupOf(TWEEN_NONE);
    Node* node = Node::create();
    popup->addContent(node, 0, 0, true, 0);
    popup->addContent(node, 5, 5, false, 0);

    EXPECT_EQ(node->position(), Vec2(-480, 320));
}

} // namespace
