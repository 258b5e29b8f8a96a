#include "engine/scene/StillLayer.h"

#include "engine/app/View.h"
#include "engine/scene/RenderTarget.h"

namespace engine {

void StillLayer::drawTree(Renderer& renderer, const Paint& paint)
{
    if (paint.transform != Transform{} || paint.tint != Rgba(kWhite)) {
        Node::drawTree(renderer, paint);
        return;
    }

    // One texel to each pixel of the screen, so that the picture shows just what drawing the children there would.
    const Size pixels = view().viewport().size();
    const Size area = view().designSize();
    if (!m_Picture || m_Picture->size() != pixels || m_Area != area) {
        RenderTarget* target = RenderTarget::create(pixels);
        if (!target) {
            Node::drawTree(renderer, paint);
            return;
        }
        // A texture that was drawn into samples far slower than one that was uploaded, so the pixels go round.
        Image image;
        target->record(area, kBlack, [&] {
            Node::drawTree(renderer, paint);
            image = renderer.readImage({{0, 0}, pixels});
        });
        m_Picture = allocate<Texture>(image);
        m_Area = area;
    }
    renderer.drawTexture(paint, *m_Picture, {{0, 0}, pixels}, {{0, 0}, area});
}

} // namespace engine
