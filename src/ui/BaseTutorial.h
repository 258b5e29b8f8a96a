#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

enum ArrowType : int { ARROW_NONE, ARROW_PLAIN, ARROW_UP, ARROW_LEFT, ARROW_RIGHT, ARROW_DOWN };
enum HoleType : int { HOLE_PIN = 1, HOLE_PIN_MIRRORED, HOLE_BOX };
enum TutorialCharacter : int { CHARACTER_NORMAL = 1, CHARACTER_SURPRISED, CHARACTER_HAPPY };
enum TutorialButton : int { BUTTON_NONE, BUTTON_OKAY, BUTTON_GO };

// The tutorial's overlay: a dark mask with holes, message boxes and arrows, and the rule for which touches get by.
class BaseTutorial : public Node {
public:
    // A rectangle of the screen, by its centre. A pin's hole has no size, and is measured from the screen's centre.
    struct Box {
        Vec2 center;
        Size size;
    };

    static BaseTutorial* create() { return make<BaseTutorial>(); }
    bool init();

    // Clears the overlay for a new step, and lets every touch by until the step has its mask.
    virtual void onTutorialUpdate();

    // With pass-through, a touch in a hole advances the tutorial and reaches the game as well.
    void addBackGround(const std::vector<Box>& holes, int holeType, bool passThrough);
    void addMessageBox(const Box& box, const std::string& textCode, int character, int button);
    void addMessageArrow(const Box& box, const std::string& textCode, ArrowType arrow);
    // A bobbing arrow that points at (x, y); style 2 is the small one.
    void addArrow(ArrowType type, int style, int x, int y);

    // Advances the tutorial.
    std::function<void()> m_Callback;

protected:
    void onEnter() override;

    bool m_ByButton = false; // the last advance came from a message box's button

private:
    void addLayers();
    bool onToucheBeganHandler(const Touch& touch);
    void onButtonHandler();
    void advance(bool byButton);

    Node* m_MaskLayer = nullptr;
    Node* m_ArrowLayer = nullptr;
    Node* m_MessageLayer = nullptr;
    bool m_TouchEnabled = false;
    bool m_PassThrough = true;
};

} // namespace velmora
