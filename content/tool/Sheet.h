#pragma once

#include "content/tool/Image.h"

#include <set>
#include <string>
#include <vector>

namespace content {

// An SVG file in which each `<svg data-picture="…">` child of the root is one picture of the game.
class Sheet {
public:
    struct Picture {
        std::string name;
        Rect area;
    };

    // Ends the tool when the file is malformed or two of its pictures overlap.
    explicit Sheet(std::string path);

    const std::vector<Picture>& pictures() const { return m_Pictures; }

    // This sheet and every sheet that it refers to, directly or through another.
    std::set<std::string> sources() const;

    void savePictures(const std::string& folder) const;

private:
    void add(Picture picture);

    std::string m_Path;
    std::vector<Picture> m_Pictures;
};

// Ends the tool when two pictures of these sheets have the same name.
void checkPictureNames(const std::vector<std::string>& sheetPaths);

} // namespace content
