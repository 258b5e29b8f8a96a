#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The local server's file helper; it shares no code with the game that it serves.
namespace desktop {

// Gives "" for a file that cannot be read.
inline std::string readFile(const std::string& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

} // namespace desktop
