#pragma once

#include "content/tool/Image.h"
#include "content/tool/stages/Dice.h"
#include "content/tool/stages/LandmarkArt.h"
#include "content/tool/stages/Mask.h"
#include "content/tool/stages/Scenery.h"

#include <glm/vec3.hpp>

#include <memory>

namespace content {

// A distinct area of a drawn landmark, such as a roof, a door or a flag: pixels of one material between its outlines.
struct LandmarkPiece {
    // The piece with a soft edge over its outline, shared by the plans that recolour it.
    std::shared_ptr<const Mask> mask;
    // Its average colour and lightness, from 0 to 1.
    glm::vec3 colour{};
    float lightness = 0;

    // Whether the two have nearly the same colour.
    bool matches(const LandmarkPiece& other) const;
    // Gives the piece `paint` in place of its own colour, keeping its shading.
    glm::vec3 repainted(glm::vec3 colour, glm::vec3 paint) const;
    // A colour of the sheet's materials that is plainly not the piece's own; from 0 to 1, the subtler the nearer.
    glm::vec3 choosePaint(Dice& dice, float subtlety) const;
};

// The picture of a landmark stage, drawn from the landmark sheet: the city's sky and far silhouette, the landmark large
// on its own ground, and trees of the city beside it. It is never cropped or mirrored.
struct LandmarkScene {
    Image picture;
    // Where the sky meets the ground.
    int horizon = 0;
    // What lies below the horizon: ground, or water with a bank beyond it.
    Habitat below = Habitat::Ground;
    int bankDepth = 0;
    // The landmark's outline as a column of rectangles, which props keep clear of.
    std::vector<Rect> body;
    std::vector<LandmarkPiece> pieces;

    static LandmarkScene draw(const LandmarkArt& art, int number);

    Habitat habitatAt(glm::vec2 point) const;
};

} // namespace content
