#pragma once

#include "content/tool/Image.h"

#include <glm/vec2.hpp>

#include <vector>

namespace content {

// How much of each pixel of an area a recolouring takes, from 0 (none) to 1 (all), in picture pixels.
class Mask {
public:
    // Weights of a rough selection: what surely belongs to the piece, and what may if it touches that.
    static constexpr float kSure = 1;
    static constexpr float kLikely = 0.5f;
    // The room that `outlined` needs round a selection for its soft edge.
    static constexpr int kEdgeRoom = 4;

    Mask() = default;
    explicit Mask(const Rect& area);

    const Rect& area() const { return m_Area; }
    // The pixel of the picture at (x, y), which must lie in the area.
    float& at(int x, int y) { return m_Weights[(y - m_Area.y) * m_Area.width + x - m_Area.x]; }
    float at(int x, int y) const { return m_Weights[(y - m_Area.y) * m_Area.width + x - m_Area.x]; }
    // The weight of the pixel under a point; 0 outside the area.
    float weightAt(glm::vec2 point) const;
    // How many pixels the recolouring takes in all.
    float total() const;
    // The smallest rectangle that holds every pixel with a weight; empty when there is none.
    Rect bounds() const;

    // Turns a rough selection into one piece: the largest part that is sure, with what is likely and touches it, its
    // holes filled, its outline smoothed and a soft edge just outside the outline, which hides the old colour of
    // pixels that the outline cuts.
    Mask outlined() const;

private:
    int index(int x, int y) const { return y * m_Area.width + x; }
    bool within(int x, int y) const { return x >= 0 && y >= 0 && x < m_Area.width && y < m_Area.height; }

    // Each of these works on the weights as they are, in the area's own pixels.
    void keepConnected(const std::vector<int>& seeds);
    void fillHoles();
    void spread(int radius, bool grow);
    void blur(int radius);

    Rect m_Area;
    std::vector<float> m_Weights;
};

} // namespace content
