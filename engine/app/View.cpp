/*
 * Owns the SDL window and its OpenGL ES context, and converts between three kinds of coordinates.
 * Window points run down from the top left and may be coarser than pixels; frame pixels and design
 * units run up from the bottom left. The design area is scaled by one factor and centred in the
 * frame. That mapping is worked out from the stored frame size on each call, so the size must be
 * refreshed whenever the window changes.
 */
#include "engine/app/View.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// With no display SDL falls back on a driver that shows nothing, which only counts when it was asked for.
bool hasDisplay()
{
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

} // namespace

bool View::open(const std::string& title)
{
    if (!hasDisplay()) {
        logWarning("cannot open a window: there is no display");
        return false;
    }

    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, m_Format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, m_Format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, m_Format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, m_Format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, m_Format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, m_Format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, m_Format.samples);
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(m_FrameSize.width), static_cast<int>(m_FrameSize.height),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context) {
        logWarning("cannot open a window with OpenGL ES 2.0: {}", SDL_GetError());
        // Logged first, since closing can replace SDL's error text; `close` copes with a missing
        // window or context.
        close();
        return false;
    }

    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    // On a high-density screen the drawable can be larger than the size asked for.
    refreshFrameSize();
    return true;
}

void View::close()
{
    if (m_Context)
        SDL_GL_DeleteContext(std::exchange(m_Context, nullptr));
    if (m_Window)
        SDL_DestroyWindow(std::exchange(m_Window, nullptr));
    SDL_Quit();
}

void View::refreshFrameSize()
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    // At least one pixel each way, so that the scale never becomes 0 and toDesign can divide by
    // it.
    m_FrameSize = {std::max(width, 1), std::max(height, 1)};
}

float View::density() const
{
    // The smaller ratio lets both sides fit: a design of 1136 x 640 in 1920 x 1080 gives
    // min(1.690, 1.6875) = 1.6875.
    return std::min(m_FrameSize.width / designSize().width, m_FrameSize.height / designSize().height);
}

Rect View::viewport() const
{
    // In that example the width is 1136 * 1.6875 = 1917, and the left edge is floor(3 / 2) = 1.
    const float width = std::max(1.f, std::round(designSize().width * density()));
    const float height = std::max(1.f, std::round(designSize().height * density()));
    return {std::floor((m_FrameSize.width - width) / 2), std::floor((m_FrameSize.height - height) / 2), width, height};
}

Vec2 View::toDesign(Vec2 windowPoint) const
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_Window, &width, &height);
    // Turns y over, then scales to pixels: in a window of 960 x 540 over a frame of 1920 x 1080,
    // (480, 135) becomes (480, 405) and then (960, 810). Points in the black borders end up
    // outside the design area.
    const Vec2 pixel = Vec2(windowPoint.x, height - windowPoint.y) * m_FrameSize.extent() / Vec2(width, height);
    return (pixel - viewport().origin()) / density();
}

Rect View::safeArea() const
{
    // Twice, because each inset is taken off at both ends.
    const Vec2 extent = designSize().extent() - 2.f * m_SafeInsets;
    return {m_SafeInsets, {extent.x, extent.y}};
}

void View::present()
{
    SDL_GL_SwapWindow(m_Window);
}

View& view()
{
    return *immortal<View>();
}

} // namespace engine
