#pragma once

#include "engine/app/Application.h"
#include "util/Engine.h"

namespace velmora {

// Starts the game's services, and answers the app's moves to the background and back.
class GameApplication : public Application {
public:
    SurfaceFormat surfaceFormat() const override;
    std::vector<std::string> firstPictures() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    // Widens or heightens the design area from its base size to the shape of the screen.
    virtual void resizeFrame();
};

} // namespace velmora
