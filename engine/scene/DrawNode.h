#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node that keeps the shapes drawn into it.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    // The whole outline must be in sight of the first point, as that of a sector is from its centre.
    void fillPolygon(std::vector<Vec2> points, Rgba color) { m_Polygons.push_back({std::move(points), color}); }

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    struct Polygon {
        std::vector<Vec2> points;
        Rgba color;
    };

    std::vector<Polygon> m_Polygons;
};

} // namespace engine
