#pragma once

#include "content/tool/stages/Scene.h"

#include <glm/vec3.hpp>

#include <vector>

namespace content {

// A step's picture in a few large cells, as it looks at a glance: to tell whether two steps of a stage look alike.
class Glance {
public:
    explicit Glance(const Scene& scene);

    // The mean difference of their cells' colours, weighted as the eye sees: 0 for one picture.
    float distanceTo(const Glance& other) const;

private:
    std::vector<glm::vec3> m_Cells;
};

} // namespace content
