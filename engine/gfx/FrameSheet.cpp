/*
 * Looks up the dictionaries of a property list by key and builds a map from frame names to
 * rectangles. The frames dictionary and the picture's name are checked first; then each frame's
 * rectangle is read from its text. A frame without a usable rectangle is left out and the rest are
 * kept.
 */
#include "engine/gfx/FrameSheet.h"

#include "engine/io/Files.h"

#include <pugixml.hpp>

#include <cstdio>

namespace engine {
namespace {

// A dictionary of a property list is a row of keys, each followed by its value.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name)
{
    for (const pugi::xml_node key : dictionary.children("key")) {
        if (key.child_value() == name)
            return key.next_sibling();
    }
    return {};
}

std::optional<Rect> rectOf(pugi::xml_node frame)
{
    pugi::xml_node text = valueOf(frame, "frame");
    if (!text)
        text = valueOf(frame, "textureRect");

    Rect rect;
    // "{{2,4},{30,16}}" gives x 2, y 4, width 30, height 16. A space in the format matches any run
    // of white space, even none.
    const int numbers =
        std::sscanf(text.child_value(), " { { %f , %f } , { %f , %f", &rect.x, &rect.y, &rect.width, &rect.height);
    return numbers == 4 && !rect.isEmpty() ? std::optional(rect) : std::nullopt;
}

} // namespace

std::optional<FrameSheet> FrameSheet::parse(std::string_view xml)
{
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return std::nullopt;

    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, "frames");
    // A missing node yields an empty child_value(), so absent metadata ends as an empty name.
    FrameSheet sheet{valueOf(valueOf(root, "metadata"), "textureFileName").child_value()};
    if (!frames || !(sheet.textureName.empty() || files::staysInside(sheet.textureName)))
        return std::nullopt;

    for (const pugi::xml_node key : frames.children("key")) {
        if (const std::optional<Rect> rect = rectOf(key.next_sibling()))
            sheet.frames[key.child_value()] = *rect;
    }
    return sheet;
}

} // namespace engine
