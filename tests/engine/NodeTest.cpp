/*
 * Drives scene nodes, their actions, schedules and listeners, and the main loop, then checks what
 * came of it. Nodes and handlers add a line to a diary that the fixture owns, and a test compares
 * the lines and their order. Tests move time on themselves, in small even frames or in one long
 * frame. Weak references show when a node is freed: one that was created and never added lives
 * until the next frame step.
 */
#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/net/Http.h"
#include "support/SceneTest.h"

#include <glm/geometric.hpp>

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

using Diary = std::vector<std::string>;

// Writes down its hooks, and does a deed in one of them.
class Witness : public Node {
public:
    bool init(Diary* diary, const char* name)
    {
        m_Diary = diary;
        setName(name);
        return true;
    }

    // Do nothing by default, since note() calls them unchecked and an empty std::function would
    // throw.
    std::function<void()> whenEntered = [] {};
    std::function<void()> whenFinished = [] {};

private:
    void onEnter() override { note(" entered", whenEntered); }
    void onEnterFinished() override { note(" finished", whenFinished); }
    void onExit() override { m_Diary->push_back(name() + " left"); }

    void note(const char* hook, const std::function<void()>& deed)
    {
        m_Diary->push_back(name() + hook);
        deed();
    }

    Diary* m_Diary = nullptr;
};

class Nodes : public SceneTest {
protected:
    // The scenes are emptied while diary still exists: a Witness that leaves writes to it, and the
    // base class is destroyed only after this class's members.
    ~Nodes() override { scenes().clear(); }

    Witness* witness(const char* name) { return make<Witness>(&diary, name); }
    // Takes any arguments, so it fits actions, schedules, listeners and answers alike. It keeps
    // the bare pointer, so line has to outlive it, as a literal does.
    auto noting(const char* line)
    {
        return [this, line](auto...) { diary.emplace_back(line); };
    }

    // One update sees all these seconds at once, where frames::play() spreads them over many.
    static void longFrame(double seconds)
    {
        gameClock().advance(seconds);
        mainLoop().update();
    }

    Diary diary;
};

using Life = Nodes;
using Reentrancy = Nodes;
using Time = Nodes;

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

TEST_F(Nodes, AChildIsPlacedFromItsParentsCornerAndTurnsClockwise)
{
    Node* parent = scene->add(Node::create(), {100, 100});
    parent->setSize({40, 20});
    const Node* child = parent->add(Node::create(), {40, 10});
    EXPECT_THAT(child->toWorld({0, 0}), IsAt(140, 110));

    // The anchor now sits at (100, 100), the corner at (80, 90) and the child at (120, 100), which
    // is (20, 0) from the anchor. Scaling by -2 makes that (-40, 0), and a quarter turn clockwise
    // makes it (0, 40), hence (100, 140).
    parent->setAnchor({0.5f, 0.5f});
    EXPECT_THAT(child->toWorld({0, 0}), IsAt(120, 100));
    parent->setScale({-2, 1});
    EXPECT_THAT(child->toWorld({0, 0}), IsAt(60, 100));
    parent->setRotation(90);
    EXPECT_THAT(child->toWorld({0, 0}), IsAt(100, 140));
    EXPECT_THAT(child->toLocal({100, 140}), IsAt(0, 0));

    Layer* layer = scene->add(Layer::create());
    layer->setAnchor({1, 1});
    EXPECT_EQ(layer->bounds(), Rect(0, 0, 400, 300));
}

TEST_F(Nodes, ANodeHasNoTagUntilGivenOneAndZeroIsOne)
{
    Node* child = scene->add(Node::create());
    EXPECT_FALSE(scene->childByTag(0));
    EXPECT_FALSE(scene->childByTag(Node::kNoTag));
    child->setTag(0);
    EXPECT_EQ(scene->childByTag(0), child);
}

