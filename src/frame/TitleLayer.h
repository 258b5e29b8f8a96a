#pragma once

#include "data/GameConfig.h"
#include "frame/BaseLayer.h"
#include "ui/Kit.h"

namespace velmora {

// The picture and the logo that the splash and the login scene share.
class TitleLayer : public BaseLayer {
public:
    bool init()
    {
        if (!BaseLayer::init())
            return false;

        addBackground(kBackground, GameConfig::getInstance()->m_FillScale960);
        add(kit::picture(kLogo), GameConfig::center() + Vec2(0, 50));
        return true;
    }

    // What the first frames show, the splash's spinner too.
    static std::vector<std::string> pictures() { return {kBackground, kLogo, kSpinner}; }

    static constexpr const char* kBackground = "images/login/bg.jpg";
    static constexpr const char* kLogo = "images/login/logo.png";
    static constexpr const char* kSpinner = "images/login/loading.png";
};

} // namespace velmora
