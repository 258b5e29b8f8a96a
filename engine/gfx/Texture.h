#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/gfx/Image.h"

namespace engine {

// A picture on the GPU. Rectangles in it are measured from its top left.
class Texture : public Object {
public:
    enum class Coverage { Clear, Mixed, Opaque };

    explicit Texture(const Image& image);
    // A transparent texture to draw or copy into, with `density` pixels to the design unit.
    Texture(Size size, float density);
    ~Texture() override;

    Size size() const { return m_Size; }
    int pixelWidth() const { return m_PixelWidth; }
    int pixelHeight() const { return m_PixelHeight; }

    bool isOpaque() const { return m_Opaque; }
    // What drawing that part would put on screen; Mixed where it is not known.
    Coverage coverage(const Rect& part) const;

    // Copies the image in, with its top left at that pixel.
    void paste(const Image& image, int x, int y);

    unsigned handle() const { return m_Handle; }

private:
    void upload(const void* pixels);

    Size m_Size;
    int m_PixelWidth = 0;
    int m_PixelHeight = 0;
    unsigned m_Handle = 0;
    bool m_Opaque = false;
    std::vector<std::uint8_t> m_Alpha; // kept for small pictures, which nine-patches stretch over large areas
};

} // namespace engine