TEST_F(Life, ASwitchWaitsForTheNextFrameAndTheOldSceneLeavesFirst)
{
    const Weak<Node> old = scene->add(witness("old"));
    const Weak<Node> stray = Node::create();
    Scene* next = Scene::create();
    next->add(witness("new"));
    // Drops the hooks that old noted on joining the running scene; new has noted none yet.
    diary.clear();

    scenes().switchTo(next);
    EXPECT_EQ(scenes().running(), scene);
    EXPECT_TRUE(stray.get());
    frames::step();
    EXPECT_THAT(diary, ElementsAre("old left", "new entered", "new finished"));
    EXPECT_FALSE(old.get());
    EXPECT_FALSE(stray.get());
}

TEST_F(Life, EveryNodeGetsEachHookOnceWhereverItIsAdded)
{
    Witness* parent = witness("parent");
    Witness* child = parent->add(witness("child"));
    // The deeds add a node at each moment of an entry: the child enters, the parent enters, the
    // child finishes, the parent finishes. The walk under way must neither skip the newcomer nor
    // visit it twice.
    child->whenEntered = [&] { parent->add(witness("a"), -1); };
    parent->whenEntered = [&] { parent->add(witness("b")); };
    child->whenFinished = [&] { parent->add(witness("c")); };
    parent->whenFinished = [&] { child->add(witness("d")); };
    scene->add(parent);

    for (const std::string name : {"parent", "child", "a", "b", "c", "d"}) {
        Diary own;
        // Without the blank, c would also collect the lines of child.
        std::ranges::copy_if(diary, std::back_inserter(own), [&](auto& line) { return line.starts_with(name + " "); });
        EXPECT_THAT(own, ElementsAre(name + " entered", name + " finished"));
    }
}

TEST_F(Life, ActionsSchedulesAndListenersRunOnlyInTheRunningScene)
{
    const Ref<Node> node = Node::create();
    node->run(forever(call(noting("action"))));
    node->schedules().every("tick", Scheduler::kEveryFrame, noting("schedule"));
    node->listen("news", noting("event"));
    const auto oneFrame = [&] {
        dispatch("news");
        frames::step();
        return std::exchange(diary, {});
    };

    EXPECT_THAT(oneFrame(), IsEmpty());
    scene->add(node.get());
    EXPECT_THAT(oneFrame(), ElementsAre("event", "action", "schedule"));
    node->removeFromParent(false);
    EXPECT_THAT(oneFrame(), IsEmpty());
    scene->add(node.get());
    EXPECT_THAT(oneFrame(), ElementsAre("event", "action", "schedule"));
    scenes().switchTo(Scene::create());
    // Anything noted during the frame of the switch stays in the diary, so the next check covers
    // that frame too.
    frames::step();
    EXPECT_THAT(oneFrame(), IsEmpty());
}

TEST_F(Life, ANodeHearsEventsFromItsOwnEntryHookOn)
{
    Witness* parent = witness("parent");
    parent->listen("news", noting("heard"));
    // Both nodes send the event on entering. The child does so first, when its parent is not
    // listening yet, so only the parent's own dispatch is heard.
    parent->whenEntered = parent->add(witness("child"))->whenEntered = [] { dispatch("news"); };
    scene->add(parent);
    EXPECT_THAT(diary, ElementsAre("child entered", "parent entered", "heard", "child finished", "parent finished"));
}

TEST_F(Life, AnAnswerForANodeThatIsGoneIsDropped)
{
    for (const char* name : {"gone", "alive"})
        sendHttp({.url = "http://127.0.0.1:1/"}, whileAlive(scene->add(Node::create()), noting(name)));
    scene->children().front()->removeFromParent();
    // Frees the removed node before the next frame can deliver its answer.
    drainAutoreleased();
    frames::step();
    EXPECT_THAT(diary, ElementsAre("alive"));
}

TEST_F(Life, TheSettingsAreSavedAtTheEnd)
{
    settings().setInt("coins", 5);
    mainLoop().shutDown();
    EXPECT_EQ(Settings().getInt("coins", 0), 5);
}

