#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// The sheet's trees, of which each city has one kind.
inline constexpr std::string_view kTreeKinds[] = {"park-tree", "blossom-tree", "autumn-tree", "pine", "palm"};

// The landmark sheet taken apart: its materials and symbols, and for each landmark its symbol, the ground of its popup
// picture and the sky, far silhouette and ground of its city's postcard.
class LandmarkArt {
public:
    struct Landmark {
        std::string symbol;
        // What the popup stands it on: "lawn", "square", "sea" or "sand".
        std::string ground;
        // The popup's scale, which says how large the landmark is drawn there.
        float scale = 1;
    };
    struct City {
        std::string sky;
        std::string far;
        std::string near;
        // The kind of tree that grows there.
        std::string tree;
        // The definitions of its landmarks, as text.
        std::string parts;
    };

    // Ends the tool when the sheet lacks a landmark's or a city's picture.
    explicit LandmarkArt(const std::string& path);

    // Landmarks count from 1, four to a city, and cities from 1.
    const Landmark& landmark(int number) const { return m_Landmarks.at(number - 1); }
    const City& city(int episode) const { return m_Cities.at(episode - 1); }

    // An SVG document of the given size that draws `body` with the sheet's materials and shared symbols at hand, and
    // those of the city's landmarks if it is given. A drawing parses faster for leaving out the other cities.
    std::string drawing(int width, int height, std::string_view body, const City* city = nullptr) const;

private:
    std::string m_Path;
    // The sheet's style and the definitions that every city shares, as text.
    std::string m_Shared;
    std::vector<Landmark> m_Landmarks;
    std::vector<City> m_Cities;
};

} // namespace content
