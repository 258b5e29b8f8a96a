#pragma once

#include "engine/scene/Sprite.h"
#include "util/Engine.h"

namespace velmora {

// One difference on one picture: its patch, its hint and the ring that marks it found. Placed by its top-left corner.
class ScreenItem : public Node {
public:
    static ScreenItem* create(const std::string& id, bool visible) { return make<ScreenItem>(id, visible); }
    bool initWithParams(const std::string& id, bool visible);

    // The frame of a difference of the current step, or the stand-in for a missing one.
    static Sprite* frameSprite(const std::string& id);

    const std::string& id() const { return m_Id; }

    void onSpotIt();
    void onHint();
    void onHintComplete();

private:
    Vec2 patchCenter() const { return {m_Patch->width() / 2, -m_Patch->height() / 2}; }

    std::string m_Id;
    Sprite* m_Patch = nullptr;
    Node* m_Hint = nullptr; // while one shows
};

} // namespace velmora
