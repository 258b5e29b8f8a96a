#pragma once

#include "engine/app/Application.h"
#include "engine/gfx/Image.h"

#include <optional>

union SDL_Event;

namespace engine {

// Turns the window's events and the clock into frames.
class MainLoop {
public:
    // Takes the application's surface format; comes before the view is opened.
    void attach(Application& application);

    // Plays frames until `end` or the window's close button, sleeping between them and while minimised.
    void run();

    // The two halves of a frame, for whoever drives the loop in place of `run`.
    void update();
    void draw();
    // Draws, and reads the whole frame back.
    Image screenshot();

    void enterBackground();
    void enterForeground();

    float frameInterval() const { return m_FrameInterval; }
    void setFrameInterval(float seconds) { m_FrameInterval = seconds; }

    // A paused loop moves nothing, and the time that passes meanwhile is not counted.
    void pause() { m_Paused = true; }
    void resume();
    bool isPaused() const { return m_Paused; }

    void end() { m_Ended = true; }
    bool hasEnded() const { return m_Ended; }

    // Lets the scene go, stops transfers and sound, saves the settings and closes the view.
    void shutDown();

private:
    void handle(const SDL_Event& event);

    Application* m_Application = nullptr;
    float m_FrameInterval = 1.f / 60;
    std::optional<double> m_LastFrameTime;
    bool m_InBackground = false;
    bool m_Paused = false;
    bool m_Ended = false;
};

MainLoop& mainLoop();

} // namespace engine
