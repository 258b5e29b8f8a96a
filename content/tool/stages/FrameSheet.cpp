/*
 * Lays frames out from left to right in rows as they are added, and later writes the picture and
 * its description from those stored places. A place does not change once given, so the two outputs
 * agree as long as no frame is added between them. The bounds grow with each frame and include its
 * padding; they give both the sheet's size and the start of the next row.
 */
#include "content/tool/stages/FrameSheet.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace content {
namespace {

constexpr int kPadding = 2;
constexpr int kWidest = 1024;

pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type)
{
    // A property list pairs a key with the element right after it, so the two are appended
    // together and the value is returned for filling.
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

void addString(pugi::xml_node dictionary, const std::string& key, const std::string& value)
{
    addEntry(dictionary, key, "string").text() = value.c_str();
}

std::string pairText(int first, int second)
{
    // Doubled braces print as single ones, so 3 and 4 give {3,4}.
    return fmt::format("{{{},{}}}", first, second);
}

} // namespace

void FrameSheet::add(std::string name, Image pixels)
{
    Rect place = {kPadding, kPadding, pixels.width(), pixels.height()};
    if (!m_Frames.empty()) {
        const Rect& last = m_Frames.back().place;
        const int besideLast = last.x + last.width + kPadding;
        // After a first frame 100 wide, the next would start at 2 + 100 + 2 = 104 and fits if it
        // is at most 918 wide. A frame too wide for any row still gets one and widens the sheet.
        const bool fitsInRow = besideLast + place.width + kPadding <= kWidest;
        place.x = fitsInRow ? besideLast : kPadding;
        // The bounds reach below the tallest frame so far, not just the last one, so a new row
        // cannot overlap the row above.
        place.y = fitsInRow ? last.y : m_Bounds.height;
    }
    m_Bounds = m_Bounds.joined(place.grown(kPadding));
    m_Frames.push_back({std::move(name), std::move(pixels), place});
}

Image FrameSheet::picture() const
{
    Image sheet(m_Bounds.width, m_Bounds.height);
    for (const Frame& frame : m_Frames)
        sheet.draw(frame.pixels, frame.place.x, frame.place.y);
    return sheet;
}

std::string FrameSheet::propertyList(const std::string& pictureName) const
{
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    const pugi::xml_node root = list.append_child("dict");

    const pugi::xml_node frames = addEntry(root, "frames", "dict");
    for (const auto& [name, pixels, place] : m_Frames) {
        const pugi::xml_node frame = addEntry(frames, name, "dict");
        const std::string size = pairText(place.width, place.height);
        // Gives nested pairs such as {{2,2},{100,50}}, position before size.
        addString(frame, "frame", fmt::format("{{{},{}}}", pairText(place.x, place.y), size));
        addString(frame, "offset", pairText(0, 0));
        addEntry(frame, "rotated", "false");
        addString(frame, "sourceSize", size);
    }

    const pugi::xml_node metadata = addEntry(root, "metadata", "dict");
    addEntry(metadata, "format", "integer").text() = 2;
    addString(metadata, "textureFileName", pictureName);
    addString(metadata, "size", pairText(m_Bounds.width, m_Bounds.height));

    std::ostringstream text;
    document.save(text);
    return text.str();
}

} // namespace content
