/*
 * Uploads pictures to the GPU and tells whether a region of one is clear, opaque or mixed, without
 * asking the GPU. The answer comes from notes taken on creation: whether all pixels are opaque
 * and, for a small picture that is not, a copy of its alpha. A blank texture has neither, and
 * pasting discards both, so such textures count as mixed.
 */
#include "engine/gfx/Texture.h"

#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

constexpr std::size_t kSmallPicturePixels = 256 * 256;

// Rounds up, so 10.2 units at density 2 get 21 pixels. An empty size still gets one pixel, and a
// huge one stops at kMaxSide.
int pixelsFor(float units, float density)
{
    return static_cast<int>(std::clamp(std::ceil(units * density), 1.f, float{Image::kMaxSide}));
}

} // namespace

Texture::Texture(const Image& image)
    : m_Size(image.width, image.height), m_PixelWidth(image.width), m_PixelHeight(image.height),
      m_Opaque(std::ranges::all_of(image.pixels, [](Rgba pixel) { return pixel.a == 255; }))
{
    upload(image.pixels.data());
    if (!m_Opaque && image.pixels.size() <= kSmallPicturePixels) {
        m_Alpha.resize(image.pixels.size());
        std::ranges::transform(image.pixels, m_Alpha.begin(), &Rgba::a);
    }
}

Texture::Texture(Size size, float density)
    : m_Size(size), m_PixelWidth(pixelsFor(size.width, density)), m_PixelHeight(pixelsFor(size.height, density))
{
    // Fresh pages of the system are blank already; writing zeros over them first would only cost time.
    const std::unique_ptr<void, decltype(&std::free)> blank(
        std::calloc(static_cast<std::size_t>(m_PixelWidth) * m_PixelHeight, sizeof(std::uint32_t)), std::free);
    upload(blank.get());
}

Texture::~Texture()
{
    glDeleteTextures(1, &m_Handle);
}

void Texture::upload(const void* pixels)
{
    glGenTextures(1, &m_Handle);
    glBindTexture(GL_TEXTURE_2D, m_Handle);
    // The default filter expects mipmaps, and ES 2 requires clamping for sides that are not powers
    // of two; otherwise the texture would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_PixelWidth, m_PixelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Texture::Coverage Texture::coverage(const Rect& part) const
{
    if (m_Opaque)
        return Coverage::Opaque;
    if (m_Alpha.empty())
        return Coverage::Mixed;

    // Filtering reaches one pixel beyond the part.
    const auto column = [this](float x) { return static_cast<int>(std::clamp(x, 0.f, m_Size.width - 1)); };
    const auto row = [this](float y) { return static_cast<int>(std::clamp(y, 0.f, m_Size.height - 1)); };
    // A part from x 10 to 30 checks columns 9 to 30, one more on each side than the 10 to 29 it
    // covers. Units equal pixels here, because only textures made from an image keep their alpha.
    const int left = column(part.x - 1);
    const int right = column(part.maxX());
    const int top = row(part.y - 1);

    // One pixel sets the value that the others must match, so a half-transparent one settles the
    // matter at once.
    const std::uint8_t first = m_Alpha[top * m_PixelWidth + left];
    if (first != 0 && first != 255)
        return Coverage::Mixed;
    for (int y = top; y <= row(part.maxY()); ++y) {
        const std::uint8_t* line = &m_Alpha[y * m_PixelWidth];
        if (!std::all_of(line + left, line + right + 1, [first](std::uint8_t alpha) { return alpha == first; }))
            return Coverage::Mixed;
    }
    return first == 0 ? Coverage::Clear : Coverage::Opaque;
}

void Texture::paste(const Image& image, int x, int y)
{
    // Quads that wait with this texture were meant to show its old pixels.
    renderer().flush();
    m_Opaque = false;
    m_Alpha.clear();
    glBindTexture(GL_TEXTURE_2D, m_Handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

} // namespace engine