TEST_F(Reentrancy, AnyHandlerMayTearDownItsOwnNodeAndStaysAliveUntilItReturns)
{
    using Deed = std::function<void()>;
    // Each entry is one way to get the deed called, and nearly all would call it again: the first
    // makes three calls, two in the sequence and one beside it. The single line expected below
    // shows that the tear-down stops the rest.
    const std::function<void(Node*, Deed)> triggers[] = {
        [](Node* node, Deed deed) { node->run(together(sequence(call(deed), call(deed)), call(deed))); },
        [](Node* node, Deed deed) { node->run(repeat(3, call(deed))); },
        [](Node* node, Deed deed) {
            for (const char* name : {"one", "two"})
                node->schedules().every(name, Scheduler::kEveryFrame, [deed](float) { deed(); });
        },
        [](Node* node, Deed deed) {
            node->listen("news", deed);
            node->listen("news", deed);
            dispatch("news");
        },
        [](Node* node, Deed deed) {
            node->listenToBackKey(deed);
            releaseBackKey();
        },
        [](Node* node, Deed deed) {
            node->listenToTouches(
                {.began = [deed](Touch&) { return deed(), true; }, .ended = [deed](Touch&) { deed(); }});
            pressTouch({1, 1});
            releaseTouch({1, 1});
        },
    };
    for (const auto& trigger : triggers) {
        // The deed removes this grandchild along with its parent. The step empties the pool of new
        // nodes, so that only the tree still owns it.
        const Weak<Node> node = scene->add(Node::create())->add(Node::create());
        frames::step();
        // The captures are read last, after the handler has removed its own listeners and node.
        // Had the handler been destroyed during the call, line would be freed heap memory by then.
        trigger(node.get(), [this, node, line = std::string("long enough to live on the heap")] {
            node.get()->stopListening();
            scene->removeChildren();
            dispatch("news");
            EXPECT_TRUE(node.get());
            diary.push_back(line);
        });
        frames::play(0.1f);
        EXPECT_EQ(std::exchange(diary, {}).size(), 1u) << &trigger - triggers;
        EXPECT_FALSE(node.get());
    }
}

TEST_F(Reentrancy, ANodeThatLeavesWithoutCleanUpKeepsItsOtherSchedulesForLater)
{
    const Ref<Node> node = scene->add(Node::create());
    // Both are due in the same frame. The first takes the node out, so the second must not run
    // then, yet must not be lost either.
    node->schedules().after("leave", 0, [&](float) { node->removeFromParent(false); });
    node->schedules().after("later", 0, noting("later"));
    frames::step();
    EXPECT_THAT(diary, IsEmpty());

    scene->add(node.get());
    frames::step();
    EXPECT_THAT(diary, ElementsAre("later"));
}

TEST_F(Reentrancy, AListenerAddedDuringAnEventHearsOnlyTheNext)
{
    // The listener removes itself, so the second dispatch does not add the other two again.
    scene->listen("news", [&] {
        scene->stopListening();
        scene->add(Node::create())->listen("news", noting("node"));
        listenGlobally("news", noting("global"));
    });
    dispatch("news");
    EXPECT_THAT(diary, IsEmpty());
    dispatch("news");
    EXPECT_THAT(diary, ElementsAre("node", "global"));
}

TEST_F(Reentrancy, AnEntryHookMayRemoveItsParentOrSwitchScenes)
{
    Witness* parent = witness("parent");
    // The child enters before its parent and pulls the parent out halfway. Having entered, it must
    // leave, but it never finishes; parent and second have not entered and get no hook at all.
    parent->add(witness("first"))->whenEntered = [&] {
        parent->removeFromParent();
        scenes().switchTo(Scene::create());
    };
    parent->add(witness("second"));
    Scene* next = Scene::create();
    next->add(parent);
    const Weak<Scene> passing = next;

    scenes().switchTo(next);
    frames::play(0.1f);
    EXPECT_THAT(diary, ElementsAre("first entered", "first left"));
    EXPECT_FALSE(passing.get());
}

