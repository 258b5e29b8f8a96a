#pragma once

#include "content/tool/stages/Figure.h"
#include "content/tool/stages/Glance.h"
#include "content/tool/stages/LandmarkArt.h"
#include "content/tool/stages/LandmarkScene.h"
#include "content/tool/stages/Scenery.h"
#include "content/tool/stages/SheetFigures.h"

#include <memory>
#include <mutex>

namespace content {

// Every photograph and figure of the scenery, decoded once and then shared by all threads.
class Library {
public:
    explicit Library(unsigned threads);

    const Image& pixelsOf(const Photo& photo) const { return m_Photos[&photo - allPhotos().data()]; }
    const Figure& figure(char32_t character) const { return m_Figures.at(character); }
    // Whether the two photos, cropped about their subjects, look alike at a glance whatever their colouring.
    bool lookAlike(const Photo& first, const Photo& second) const;

    // Drawn when first asked for, since a pack needs only four of them.
    const LandmarkScene& landmarkScene(int number) const;
    // What stands about the landmarks of the city.
    const Theme& landmarkTheme(int episode) const { return m_LandmarkThemes.at(episode - 1); }

private:
    struct Drawn {
        std::once_flag once;
        LandmarkScene scene;
    };

    std::vector<Image> m_Photos;
    std::map<char32_t, Figure> m_Figures;
    std::vector<Glance> m_Glances;
    LandmarkArt m_LandmarkArt;
    std::vector<LandmarkThings> m_LandmarkThings;
    std::vector<Theme> m_LandmarkThemes;
    std::unique_ptr<Drawn[]> m_LandmarkScenes;
};

} // namespace content
