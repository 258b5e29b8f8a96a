/*
 * Exercises the order in which listeners hear of a touch, and the scrolling view that takes
 * touches too. Listening nodes append to one shared string; a test taps or drags and compares the
 * string with the expected sequence. Reading it also empties it, so a check covers only what
 * happened since the last one. The scrolling tests run frames between moves, so that speed and
 * bouncing have time to act.
 */
#include "engine/scene/ScrollView.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

class Touches : public SceneTest {
protected:
    // A node that accepts every touch, and notes "+" for its beginning, "-" for its end and "x" for its cancelling.
    Node* listener(const std::string& name, bool swallows = false)
    {
        Node* node = Node::create();
        // The comma operator notes the touch first and then yields true, which accepts it.
        node->listenToTouches({.began = [=, this](Touch&) { return m_Heard += "+" + name, true; },
                               .ended = [=, this](Touch&) { m_Heard += "-" + name; },
                               .cancelled = [=, this] { m_Heard += "x" + name; },
                               .swallows = swallows});
        return node;
    }

    std::string heard() { return std::exchange(m_Heard, {}); }

    std::string tap(Vec2 location = {150, 150})
    {
        pressTouch(location);
        releaseTouch(location);
        return heard();
    }

private:
    std::string m_Heard;
};

TEST_F(Touches, ATouchGoesFromFrontToBackUntilItIsSwallowed)
{
    scene->add(listener("a"), 1);
    Node* parent = scene->add(listener("c"));
    parent->add(listener("d"), -1);
    parent->add(listener("b"));
    scene->add(listener("e", true), -1);
    scene->add(listener("hidden"), -2);
    // Declining the touch makes this node's swallowing count for nothing. At order 0, b comes
    // before its parent c, while d at -1 comes after it.
    scene->add(Node::create(), 2)->listenToTouches({.began = [](Touch&) { return false; }, .swallows = true});

    EXPECT_EQ(tap(), "+a+b+c+d+e-a-b-c-d-e");
}

TEST_F(Touches, AStoppedStepIsHiddenFromThoseBehind)
{
    bool stopsAtOnce = true;
    scene->add(listener("a"));
    // The first tap is stopped as it begins, so a hears nothing. The second is stopped as it ends,
    // so a, which has heard the beginning, gets a cancel in place of the end.
    scene->add(Node::create())
        ->listenToTouches({.began = [&](Touch& touch) { return touch.stopped = stopsAtOnce, true; },
                           .ended = [](Touch& touch) { touch.stop(); }});

    EXPECT_EQ(tap(), "");
    stopsAtOnce = false;
    EXPECT_EQ(tap(), "+axa");
}

TEST_F(Touches, WhoeverAcceptedATouchGetsItsEndWhateverOpensInFront)
{
    scene->add(listener("a"));
    pressTouch({1, 1});
    scene->add(listener("popup", true));
    releaseTouch({-50, 900});
    EXPECT_EQ(heard(), "+a-a");
}

TEST_F(Touches, GoingToTheBackgroundCancelsATouch)
{
    scene->add(listener("a"));
    pressTouch({1, 1});
    mainLoop().enterBackground();
    mainLoop().enterForeground();
    releaseTouch({1, 1});
    EXPECT_EQ(heard(), "+axa");
}

class Scrolling : public Touches {
protected:
    Scrolling() { list->container()->add(listener("row")); }

    // Ten frames of moving the finger, which stays down.
    static void drag(Vec2 from, Vec2 distance)
    {
        pressTouch(from);
        for (int i = 1; i <= 10; ++i) {
            moveTouch(from + distance * (static_cast<float>(i) / 10));
            frames::step();
        }
    }

    // The container starts at 100 - 1000 = -900, so adding 900 gives 0 at the start of the list
    // and 900 at its end.
    float scrolled() const { return list->container()->position().y + 900; }

    ScrollView* list =
        scene->add(ScrollView::create({100, 100}, ScrollView::Direction::Vertical, {100, 1000}), {100, 100});
};

TEST_F(Scrolling, RowsTakeTouchesOnlyInsideTheView)
{
    scene->add(listener("behind"), -1);
    EXPECT_EQ(tap({150, 150}), "+row-row");
    EXPECT_EQ(tap({150, 90}), "+behind-behind");
}

TEST_F(Scrolling, ADragThatStartsOnARowScrollsAndCoastsOnlyWhenLetGoInMotion)
{
    drag({150, 110}, {0, 80});
    // Holding the finger still for half a second uses up the speed, so the list stays at 80. The
    // second drag reaches 160 and has to coast on past 250.
    frames::play(0.5f);
    releaseTouch({150, 190});
    frames::play(3);
    EXPECT_NEAR(scrolled(), 80, 0.01f);

    drag({150, 110}, {0, 80});
    releaseTouch({150, 190});
    frames::play(3);
    EXPECT_GT(scrolled(), 250);
    EXPECT_TRUE(list->schedules().isEmpty());
}

TEST_F(Scrolling, TheViewBouncesBackFromBothEnds)
{
    drag({150, 190}, {0, -80});
    EXPECT_LT(scrolled(), -20);
    releaseTouch({150, 110});
    frames::play(3);
    EXPECT_FLOAT_EQ(scrolled(), 0);

    list->scrollToPercent(95, 0);
    drag({150, 110}, {0, 400});
    releaseTouch({150, 510});
    frames::play(3);
    EXPECT_FLOAT_EQ(scrolled(), 900);
}

} // namespace
