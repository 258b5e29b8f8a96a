#pragma once

#include <string>

namespace content {

// Makes the cities' flags and the rows of the language picker from a folder of 4:3 flag drawings.
void saveFlags(const std::string& drawings, const std::string& imagesFolder);

} // namespace content
