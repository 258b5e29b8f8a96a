#pragma once

#include "ui/BasePopup.h"

namespace velmora {

// The choice of ways to sign in; it closes when the login service reports, whatever the result.
class LoginPopup : public BasePopup {
public:
    static LoginPopup* create() { return make<LoginPopup>(); }
    bool init();

    void onFacebookSignIn();
    // No host offers this way, so it has no button.
    void onAppleSignIn();

protected:
    void onEnter() override;

private:
    void loginUpdate() { onClose(); }
};

} // namespace velmora
