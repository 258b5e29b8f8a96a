#pragma once

#include "engine/app/View.h"

#include <string>
#include <vector>

namespace engine {

// The hooks through which the engine drives a game, all on the main thread.
class Application {
public:
    virtual ~Application() = default;

    // Asked before the view exists.
    virtual SurfaceFormat surfaceFormat() const = 0;
    // Those that the first frames show; they are decoded while the view opens.
    virtual std::vector<std::string> firstPictures() const { return {}; }
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    virtual void onScreenResized(int /*width*/, int /*height*/) {}
};

} // namespace engine

// The native entry, which the game's library defines. The application lives until the process ends.
extern "C" engine::Application* createApplication();
