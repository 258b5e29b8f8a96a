#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where its stencil would draw. The stencil lies in this node's space and is never seen.
class ClipNode : public Node {
public:
    // Without a threshold the stencil's quads count whole; with one, only its pixels of a higher alpha.
    static ClipNode* create(Node* stencil, std::optional<float> alphaThreshold = std::nullopt)
    {
        return make<ClipNode>(stencil, alphaThreshold);
    }
    bool init(Node* stencil, std::optional<float> alphaThreshold);

    Node* stencil() const { return m_Stencil; }

    // Shows the children only where the stencil does not draw.
    void setInverted(bool inverted) { m_Inverted = inverted; }

protected:
    void drawTree(Renderer& renderer, const Paint& paint) override;

private:
    bool stencilIsABox(const Transform& transform) const;

    Ref<Node> m_Stencil;
    std::optional<float> m_AlphaThreshold;
    bool m_Inverted = false;
};

} // namespace engine
