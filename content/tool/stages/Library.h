#pragma once

#include "content/tool/stages/Figure.h"
#include "content/tool/stages/Scenery.h"

namespace content {

// Every photograph and figure of the scenery, decoded once and then shared by all threads.
class Library {
public:
    explicit Library(unsigned threads);

    const Image& pixelsOf(const Photo& photo) const { return m_Photos[&photo - allPhotos().data()]; }
    const Figure& figure(char32_t character) const { return m_Figures.at(character); }

private:
    std::vector<Image> m_Photos;
    std::map<char32_t, Figure> m_Figures;
};

} // namespace content
