#pragma once

#include "engine/scene/SceneSwitcher.h"
#include "frame/GameManager.h"
#include "support/Frames.h"

#include <string>
#include <vector>

// Drives the game as a person does: by looking at the screen and tapping it. A step that cannot be done fails the test.
class Player {
public:
    // Starting.

    // Starts the application, on the splash scene.
    void launch();
    // Launches, and waits for the login scene.
    void openGame();
    // Opens the game if need be, presses Play and waits for what comes of it.
    void pressPlay();

    // Time.

    void wait(float seconds) { frames::play(seconds); }
    void waitUntil(const std::function<bool()>& condition, float seconds = 30);
    template <class T>
    T* waitFor(float seconds = 30)
    {
        waitUntil([this] { return find<T>(); }, seconds);
        return find<T>();
    }
    // Waits until no request, progress popup, scene switch or popup movement is under way. A queue that stands behind
    // a lost-connection popup counts as at rest.
    void settle();
    bool isSettled() const;

    // Looking. Only what is visible counts; where there are several, the one in front comes first.

    template <class T>
    std::vector<T*> findAll() const
    {
        std::vector<T*> found;
        for (engine::Node* node : visibleNodes())
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        return found;
    }
    template <class T>
    T* find() const
    {
        const std::vector<T*> all = findAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    // A text is given by its code, or as it reads.
    engine::Node* findText(const std::string& text) const;
    engine::Node* findPicture(const std::string& file) const;
    bool sees(const std::string& text) const { return findText(text); }
    bool seesPicture(const std::string& file) const { return findPicture(file); }
    velmora::SceneType scene() const { return velmora::GameManager::getInstance()->getCurrentSceneType(); }
    void screenshot(const std::string& name) { frames::screenshot(name); }

    // Doing. `touch` takes one frame; the others go on to wait until things have settled.

    void touch(engine::Vec2 location);
    void tap(engine::Vec2 location);
    void tap(const engine::Node* node) { tap(middleOf(node)); }
    // These two first wait for it to show.
    void tapText(const std::string& text);
    void tapPicture(const std::string& file);
    void tapClose() { tapPicture("images/common/btn/btn_x.png"); }
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3f);
    void pressBack();
    // To the background, and back after that long.
    void leaveApp(float seconds);

    // In a stage. Each of these first waits for play, and goes through the tutorial when it comes.

    enum class Side { Left, Right };
    bool waitForPlay();
    void findDifference(Side side = Side::Right);
    void findDifferences(int count);
    // All that are left, in quick succession, and on until the result popup stands.
    void findAllDifferences();
    void miss();

    // A point of a picture is measured from its top-left corner, with y negative. These two do not wait.
    static engine::Vec2 nextDifference();
    // A point that no difference left covers.
    static engine::Vec2 missPoint();
    void touchPicture(Side side, engine::Vec2 point);

    // On the episode map.

    // Presses Play and dismisses the news.
    void openMap();
    // Waits for whatever the map opens by itself, tutorials and a stage's start popup included, and gets rid of each
    // in the quickest way, until the map is free. That declines a download and a landmark reward.
    void dismissNews();
    // One move towards that; false once the map is free.
    bool dismissFrontNews();
    void tapStagePin(int stage);
    void tapLandmarkPin(int landmark);
    // From wherever the player is before a stage: opens and frees the map, taps the pin, takes the download if one is
    // offered, and presses Play. The pin must be on the current page.
    void startStage(int stage);
    void startLandmark(int landmark);

    // Where on the screen a node appears: the middle of a picture or a label, the origin of anything else.
    static engine::Vec2 middleOf(const engine::Node* node);

private:
    static std::vector<engine::Node*> visibleNodes();
    // Which of two visible nodes the eye meets first.
    static bool isInFront(const engine::Node* one, const engine::Node* other);
    void freeMap();
    void confirmStart();
    void dismissTutorial(const engine::Node* tutorial);
    void tapOnceShown(const std::function<engine::Node*()>& look, const std::string& what);
};
