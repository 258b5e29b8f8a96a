#pragma once

#include "ui/BasePopup.h"

namespace velmora {

// The settings: sound, the social login, the language, and the ways to reach the game's makers.
class SettingPopup : public BasePopup {
public:
    static SettingPopup* create() { return make<SettingPopup>(); }
    bool init();

private:
    void onLoginUpdate();

    static void onFacebookHandler();
    static void onFanpageHandler();
    static void onInviteHandler();
    static void onChangeLanguage();
    static void onRateUsHandler();
    static void onSupportHandler();
};

} // namespace velmora
