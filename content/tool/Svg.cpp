/*
 * Turns an SVG into an Image by drawing it on a cairo surface. The file and the text entry points
 * differ only in how they open the handle; render then checks it, draws it and converts the
 * premultiplied pixels to straight alpha.
 */
#include "content/tool/Svg.h"

#include "content/tool/Fail.h"
#include "content/tool/Owned.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace content {
namespace {

using Handle = Owned<RsvgHandle, g_object_unref>;

// Takes the error of the opening call as well, so that both callers leave its check to this
// function. A valid handle comes with a null error, which the drawing call can then fill.
Image render(const Handle& svg, GError* error, const std::string& name, double scale)
{
    if (!svg)
        fail("{}: {}", name, error->message);

    RsvgRectangle area{};
    // Fails when the root gives no size that can be turned into pixels, as there is no viewport to
    // measure against.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &area.width, &area.height))
        fail("{}: the root element needs a width and a height", name);
    area.width *= scale;
    area.height *= scale;
    // The surface needs whole pixels: a width of 33 at scale 0.5 is drawn 16.5 wide on a surface
    // of 17.
    const int width = std::lround(area.width);
    const int height = std::lround(area.height);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &area, &error))
        fail("{}: {}", name, error ? error->message : "too large to draw");

    // Cairo may hold back drawing, so it must finish before the bytes are read.
    cairo_surface_flush(surface.get());
    return Image::fromPremultiplied(cairo_image_surface_get_data(surface.get()), width, height,
                                    cairo_image_surface_get_stride(surface.get()));
}

} // namespace

Image renderSvgFile(const std::string& path, double scale)
{
    GError* error = nullptr;
    const Handle svg(rsvg_handle_new_from_file(path.c_str(), &error));
    return render(svg, error, path, scale);
}

Image renderSvgText(const std::string& svg)
{
    GError* error = nullptr;
    const Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    return render(handle, error, "a generated drawing", 1);
}

} // namespace content
