/*
 * Reads one SVG of symbols and pictures, and extracts which symbols each city and landmark is made
 * of. A first pass over the top-level elements sorts them into shared definitions, blocks for
 * single cities and named pictures. A second pass goes through the episodes in order and looks up
 * their pictures by name, so the stored cities and landmarks follow that order too. Later drawings
 * are assembled from the stored text alone.
 */
#include "content/tool/stages/LandmarkArt.h"

#include "content/tool/Fail.h"
#include "content/tool/Files.h"
#include "content/tool/stages/Stage.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

namespace content {
namespace {

// The symbols that a picture uses, in the order it draws them.
std::vector<pugi::xml_node> usesOf(const pugi::xml_node& picture)
{
    std::vector<pugi::xml_node> uses;
    for (const pugi::xml_node& use : picture.children("use"))
        uses.push_back(use);
    return uses;
}

std::string symbolOf(const pugi::xml_node& use)
{
    // Drops the leading # of a reference within the document: #palm becomes palm.
    return std::string(use.attribute("href").value()).substr(1);
}

} // namespace

LandmarkArt::LandmarkArt(const std::string& path) : m_Path(path)
{
    const std::string text = readFile(path);
    pugi::xml_document document;
    if (!document.load_string(text.c_str()))
        fail("{} is not valid SVG", path);

    // The first block of definitions serves every city, and each later one the city whose pictures follow it.
    std::ostringstream shared;
    bool sharedDefined = false;
    std::vector<std::string> blocks;
    // These nodes are handles into the parsed document, which ends with the constructor, so
    // whatever is kept is copied out as text.
    std::map<std::string, pugi::xml_node> pictures;
    for (const pugi::xml_node& child : document.document_element().children()) {
        const std::string_view name = child.name();
        // A style is shared wherever it stands, but only the first block of definitions is.
        if (name == "style" || (name == "defs" && !sharedDefined)) {
            child.print(shared, "", pugi::format_raw);
            sharedDefined = sharedDefined || name == "defs";
        } else if (name == "defs") {
            std::ostringstream block;
            child.print(block, "", pugi::format_raw);
            blocks.push_back(block.str());
        } else if (const pugi::xml_attribute picture = child.attribute("data-picture")) {
            pictures[picture.value()] = child;
        }
    }
    m_Shared = shared.str();
    // The exact count is what lets blocks be indexed by episode below.
    if (std::ssize(blocks) != kEpisodeCount)
        fail("{} has {} blocks of a city's definitions, not one for each city", path, blocks.size());

    const auto picture = [&](const std::string& name, std::size_t leastUses) {
        const auto found = pictures.find(name);
        // Checking the number of uses here lets the callers index the symbols they need without
        // further tests.
        if (found == pictures.end() || usesOf(found->second).size() < leastUses)
            fail("{} has no picture {} of the usual kind", path, name);
        return usesOf(found->second);
    };
    // Captures the first number of the scale: translate(5 9) scale(0.8) yields 0.8.
    static const std::regex kScale(R"(scale\(([\d.]+))");
    for (int episode = 1; episode <= kEpisodeCount; ++episode) {
        const std::vector<pugi::xml_node> postcard = picture(fmt::format("episode/citymap/{}.jpg", episode), 3);
        City& city = m_Cities.emplace_back(
            City{symbolOf(postcard[0]), symbolOf(postcard[1]), symbolOf(postcard[2]), "", blocks[episode - 1]});
        for (const pugi::xml_node& use : postcard) {
            // The first tree in drawing order wins, as later ones find the name already set.
            if (const std::string symbol = symbolOf(use); city.tree.empty() && std::ranges::count(kTreeKinds, symbol))
                city.tree = symbol;
        }
        // A city that the postcard shows without trees has palms on its coast, and trees of its parks elsewhere.
        if (city.tree.empty())
            city.tree = city.near == "near-coast" ? "palm" : "park-tree";
        for (int place = 1; place <= kLandmarksPerEpisode; ++place) {
            // Landmarks are numbered on through all episodes: with 5 to a city, place 2 of episode
            // 3 would be 2 * 5 + 2 = 12.
            const int number = (episode - 1) * kLandmarksPerEpisode + place;
            const std::vector<pugi::xml_node> popup = picture(fmt::format("landmark/{}.png", number), 2);
            std::smatch scale;
            const std::string transform = popup[1].attribute("transform").value();
            if (!std::regex_search(transform, scale, kScale))
                fail("{}: landmark/{}.png places its landmark without a scale", path, number);
            // The popup draws its view first and the landmark over it, hence the swapped indices.
            // The view is stored without its prefix.
            m_Landmarks.push_back({symbolOf(popup[1]), symbolOf(popup[0]).substr(std::string_view("view-").size()),
                                   std::stof(scale.str(1))});
        }
    }
}

std::string LandmarkArt::drawing(int width, int height, std::string_view body, const City* city) const
{
    // The definitions come before the body that refers to them. Without a city, the body can use
    // just the shared symbols.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" fill-rule="evenodd" )svg"
                       R"svg(stroke-linejoin="round">{}{}{}</svg>)svg",
                       width, height, m_Shared, city ? city->parts : "", body);
}

} // namespace content
