#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

class SpriteButton;
class TextBox;

// The episode's number between the buttons that turn to the previous and the next one.
class PagerPanel : public Node {
public:
    static PagerPanel* create() { return make<PagerPanel>(); }
    bool init();

private:
    void onLeftBtnHandler() { turn(-1); }
    void onRightBtnHandler() { turn(1); }
    void turn(int pages);
    void onUpdateBtnState();

    SpriteButton* m_PrevButton = nullptr;
    SpriteButton* m_NextButton = nullptr;
    TextBox* m_EpisodeLabel = nullptr;
};

} // namespace velmora
