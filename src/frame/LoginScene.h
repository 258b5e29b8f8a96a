#pragma once

#include "frame/TitleLayer.h"

namespace velmora {

// The scene with the social login and the play button, from which the connection starts.
class LoginScene : public TitleLayer {
public:
    static Scene* createScene() { return sceneOf(create()); }
    static LoginScene* create() { return make<LoginScene>(); }

    // Logs out, or offers the ways to sign in.
    void onShowLoginPopup();

protected:
    void onEnterFinished() override;

private:
    void loginUpdate();
    void loginButtonCallback();
    void playButtonCallback();
    void onUpdate(float dt);

    SpriteButton* m_LoginButton = nullptr;
};

} // namespace velmora
