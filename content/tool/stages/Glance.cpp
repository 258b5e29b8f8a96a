/*
 * Reduces a scene's left side to a grid of 10 by 10 mean colours and compares two such grids cell
 * by cell. The picture is painted at a coarse stride, as averages need no detail.
 */
#include "content/tool/stages/Glance.h"

#include "content/tool/stages/Canvas.h"

#include <glm/geometric.hpp>

namespace content {
namespace {

constexpr int kStride = 10;
constexpr int kCellsAcross = 10;

} // namespace

Glance::Glance(const Scene& scene) : m_Cells(kCellsAcross * kCellsAcross)
{
    Canvas canvas(scene.backdrop, kPictureArea, kStride);
    canvas.paint(scene, Side::Left);
    const Image points = canvas.image();
    const int pointsPerCell = points.width() / kCellsAcross;
    for (int y = 0; y < kCellsAcross * pointsPerCell; ++y) {
        for (int x = 0; x < kCellsAcross * pointsPerCell; ++x) {
            const Pixel point = points.at(x, y);
            // With 6 points to a cell's side, point (13, 7) falls in column 2 of row 1, cell 12.
            // Dividing by the cell's 36 points makes the sum a mean from 0 to 1.
            m_Cells[y / pointsPerCell * kCellsAcross + x / pointsPerCell] +=
                glm::vec3(point.r, point.g, point.b) / (255.f * pointsPerCell * pointsPerCell);
        }
    }
}

float Glance::distanceTo(const Glance& other) const
{
    float sum = 0;
    for (std::size_t i = 0; i < m_Cells.size(); ++i)
        sum += glm::length((m_Cells[i] - other.m_Cells[i]) * kEyeSensitivity);
    return sum / static_cast<float>(m_Cells.size());
}

} // namespace content
