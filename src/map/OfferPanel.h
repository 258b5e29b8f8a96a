#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

class BasePopup;
class TextBox;

// The button of the live offer; it goes when the offer's time is up.
class OfferPanel : public Node {
public:
    static OfferPanel* create() { return make<OfferPanel>(); }

    static bool isOfferLive();
    // The popup of the player's offer; null for a type that has none.
    static BasePopup* createOfferPopup();

protected:
    void onEnter() override;

private:
    Node* createFace();
    Node* getCreateFirstOffer();
    static Node* getCreateBlackFriday();
    static Node* getCreateXmas();
    static Node* getCreateValentine();
    void update(float dt);
    void onOfferHander();

    Node* m_Holder = nullptr;
    float m_Elapsed = 0;                 // since the countdown was last set
    TextBox* m_CountdownLabel = nullptr; // only the first offer has one
};

} // namespace velmora
