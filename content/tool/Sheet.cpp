/*
 * Reads the picture frames from an SVG sheet, renders the whole sheet once and cuts each picture
 * out of the result. The constructor parses the file and passes each frame through add, so a
 * finished sheet holds only pictures with a usable name, a positive size and no overlap. Whether
 * they fit the sheet is checked when they are saved, because its size is known only after
 * rendering. Dependencies are found separately, by searching the text of the sheets for
 * references.
 */
#include "content/tool/Sheet.h"

#include "content/tool/Fail.h"
#include "content/tool/Files.h"
#include "content/tool/Svg.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

namespace content {
namespace {

void collectSources(const std::filesystem::path& sheet, std::set<std::string>& sources)
{
    // The set is also the record of visited sheets, so sheets that refer to each other do not
    // recurse for ever.
    if (!sources.insert(sheet).second)
        return;

    // Finds `url(parts.svg#leaf)` as well as `href="parts.svg"` and captures the path up to .svg.
    // A colon does not match, which leaves out web addresses.
    static const std::regex kReference(R"((?:url\(['"]?|href=['"])([\w./-]+\.svg))");
    const std::string text = readFile(sheet);
    // A reference is relative to the sheet that contains it. Normalising makes a/../b.svg and
    // b.svg one entry.
    for (std::sregex_iterator match(text.begin(), text.end(), kReference), end; match != end; ++match)
        collectSources((sheet.parent_path() / match->str(1)).lexically_normal(), sources);
}

} // namespace

Sheet::Sheet(std::string path) : m_Path(std::move(path))
{
    const std::string text = readFile(m_Path);
    pugi::xml_document document;
    // The parser reports an offset; counting the newlines before it gives the line.
    if (const auto parsed = document.load_string(text.c_str()); !parsed)
        fail("{}:{}: {}", m_Path, 1 + std::count(text.begin(), text.begin() + parsed.offset, '\n'),
             parsed.description());

    // Searches at every depth, so that a nested frame is reported instead of being passed over.
    for (const pugi::xpath_node& found : document.select_nodes("//*[@data-picture]")) {
        const pugi::xml_node node = found.node();
        const std::string name = node.attribute("data-picture").value();
        if (node.parent() != document.document_element())
            fail("{}: {} must be a child of the root", m_Path, name);

        const auto whole = [&](const char* key) {
            const pugi::xml_attribute value = node.attribute(key);
            // 1.5 reads as 1 when cut to an integer and is refused. A missing attribute gives 0
            // both ways, which suits x and y; add then refuses a width or height of 0.
            if (value.as_double() != value.as_int())
                fail("{}: the {} of {} must be a whole number", m_Path, key, name);
            return value.as_int();
        };
        add({name, {whole("x"), whole("y"), whole("width"), whole("height")}});
    }
}

void Sheet::add(Picture picture)
{
    // The ending decides the format in which Image::save writes the picture.
    if (!picture.name.ends_with(".png") && !picture.name.ends_with(".jpg"))
        fail("{}: {} must end in .png or .jpg", m_Path, picture.name);
    if (picture.area.width <= 0 || picture.area.height <= 0)
        fail("{}: {} needs a width and a height", m_Path, picture.name);
    for (const Picture& other : m_Pictures) {
        if (other.area.overlaps(picture.area))
            fail("{}: {} overlaps {}", m_Path, picture.name, other.name);
    }
    m_Pictures.push_back(std::move(picture));
}

std::set<std::string> Sheet::sources() const
{
    std::set<std::string> sources;
    collectSources(m_Path, sources);
    return sources;
}

void Sheet::savePictures(const std::string& folder) const
{
    // A sheet without pictures, such as one that others draw on, need not be rendered.
    if (m_Pictures.empty())
        return;

    const Image whole = renderSvgFile(m_Path);
    for (const Picture& picture : m_Pictures) {
        // Without this check the crop would repeat the sheet's edge pixels and hide the mistake.
        if (!whole.bounds().contains(picture.area))
            fail("{}: {} reaches beyond the sheet", m_Path, picture.name);
        whole.cropped(picture.area).save(folder + "/" + picture.name);
    }
}

void checkPictureNames(const std::vector<std::string>& sheetPaths)
{
    std::map<std::string, std::string> sheetOf;
    for (const std::string& path : sheetPaths) {
        const Sheet sheet(path);
        for (const Sheet::Picture& picture : sheet.pictures()) {
            // A failed emplace keeps the earlier entry, so the message can name both sheets.
            if (const auto [first, isNew] = sheetOf.emplace(picture.name, path); !isNew)
                fail("{} is drawn twice: in {} and in {}", picture.name, first->second, path);
        }
    }
}

} // namespace content
