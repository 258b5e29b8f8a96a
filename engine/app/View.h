#pragma once

#include "engine/core/Geometry.h"

#include <string>

struct SDL_Window;

namespace engine {

// The bits that each pixel of the screen should have.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
    int samples = 0;
};

// The window with its GLES context, and the design area that is fitted into it whole.
class View {
public:
    // Both before `open`.
    void requestFormat(const SurfaceFormat& format) { m_Format = format; }
    void requestFrameSize(Size pixels) { m_FrameSize = pixels; }

    // False, and one line in the log, when there is no display or no GLES 2.0.
    bool open(const std::string& title);
    bool isOpen() const { return m_Context; }
    void close();

    // In pixels.
    Size frameSize() const { return m_FrameSize; }
    // Asks the window for its size again.
    void refreshFrameSize();

    // The frame's size until one is set.
    Size designSize() const { return m_DesignSize.width > 0 ? m_DesignSize : m_FrameSize; }
    void setDesignSize(Size size) { m_DesignSize = size; }

    // The pixels that show the design area; the rest of the frame stays black.
    Rect viewport() const;
    // Pixels to the design unit.
    float density() const;
    // From the window's own coordinates, which run down from its top left.
    Vec2 toDesign(Vec2 windowPoint) const;

    // The part of the design area that no notch or rounded corner hides.
    Rect safeArea() const;
    // In design units, on both sides and at both top and bottom.
    void setSafeInsets(Vec2 insets) { m_SafeInsets = insets; }

    void present();

private:
    SurfaceFormat m_Format;
    Size m_FrameSize{1136, 640};
    Size m_DesignSize;
    Vec2 m_SafeInsets{0, 0};
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

View& view();

} // namespace engine
