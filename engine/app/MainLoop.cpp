/*
 * Drives the game frame by frame: it handles waiting events, updates tasks, timers and scenes,
 * draws, presents and sleeps until the next frame is due. The left mouse button becomes a touch in
 * design coordinates, and window events move the loop into and out of the background, where `run`
 * makes no frames. `attach` must come before the view opens, because it passes on the surface
 * format, and `shutDown` comes last, because it closes the view that drawing needs.
 */
#include "engine/app/MainLoop.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Settings.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneSwitcher.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

void drawScene(const Renderer::Drawing& afterwards)
{
    renderer().drawPass({0, view().viewport(), view().designSize()}, kBlack, [&] {
        if (Scene* scene = scenes().running())
            scene->visit(renderer(), {});
        // Runs inside the pass, once the scene is drawn, so that a screenshot reads the finished
        // picture.
        afterwards();
    });
}

// The finger is in the middle of the pixel that the mouse is on.
Vec2 fingerAt(int x, int y)
{
    return view().toDesign(Vec2(x, y) + 0.5f);
}

} // namespace

void MainLoop::attach(Application& application)
{
    m_Application = &application;
    view().requestFormat(application.surfaceFormat());
    textures().prefetch(application.firstPictures());
}

void MainLoop::run()
{
    using namespace std::chrono;

    auto nextFrame = steady_clock::now();
    while (!m_Ended) {
        SDL_Event event;
        // In the background this blocks until an event comes, and is left only on return to the
        // foreground or at the end.
        while (!m_Ended && (m_InBackground ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
            handle(event);
        if (m_Ended)
            break;

        update();
        draw();
        view().present();

        const auto interval = duration_cast<steady_clock::duration>(duration<float>(m_FrameInterval));
        // A late frame moves the schedule to the present: after a stall of 50 ms one frame follows
        // at once, not a burst of three to catch up.
        nextFrame = std::max(nextFrame + interval, steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }

    // As on a phone, the way out leads through the background, where the game saves.
    enterBackground();
}

void MainLoop::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        end();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            pressTouch(fingerAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        moveTouch(fingerAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            releaseTouch(fingerAt(event.button.x, event.button.y));
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            releaseBackKey();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            enterForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Refreshed first, so that an application asking the view for its size gets the new
            // one.
            view().refreshFrameSize();
            if (m_Application)
                m_Application->onScreenResized(event.window.data1, event.window.data2);
            break;
        }
        break;
    }
}

void MainLoop::update()
{
    if (m_Paused || m_InBackground)
        return;

    const double now = gameClock().steadySeconds();
    // The first frame has no predecessor and gets a dt of 0.
    const auto dt = static_cast<float>(now - m_LastFrameTime.value_or(now));
    m_LastFrameTime = now;

    // The time that a scene took to build is not cut from its opening animations.
    const float sceneDt = scenes().isSwitching() ? std::min(dt, m_FrameInterval) : dt;

    scenes().applySwitch();
    runPostedTasks();
    // Global timers get the full dt; only the scene's is capped during a switch, so a frame of 0.5
    // s moves it by 1/60 s at the default interval.
    globalScheduler().advance(dt);
    scenes().advance(sceneDt);
    // Last, so that objects autoreleased by the steps above live until the frame's work is done.
    drainAutoreleased();
}

void MainLoop::draw()
{
    drawScene([] {});
}

Image MainLoop::screenshot()
{
    Image image;
    drawScene([&] { image = renderer().readImage({{0, 0}, view().frameSize()}); });
    return image;
}

void MainLoop::enterBackground()
{
    // Several events can report the same change; only the first one reaches the application.
    if (std::exchange(m_InBackground, true))
        return;

    // The button may be released while the window is away, and that event might never arrive.
    cancelTouch();
    if (m_Application)
        m_Application->onBackground();
}

void MainLoop::enterForeground()
{
    if (!std::exchange(m_InBackground, false))
        return;

    // Otherwise the next dt would hold the whole absence, and a minute away would advance
    // everything by 60 s.
    m_LastFrameTime = gameClock().steadySeconds();
    if (m_Application)
        m_Application->onForeground();
}

void MainLoop::resume()
{
    // A loop that was not paused keeps its last frame time, so a needless call loses no time.
    if (std::exchange(m_Paused, false))
        m_LastFrameTime = gameClock().steadySeconds();
}

void MainLoop::shutDown()
{
    cancelTransfers();
    // The scene and the autoreleased objects go while the GL context still exists; closing the
    // view ends it, and SDL with it.
    scenes().clear();
    drainAutoreleased();
    audio::shutDown();
    settings().flush();
    view().close();
}

MainLoop& mainLoop()
{
    return *immortal<MainLoop>();
}

} // namespace engine
