/*
 * Gathers quads in memory and sends them to OpenGL ES in batches. Shapes become quads, those found
 * to be invisible are dropped, and a change of texture, shader or blending, or a full batch,
 * flushes what is waiting. The current pass holds the surface, the visible area and the stencil
 * state. Passes and clips put their own in its place, run their content and restore the outer one,
 * with a flush on either side so that quads are drawn under the state they were added for. Code
 * that changes GL state in between must flush first.
 */
#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr int kBatchQuads = 1024;
constexpr int kStencilBits = 8;

// From this area on, finding out whether a part of a picture is clear or opaque costs less than blending it.
constexpr float kLargeQuadArea = 64 * 64;

// Two triangles for each quad: quad 1 gets 4, 5, 6, 4, 6, 7. A full batch reaches index 4095, well
// within 16 bits.
const GLushort* quadIndices()
{
    static constexpr auto indices = [] {
        constexpr int corners[] = {0, 1, 2, 0, 2, 3};
        std::array<GLushort, kBatchQuads * 6> all{};
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<GLushort>(i / 6 * 4 + corners[i % 6]);
        return all;
    }();
    return indices.data();
}

void setEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

GLint nearest(float pixels)
{
    return static_cast<GLint>(std::lround(pixels));
}

} // namespace

void Renderer::drawPass(const Surface& surface, Rgba background, const Drawing& drawing)
{
    drawUnder({surface, Rect({0, 0}, surface.area)}, [&] {
        const Rgba clear = premultiplied(background);
        glClearColor(clear.r / 255.f, clear.g / 255.f, clear.b / 255.f, clear.a / 255.f);
        // applyPass has just switched the scissor test off, and glClear ignores the viewport, so
        // the whole frame buffer is cleared.
        glClear(GL_COLOR_BUFFER_BIT);
        drawing();
    });
}

// Brings the GL state in line with m_Pass.
void Renderer::applyPass()
{
    const auto& [frameBuffer, viewport, area] = m_Pass.surface;
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glViewport(nearest(viewport.x), nearest(viewport.y), nearest(viewport.width), nearest(viewport.height));

    // Pixels per design unit: a viewport 1280 wide that shows 640 units gives 2.
    const Vec2 density = viewport.size().extent() / area.extent();
    const Vec2 low = viewport.origin() + m_Pass.visible.origin() * density;
    const Vec2 high = low + m_Pass.visible.size().extent() * density;
    setEnabled(GL_SCISSOR_TEST, m_Pass.visible != Rect({0, 0}, area));
    // Both edges are rounded before the size is taken, so that neighbouring clips share an edge.
    // From 10.4 to 30.8 becomes 10 to 31, a width of 21, where rounding the width 20.4 would leave
    // a gap.
    glScissor(nearest(low.x), nearest(low.y), nearest(high.x) - nearest(low.x), nearest(high.y) - nearest(low.y));

    // Each level of clipping owns one bit, and content shows where all of them are set.
    const GLuint levels = (1u << m_Pass.stencilDepth) - 1;
    // At depth 2 the mask is 3, so bits 0 and 1 must both be set; at depth 0 it is 0 and the test
    // is off.
    setEnabled(GL_STENCIL_TEST, levels != 0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(levels), levels);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::drawTexture(const Paint& paint, Texture& texture, const Rect& part, const Rect& over)
{
    if (over.isEmpty())
        return;

    const bool worthALook = over.width * over.height >= kLargeQuadArea || texture.isOpaque();
    // A custom shader may give colour to clear texels, and in a stencil without a threshold they
    // count as drawn, so neither case may skip them.
    const bool plain = !paint.shader && !m_Pass.drawingStencil;
    const auto coverage = plain && worthALook ? texture.coverage(part) : Texture::Coverage::Mixed;
    if (coverage == Texture::Coverage::Clear)
        return;

    const Size whole = texture.size();
    addRect(paint, texture, coverage == Texture::Coverage::Opaque, over,
            {part.x / whole.width, part.y / whole.height, part.width / whole.width, part.height / whole.height});
}

void Renderer::drawRect(const Paint& paint, const Rect& rect)
{
    addRect(paint, whiteTexture(), true, rect, {});
}

// Each triangle is sent as a quad whose last two corners coincide, which leaves the quad's second
// triangle without area. Fewer than three points draw nothing.
void Renderer::drawFan(const Paint& paint, std::span<const Vec2> points)
{
    for (std::size_t i = 2; i < points.size(); ++i)
        addQuad(paint, whiteTexture(), true, {points[0], points[i - 1], points[i], points[i]}, {});
}

void Renderer::addRect(const Paint& paint, Texture& texture, bool opaque, const Rect& rect, const Rect& uv)
{
    if (paint.transform.apply(rect).intersection(m_Pass.visible).isEmpty())
        return;
    addQuad(paint, texture, opaque,
            {{rect.x, rect.y}, {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}}, uv);
}

void Renderer::addQuad(const Paint& paint, Texture& texture, bool opaque, const Vec2 (&corners)[4], const Rect& uv)
{
    // A fully transparent tint changes no colour, but its shape may still count in a stencil.
    if (paint.tint.a == 0 && !m_Pass.drawingStencil)
        return;

    Shader* shader = m_Pass.testsAlpha ? Shader::alphaTest() : paint.shader ? paint.shader : Shader::standard();
    const bool blends = !opaque || paint.tint.a < 255;
    // flush() leaves m_Texture null, so the first quad after it comes through here and sets all
    // three again. The limit matches the number of quads that quadIndices() covers.
    if (&texture != m_Texture || shader != m_Shader || blends != m_Blends || m_Vertices.size() == kBatchQuads * 4) {
        flush();
        m_Texture = &texture;
        m_Shader = shader;
        m_Blends = blends;
    }

    // With an area 640 wide, x 0 lands on -1, 320 on 0 and 640 on 1.
    const Vec2 toClipSpace = 2.f / m_Pass.surface.area.extent();
    // Design space grows upwards while texture rows run from the top down, so the lower corners
    // take the larger v.
    const Vec2 uvs[] = {{uv.x, uv.maxY()}, {uv.maxX(), uv.maxY()}, {uv.maxX(), uv.y}, {uv.x, uv.y}};
    const Rgba color = premultiplied(paint.tint);
    for (int i = 0; i < 4; ++i)
        m_Vertices.push_back({paint.transform.apply(corners[i]) * toClipSpace - 1.f, uvs[i], color});
}

Texture& Renderer::whiteTexture()
{
    if (!m_White)
        m_White = allocate<Texture>(Image{1, 1, {kWhite}});
    return *m_White;
}

void Renderer::flush()
{
    if (!m_Vertices.empty() && m_Shader) {
        glUseProgram(m_Shader->handle());
        glBindTexture(GL_TEXTURE_2D, m_Texture->handle());
        setEnabled(GL_BLEND, m_Blends);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        // The attributes point straight into m_Vertices, which GL takes for memory addresses only
        // while no array buffer is bound. Colour bytes are normalized, so 255 arrives as 1.
        const auto feed = [](GLuint attribute, GLint count, GLenum type, const void* first) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), first);
        };
        feed(Shader::kPositionAttribute, 2, GL_FLOAT, &m_Vertices[0].position);
        feed(Shader::kUvAttribute, 2, GL_FLOAT, &m_Vertices[0].uv);
        feed(Shader::kColorAttribute, 4, GL_UNSIGNED_BYTE, &m_Vertices[0].color);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_Vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, quadIndices());
        ++m_DrawCalls;
    }
    m_Vertices.clear();
    m_Texture = nullptr;
}

