#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <string_view>
#include <vector>

// The photographs that stages are cut from, and the objects that suit each.
namespace content {

enum class Habitat { None, Air, Ground, Water, Anywhere };

// Objects that belong together, as emoji.
struct Theme {
    std::u32string_view air;
    std::u32string_view ground;
    std::u32string_view water;
};

// A distinct thing in a photo that can be given another colour: whatever has its hue within an ellipse.
struct Piece {
    // In hundredths of the photo's width and height.
    glm::vec2 centre;
    glm::vec2 radius;
    // In degrees.
    float hue;
    float hueSpread;
    // Leaves out darker surroundings of the same hue; from 0 to 1.
    float leastBrightness = 0;
    // Leaves out paler surroundings, whose hue is hardly to be seen but turns all the same; from 0 to 1.
    float leastSaturation = 0;
};

struct Photo {
    std::string_view file;
    // The point that every crop keeps in view, in fractions of the photo.
    glm::vec2 subject;
    // The smallest crop that is still sharp and worth looking at, as a fraction of the shorter side.
    float closestCrop;
    std::vector<const Theme*> themes;
    // Eight rows of eight cells: air, ground, water, anything (*) or keep clear (.). Without them anything goes.
    std::string_view habitats;
    // Lifts a dark photo; 1 leaves it as it is.
    float exposure = 1;
    std::vector<Piece> pieces;

    Habitat habitatAt(glm::vec2 fraction) const;
};

std::span<const Photo> allPhotos();

} // namespace content
