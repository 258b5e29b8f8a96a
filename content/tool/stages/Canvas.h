#pragma once

#include "content/tool/stages/Scene.h"

namespace content {

enum class Side { Left, Right };

// How plainly the eye sees a change of each channel: keenest on green and dullest on blue.
constexpr glm::vec3 kEyeSensitivity = {0.55f, 0.72f, 0.42f};
// The share of each channel in a colour's lightness.
constexpr glm::vec3 kLuma = {0.299f, 0.587f, 0.114f};

// Paints a part of a scene: every pixel for the real picture, or one in every few as a cheap sketch to judge it by.
class Canvas {
public:
    Canvas(const Backdrop& backdrop, const Rect& area, int stride = 1);

    // All that painting the prop may touch, its shadows included.
    static Rect reachOf(const Prop& prop);
    // All that painting either side of the difference may touch: outside it, the two sides agree.
    static Rect reachOf(const Difference& difference);

    void paint(const Prop& prop);
    void paint(const Tint& tint);
    void paint(const Difference& difference, Side side);
    // The whole picture of one side, as far as the canvas reaches: the differences first, then the props about them.
    void paint(const Scene& scene, Side side);

    // A rough selection of the piece of the photo within the ellipse that fills `bounds`, for `Mask::outlined`.
    // The canvas must hold every pixel.
    Mask selection(const Piece& piece, const Rect& bounds) const;

    // How many picture pixels plainly differ from those of another canvas of the same area.
    int visibleChange(const Canvas& other) const;
    // How far inside `bounds` the outermost of those pixels lies: 0 on its edge.
    int depthOfChange(const Canvas& other, const Rect& bounds) const;
    // How many picture pixels have a colour that is rare in `background`. On a busy photo a thing can change every
    // pixel and still be camouflaged.
    int standingOutFrom(const Canvas& background) const;

    Image image() const;

private:
    // Calls `shade` with the position and the colour of each of the canvas's points within `area`.
    void forEachPoint(const Rect& area, const auto& shade);

    Rect m_Area;
    int m_Stride;
    int m_Columns;
    int m_Rows;
    std::vector<glm::vec3> m_Colours;
};

} // namespace content
