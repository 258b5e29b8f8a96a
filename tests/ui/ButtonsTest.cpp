/*
 * Checks the clickable widgets by playing touches on a live scene and reading back click counts,
 * callback arguments, positions and pixels. The fixture's addButton() puts a button at `middle`
 * whose clicks go into `clicks`, unless a test replaces the callback. player.tap() waits long
 * enough for the next click to count, while player.touch() does not, so the test of quick clicks
 * uses touch() with pauses of its own.
 */
#include "ui/ButtonGroup.h"
#include "ui/CustomCheckBox.h"
#include "ui/Kit.h"
#include "ui/SpriteAnimation.h"
#include "ui/SpriteToggleButton.h"
#include "ui/WidgetTest.h"

using namespace velmora;
using testing::ElementsAre;

namespace {

class Buttons : public WidgetTest {
protected:
    SpriteButton* addButton(Node* picture)
    {
        return scene->add(kit::button(picture, [this] { ++clicks; }), middle);
    }

    const Vec2 middle{500, 300};
    int clicks = 0;
};

TEST_F(Buttons, AClickStartsOnTheSheetAndEndsNearWhereItStarted)
{
    const SpriteButton* button = addButton(sheet({100, 40}));
    // Distances are from the middle of a sheet that ends at 50. From 0, a release at 45 is still
    // on the sheet and counts, but 60 is not. From 45, a release at 68 is off the sheet yet only
    // 23 from the press, and counts; 72 is 27 away and does not. A press at 55 misses from the
    // start.
    const struct {
        float press, release;
        int clicks;
    } cases[] = {{0, 45, 1}, {0, 60, 0}, {55, 40, 0}, {45, 68, 1}, {45, 72, 0}};

    for (const auto& [press, release, expected] : cases) {
        clicks = 0;
        player.drag(middle + Vec2(press, 0), middle + Vec2(release, 0));
        EXPECT_EQ(clicks, expected) << press << " to " << release;
        EXPECT_EQ(button->scale().x, 1);
    }
}

TEST_F(Buttons, ASecondClickWithin150MillisecondsDoesNotCount)
{
    addButton(sheet({100, 40}));
    // The second touch comes about 0.1 s after the first and is ignored. The third comes about 0.2
    // s after the first and counts, so an ignored touch does not start the 150 milliseconds again.
    for (const float pause : {0.1f, 0.1f, 0.f}) {
        player.touch(middle);
        player.wait(pause);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, AOneShotButtonTurnsGreyAndDeafUntilEnabledAgain)
{
    SpriteButton* button = kit::oneShot(addButton(kit::picture("images/common/btn/btn_yellow.png")));
    player.tap(middle);
    player.tap(middle);
    const Rgba grey = frames::pixelAt(middle);
    EXPECT_EQ(clicks, 1);
    // Yellow has far more red than blue, so equal parts mean that the colour is gone.
    EXPECT_EQ(grey.r, grey.b);

    button->setEnabled(true);
    EXPECT_GT(frames::pixelAt(middle).r, 240);
    player.tap(middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, TheCallbackGetsTheParameterOrElseTheUserObject)
{
    SpriteButton* button = addButton(sheet({100, 40}));
    void* received = nullptr;
    button->m_ClickCallback = [&](void* argument) { received = argument; };
    Object* owner = Node::create();
    button->setUserObject(owner);

    player.tap(middle);
    EXPECT_EQ(received, owner);

    // The user object stays set, so this tap shows that the parameter goes before it. The callback
    // then gets a pointer to a std::string.
    button->setParam("7");
    player.tap(middle);
    EXPECT_EQ(*static_cast<std::string*>(received), "7");
}

TEST_F(Buttons, TheCoolDownSweepsClockwiseFromThreeOClockAndThenEnables)
{
    Node* overlay = ColorLayer::create(kWhite);
    overlay->setPosition({-100, -100});
    addButton(sheet({100, 100}))->setEnabledDelay(2, overlay);

    // A quarter of the 2 seconds sweeps a quarter of the circle. Clockwise from three o'clock that
    // is the lower right, so only there does the white overlay show.
    player.wait(0.5f);
    EXPECT_EQ(frames::pixelAt(middle + Vec2(20, -20)), Rgba(kWhite));
    EXPECT_EQ(frames::pixelAt(middle + Vec2(-20, -20)), Rgba(kBlack));
    EXPECT_EQ(frames::pixelAt(middle + Vec2(20, 20)), Rgba(kBlack));
    player.tap(middle);
    EXPECT_EQ(clicks, 0);

    player.wait(1.5f);
    player.tap(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(frames::pixelAt(middle + Vec2(20, -20)), Rgba(kBlack));
}

TEST_F(Buttons, AGroupMakesRoomForTheSelectedButtonAndReportsEveryClick)
{
    ButtonGroup* group = scene->add(ButtonGroup::create(10, ButtonGroup::kHorizontal), middle);
    for (int i = 0; i < 3; ++i)
        group->addButton(SelectButton::create(sheet({100, 40}), sheet({120, 40})));
    std::vector<int> reported;
    group->m_SelectCallback = [&](int number) { reported.push_back(number); };
    const auto buttons = group->getButtonList();

    // The index counts from 0 and this call is not reported, whereas the callback counts from 1
    // and also hears the tap on a button already selected.
    group->setSelectIndex(0, true);
    player.tap(buttons[1]);
    player.tap(buttons[1]);

    EXPECT_THAT(reported, ElementsAre(2, 2));
    EXPECT_FALSE(buttons[0]->isSelected());
    // Centres lie half of each width and the gap of 10 apart. With the second button grown to 120
    // that is 50 + 10 + 60 = 120, and the same again to 240.
    EXPECT_THAT((std::vector{buttons[0]->position().x, buttons[1]->position().x, buttons[2]->position().x}),
                ElementsAre(0, 120, 240));
}

TEST_F(Buttons, ASwitchAndACheckBoxFlipAtEachTap)
{
    SpriteAnimation* frames = kit::strip("images/popup/common/btn_bgm.png", {101, 78});
    const Node* toggle = scene->add(SpriteToggleButton::create(frames, true), middle);
    // The strip's pictures are 101 wide, so x is 101 for the second one, shown while on, and 0 for
    // the first.
    EXPECT_EQ(frames->textureRect().x, 101);
    player.tap(toggle);
    EXPECT_EQ(frames->textureRect().x, 0);

    CustomCheckBox* box = scene->add(CustomCheckBox::create(sheet({40, 40}), Node::create()), {100, 100});
    std::vector<bool> reported;
    box->m_CheckCallback = [&](bool checked) { reported.push_back(checked); };
    player.tap(box);
    player.tap(box);
    // The box starts out checked, so the first tap reports false.
    EXPECT_THAT(reported, ElementsAre(false, true));
}

} // namespace
