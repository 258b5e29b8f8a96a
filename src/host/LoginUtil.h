#pragma once

#include "data/GameTypes.h"

#include <string>

namespace velmora {

// The social login; every change is announced with "facebook_loginupdate".
class LoginUtil {
public:
    static LoginUtil* getInstance();

    void init();

    void login(int type);
    void logout();
    LoginType getLoginType() const;
    std::string getFBAccessToken() const;
    void userInfo();

    // The older shares, which ShareUtil has replaced.
    void shareStageClear(int stage);
    void sharePuzzleClear(int, int) {}

    void onLoginCallback(bool ok, const std::string& text);
};

} // namespace velmora