TEST_F(Time, ARepeatingScheduleLosesNoTimeAndSchedulingItAgainReplacesIt)
{
    std::vector<float> ticks;
    scene->schedules().every("tick", 0.1f, noting("replaced"));
    scene->schedules().every("tick", 0.5f, [&](float dt) { ticks.push_back(dt); });
    const std::int64_t start = gameClock().epochMilliseconds();

    frames::play(1);
    // The last tick was at 1 s, so at 3.25 s a single tick reports all 2.25 s. The beat keeps to
    // multiples of 0.5 s: the next tick comes at 3.5 s, only 0.25 s later.
    longFrame(2.25);
    frames::play(0.25f);
    EXPECT_THAT(ticks, testing::Pointwise(FloatNear(1e-3f), {0.5f, 0.5f, 2.25f, 0.25f}));
    EXPECT_EQ(gameClock().epochMilliseconds() - start, 3500);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Time, TimeInTheBackgroundOrPausedMovesNothing)
{
    Node* node = scene->add(Node::create());
    node->run(moveTo(1, {60, 0}));
    mainLoop().enterBackground();
    longFrame(100);
    mainLoop().enterForeground();
    mainLoop().pause();
    longFrame(100);
    mainLoop().resume();
    frames::step();
    // At 60 units per second, 1 is a single frame of 1/60 s: none of the 200 s counted.
    EXPECT_THAT(node->position(), IsAt(1, 0));
}

TEST_F(Time, TheTimeThatASceneTookToBuildIsNotCutFromItsOpeningAnimation)
{
    float worldTime = 0;
    globalScheduler().after("world", 0, [&](float dt) { worldTime = dt; });
    Scene* next = Scene::create();
    Node* node = next->add(Node::create());
    node->run(moveTo(1, {60, 0}));
    scenes().switchTo(next);

    // The global scheduler gets the half second in full, but the new scene opens with an ordinary
    // frame, so its node is at 1 and not at 30.
    longFrame(0.5);
    EXPECT_THAT(node->position(), IsAt(1, 0));
    EXPECT_FLOAT_EQ(worldTime, 0.5f);
}

TEST_F(Time, ALongFrameCarriesOverIntoTheStepsThatFollow)
{
    Node* node = scene->add(Node::create());
    node->run(
        sequence(wait(0.5f), together(scaleTo(0.5f, 3), fadeOut(1)), repeat(2, moveBy(1, {10, 0})), removeSelf()));

    // The wait takes 0.5 s and the pair 1 s, its longer half. That leaves 1.5 s for the moves: a
    // whole 10 and half of the next, 15. Another 0.5 s ends the second move and removes the node.
    longFrame(3);
    EXPECT_EQ(node->scale(), Vec2(3));
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_THAT(node->position(), IsAt(15, 0));
    frames::play(0.5f);
    EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(Time, EveryEasingEndsExactlyOnItsTarget)
{
    // Relies on BounceOut being the last easing; one listed after it would not be covered.
    for (int ease = 0; ease <= static_cast<int>(Ease::BounceOut); ++ease) {
        Node* node = scene->add(Node::create(), {0.1f, 7});
        node->run(moveTo(0.2f, {33.3f, -5}, static_cast<Ease>(ease)));
        frames::play(0.2f);
        // Compared exactly, although a start plus a difference may round to a neighbour of the
        // target.
        EXPECT_EQ(node->position(), Vec2(33.3f, -5)) << ease;
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(Time, ShakesThatOverlapLeaveTheNodeWhereItWas)
{
    Node* node = scene->add(Node::create(), {50, 50});
    const Action shake = sequence(together(moveBy(0.2f, {10, 0}), rotateBy(0.2f, 30)),
                                  together(moveBy(0.2f, {-10, 0}), rotateBy(0.2f, -30)));
    node->run(shake);
    frames::play(0.15f);
    // The first run is still under way. Each run adds up to zero, so both together do too, whereas
    // returning to a remembered start would leave the node displaced.
    node->run(shake);
    frames::play(1);
    EXPECT_THAT(node->position(), IsAt(50, 50));
    EXPECT_NEAR(node->rotation(), 0, 0.01f);
}

} // namespace
