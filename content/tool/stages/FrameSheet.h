#pragma once

#include "content/tool/Image.h"

namespace content {

// Packs named frames into one picture, row by row, and describes them in a property list.
class FrameSheet {
public:
    void add(std::string name, Image pixels);

    Image picture() const;
    std::string propertyList(const std::string& pictureName) const;

private:
    struct Frame {
        std::string name;
        Image pixels;
        Rect place;
    };

    std::vector<Frame> m_Frames;
    Rect m_Bounds;
};

} // namespace content
