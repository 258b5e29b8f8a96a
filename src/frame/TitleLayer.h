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

        addBackground("images/login/bg.jpg", GameConfig::getInstance()->m_FillScale960);
        add(kit::picture("images/login/logo.png"), GameConfig::center() + Vec2(0, 50));
        return true;
    }
};

} // namespace velmora
