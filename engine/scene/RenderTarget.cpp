/*
 * Renders into the sprite's own texture through a frame buffer with a depth and stencil buffer
 * attached. init() builds these once, and both forms of record() end in one renderer pass over the
 * whole texture.
 */
#include "engine/scene/RenderTarget.h"

#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace engine {

bool RenderTarget::init(Size size, float density)
{
    if (Rect({0, 0}, size).isEmpty())
        return false;
    setTexture(allocate<Texture>(size, density));

    glGenRenderbuffers(1, &m_DepthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_DepthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, texture()->pixelWidth(), texture()->pixelHeight());

    GLint bound = 0;
    // Remembers the frame buffer in use, which is bound again below so that creating a target does
    // not redirect other drawing.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &m_FrameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture()->handle(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_DepthStencil);
    // The same packed buffer serves both attachment points, as OpenGL ES 2 has no combined one.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_DepthStencil);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    return complete;
}

RenderTarget::~RenderTarget()
{
    // OpenGL ignores the name 0, so this also suits a target whose init() returned early.
    glDeleteFramebuffers(1, &m_FrameBuffer);
    glDeleteRenderbuffers(1, &m_DepthStencil);
}

void RenderTarget::record(std::initializer_list<Node*> nodes)
{
    record(texture()->size(), {}, [&] {
        for (Node* node : nodes)
            node->visit(renderer(), {});
    });
}

void RenderTarget::record(Size area, Rgba background, const Renderer::Drawing& drawing)
{
    const Surface surface{m_FrameBuffer, {0, 0, texture()->pixelWidth(), texture()->pixelHeight()}, area};
    renderer().drawPass(surface, background, drawing);
}

} // namespace engine
