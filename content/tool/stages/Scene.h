#pragma once

#include "content/tool/stages/Figure.h"
#include "content/tool/stages/Mask.h"
#include "content/tool/stages/Scenery.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>

// The plan of one picture and its differences. Positions are picture pixels from the top left; angles are radians.
namespace content {

struct LandmarkPiece;

constexpr int kPictureSide = 500;
constexpr Rect kPictureArea = {0, 0, kPictureSide, kPictureSide};

// A square crop of a photograph.
struct Backdrop {
    const Image* photo = nullptr;
    glm::vec2 centre{};
    // Photo pixels for one picture pixel.
    float reduction = 1;
    bool mirrored = false;
    // Brightens each channel without burning out the highlights; 1 changes nothing.
    glm::vec3 exposure{1};

    glm::vec2 photoSize() const { return {photo->width(), photo->height()}; }
    glm::vec2 scale() const { return {mirrored ? -reduction : reduction, reduction}; }
    glm::vec2 toPhoto(glm::vec2 point) const { return centre + (point - kPictureSide / 2.f) * scale(); }
    glm::vec2 fromPhoto(glm::vec2 point) const { return (point - centre) / scale() + kPictureSide / 2.f; }
};

// A figure set into the picture.
struct Prop {
    const Figure* figure = nullptr;
    glm::vec2 centre{};
    float size = 1;
    float tilt = 0;
    float hueTurn = 0;
    bool mirrored = false;
    // Casts a shadow on the ground or the water beneath it.
    bool standing = false;
};

// A distinct piece of the picture in another colour.
struct Tint {
    // All that the mask recolours.
    Rect area;
    // Shared by the copies of a plan.
    std::shared_ptr<const Mask> mask;
    float hueTurn = 0;
    // A piece of a drawn landmark takes a new colour instead.
    const LandmarkPiece* landmarkPiece = nullptr;
    glm::vec3 paint{};
};

// One candidate: what the left picture shows inside the frame, and what the right one shows instead.
struct Difference {
    Rect frame;
    std::optional<Prop> left;
    std::optional<Prop> right;
    std::optional<Tint> tint;
};

struct Scene {
    Backdrop backdrop;
    // The props that are the same on both sides.
    std::vector<Prop> props;
    std::vector<Difference> differences;
};

} // namespace content
