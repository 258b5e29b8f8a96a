#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

class SpriteButton;
class TextBox;

// Where a user panel stands.
enum GameState : int { GAME_STATE_MAP = 0 };

// The gem counter, which is also the way into the shop.
class UserPanel : public Node {
public:
    static UserPanel* create(GameState state) { return make<UserPanel>(state); }
    bool initWithParams(GameState state);

protected:
    void onEnter() override;

private:
    Node* createCoinPanel();
    void onShopGoldHandler();
    void onUpdateUserInfo();

    TextBox* m_CoinLabel = nullptr;
    SpriteButton* m_CoinButton = nullptr;
    int m_Coin = 0; // as last shown
    GameState m_State = GAME_STATE_MAP;
};

} // namespace velmora
