/*
 * Wraps gdk-pixbuf around a plain vector of RGBA pixels. Loading, scaling, blending and encoding
 * lend the library a borrowed view of that vector, while cropping and the conversion from cairo's
 * format work on the pixels directly. Rectangles end before their right and bottom edges, so
 * neighbours that touch share no pixel. Saving goes from the path's ending to an encoder and then
 * to the file writer.
 */
#include "content/tool/Image.h"

#include "content/tool/Fail.h"
#include "content/tool/Files.h"
#include "content/tool/Owned.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>

namespace content {
namespace {

using Pixbuf = Owned<GdkPixbuf, g_object_unref>;

// The result shares the image's pixels.
Pixbuf view(const Image& image)
{
    // No destroy callback is passed, so the image must outlive the view and keep its pixels where
    // they are. Rows are packed without padding, which is why the stride is the width times the
    // size of a pixel.
    return Pixbuf(gdk_pixbuf_new_from_data(&image.at(0, 0).r, GDK_COLORSPACE_RGB, true, 8, image.width(),
                                           image.height(), image.width() * sizeof(Pixel), nullptr, nullptr));
}

std::string encode(const Image& image, const char* format, const char* option, int value)
{
    char* bytes = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    if (!gdk_pixbuf_save_to_buffer(view(image).get(), &bytes, &size, format, &error, option,
                                   std::to_string(value).c_str(), nullptr))
        fail("cannot encode a {} picture: {}", format, error->message);
    // Encoded pictures contain zero bytes, so the string takes an explicit size. The temporary
    // owner frees the library's buffer once the string has its copy.
    return {Owned<char, g_free>(bytes).get(), size};
}

} // namespace

bool Rect::overlaps(const Rect& other) const
{
    // The comparisons are strict: a rectangle at x 0 with width 10 does not overlap one that
    // starts at x 10.
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
}

bool Rect::contains(const Rect& other) const
{
    // Shared edges are allowed, so a rectangle contains itself.
    return x <= other.x && y <= other.y && other.x + other.width <= x + width && other.y + other.height <= y + height;
}

Rect Rect::grown(int margin) const
{
    // The margin goes on each side: a width of 10 grown by 5 becomes 20. A negative margin
    // shrinks.
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::joined(const Rect& other) const
{
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    // Sizes come from the furthest right and bottom edges: spans 2 to 6 and 5 to 9 give left 2 and
    // width 7.
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Image::Image(int width, int height, Pixel fill) : m_Width(width), m_Height(height), m_Pixels(width * height, fill) {}

Image Image::load(const std::string& path)
{
    GError* error = nullptr;
    const Pixbuf file(gdk_pixbuf_new_from_file(path.c_str(), &error));
    if (!file)
        fail("cannot load {}: {}", path, error->message);

    // A file without alpha gains an opaque channel, so that its pixels have the four bytes that
    // Pixel expects.
    const Pixbuf rgba(gdk_pixbuf_add_alpha(file.get(), false, 0, 0, 0));
    Image image(gdk_pixbuf_get_width(rgba.get()), gdk_pixbuf_get_height(rgba.get()));
    // Copying through the library copes with padding at the end of the file's rows, which the
    // image does not have.
    gdk_pixbuf_copy_area(rgba.get(), 0, 0, image.width(), image.height(), view(image).get(), 0, 0);
    return image;
}

Image Image::fromPremultiplied(const std::uint8_t* argb, int width, int height, int stride)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t word = 0;
            // The word is in the machine's own byte order, with alpha in its top eight bits.
            // Copying it out avoids a misaligned read.
            std::memcpy(&word, argb + y * stride + x * sizeof word, sizeof word);
            const std::uint8_t alpha = word >> 24;
            const auto channel = [&](int shift) -> std::uint8_t {
                // Divides by alpha with rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
                // The limit catches a channel that is larger than its alpha.
                return std::min(255u, ((word >> shift & 0xff) * 255 + alpha / 2) / alpha);
            };
            // Alpha 0 would divide by zero; such pixels stay transparent black.
            if (alpha > 0)
                image.at(x, y) = {channel(16), channel(8), channel(0), alpha};
        }
    }
    return image;
}

Image Image::cropped(const Rect& area) const
{
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x)
            part.at(x, y) = at(std::clamp(area.x + x, 0, m_Width - 1), std::clamp(area.y + y, 0, m_Height - 1));
    }
    return part;
}

Image Image::scaled(int width, int height) const
{
    Image result(width, height);
    // Each axis has its own factor, so a different aspect ratio stretches the picture.
    gdk_pixbuf_scale(view(*this).get(), view(result).get(), 0, 0, width, height, 0, 0, double(width) / m_Width,
                     double(height) / m_Height, GDK_INTERP_BILINEAR);
    return result;
}

void Image::draw(const Image& top, int left, int upper)
{
    // Clips the target region but passes the unclipped offset on. With left at -10 and a top 30
    // wide, columns 0 to 19 are painted from the top's columns 10 to 29.
    const int x = std::max(left, 0);
    const int y = std::max(upper, 0);
    const int width = std::min(left + top.width(), m_Width) - x;
    const int height = std::min(upper + top.height(), m_Height) - y;
    if (width > 0 && height > 0)
        gdk_pixbuf_composite(view(top).get(), view(*this).get(), x, y, width, height, left, upper, 1, 1,
                             GDK_INTERP_NEAREST, 255);
}

std::string Image::png() const
{
    return encode(*this, "png", "compression", 6);
}

std::string Image::jpeg(int quality) const
{
    return encode(*this, "jpeg", "quality", quality);
}

void Image::save(const std::string& path) const
{
    writeFile(path, path.ends_with(".jpg") ? jpeg() : png());
}

} // namespace content
