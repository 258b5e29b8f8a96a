#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// Alpha is straight, not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// A rectangle of whole pixels, measured from the top left.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    bool overlaps(const Rect& other) const;
    bool contains(const Rect& other) const;
    Rect grown(int margin) const;
    // The smallest rectangle that holds both.
    Rect joined(const Rect& other) const;
};

// A picture in memory, top row first, that reads and writes PNG and JPEG.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    static Image load(const std::string& path);
    // Copies the pixels of an ARGB32 cairo surface.
    static Image fromPremultiplied(const std::uint8_t* argb, int width, int height, int stride);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    Rect bounds() const { return {0, 0, m_Width, m_Height}; }
    Pixel& at(int x, int y) { return m_Pixels[y * m_Width + x]; }
    const Pixel& at(int x, int y) const { return m_Pixels[y * m_Width + x]; }

    // Where the area reaches beyond the picture, the edge pixels repeat.
    Image cropped(const Rect& area) const;
    Image scaled(int width, int height) const;
    // Blends `top` over this picture, with its top left corner at (left, upper).
    void draw(const Image& top, int left, int upper);

    std::string png() const;
    std::string jpeg(int quality = 90) const;
    // Writes a JPEG when the path ends in ".jpg", otherwise a PNG.
    void save(const std::string& path) const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

} // namespace content
