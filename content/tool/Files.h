#pragma once

#include <string>
#include <string_view>

// Whole files in and out; any failure ends the tool.
namespace content {

std::string readFile(const std::string& path);

// Creates the folders above the file as needed.
void writeFile(const std::string& path, std::string_view bytes);

} // namespace content
