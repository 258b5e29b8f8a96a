#pragma once

#include "content/tool/stages/Figure.h"
#include "content/tool/stages/Glance.h"
#include "content/tool/stages/Scenery.h"

namespace content {

// Every photograph and figure of the scenery, decoded once and then shared by all threads.
class Library {
public:
    explicit Library(unsigned threads);

    const Image& pixelsOf(const Photo& photo) const { return m_Photos[&photo - allPhotos().data()]; }
    const Figure& figure(char32_t character) const { return m_Figures.at(character); }
    // Whether the two photos, cropped about their subjects, look alike at a glance whatever their colouring.
    bool lookAlike(const Photo& first, const Photo& second) const;

private:
    std::vector<Image> m_Photos;
    std::map<char32_t, Figure> m_Figures;
    std::vector<Glance> m_Glances;
};

} // namespace content
