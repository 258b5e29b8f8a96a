#pragma once

#include "content/tool/stages/Scene.h"

namespace content {

enum class Side { Left, Right };

// Paints a part of a scene: every pixel for the real picture, or one in every few as a cheap sketch to judge it by.
class Canvas {
public:
    Canvas(const Backdrop& backdrop, const Rect& area, int stride = 1);

    // All that painting the prop may touch, its shadows included.
    static Rect reachOf(const Prop& prop);
    // How unlike two colours are as materials: light and shade count for less than hue.
    static float materialDistance(glm::vec3 first, glm::vec3 second);

    void paint(const Prop& prop);
    void paint(const Tint& tint);
    void paint(const Difference& difference, Side side);

    // How many picture pixels plainly differ from those of another canvas of the same area.
    int visibleChange(const Canvas& other) const;

    glm::vec3 at(int column, int row) const { return m_Colours[row * m_Columns + column]; }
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