void Renderer::clipToRect(const Rect& rect, const Drawing& content)
{
    Pass clipped = m_Pass;
    clipped.visible = m_Pass.visible.intersection(rect);
    // Where nothing would remain visible, the content is not even run.
    if (!clipped.visible.isEmpty())
        drawUnder(clipped, content);
}

void Renderer::clipToStencil(const Drawing& stencil, std::optional<float> alphaThreshold, bool inverted,
                             const Drawing& content)
{
    // With all eight bits taken, or inside the drawing of another stencil, the content gets no
    // clipping of its own and keeps only what is already in force.
    if (m_Pass.stencilDepth == kStencilBits || m_Pass.drawingStencil) {
        content();
        return;
    }

    flush();
    const GLint bit = 1 << m_Pass.stencilDepth;
    // glClear obeys this mask. The outermost level wipes every bit, while a deeper one wipes only
    // its own and so keeps the outer shapes. Inverted, the bit starts out set and drawing the
    // stencil zeroes it.
    glStencilMask(m_Pass.stencilDepth == 0 ? 0xff : bit);
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);

    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, bit, bit);
    glStencilOp(GL_KEEP, GL_KEEP, inverted ? GL_ZERO : GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (alphaThreshold)
        Shader::alphaTest()->setUniform("u_threshold", *alphaThreshold);

    // Copied before the flags are raised, so the content is one level deeper but draws colours as
    // usual.
    Pass clipped = m_Pass;
    ++clipped.stencilDepth;
    m_Pass.drawingStencil = true;
    m_Pass.testsAlpha = alphaThreshold.has_value();
    stencil();
    flush();
    // drawUnder saves m_Pass as the outer pass, so flags left up here would come back after the
    // content.
    m_Pass.drawingStencil = m_Pass.testsAlpha = false;

    drawUnder(clipped, content);
}

void Renderer::drawUnder(const Pass& pass, const Drawing& content)
{
    flush();
    const Pass outer = std::exchange(m_Pass, pass);
    applyPass();
    content();
    flush();
    m_Pass = outer;
    // Outside of any pass the viewport is empty, and there is no surface to return to.
    if (!m_Pass.surface.viewport.isEmpty())
        applyPass();
}

void Renderer::runCommand(const std::function<void()>& command)
{
    flush();
    command();
}

Rgba Renderer::readPixel(int x, int y)
{
    return readImage({x, y, 1, 1}).at(0, 0);
}

Image Renderer::readImage(const Rect& pixels)
{
    flush();
    Image image{nearest(pixels.width), nearest(pixels.height)};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    glReadPixels(nearest(pixels.x), nearest(pixels.y), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());

    // GL delivers the bottom row first, while an Image starts at the top. Of five rows, 0 and 4
    // change places, then 1 and 3; row 2 stays.
    const auto row = [&](int y) { return image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width; };
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

Renderer& renderer()
{
    return *immortal<Renderer>();
}

} // namespace engine
