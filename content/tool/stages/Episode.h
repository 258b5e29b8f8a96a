#pragma once

#include <string>

// The pictures and frame sheets of an episode, below a folder named by its three digits.
namespace content {

void saveEpisode(int episode, const std::string& folder, unsigned threads);

// The zip appears whole or not at all.
void savePack(int episode, const std::string& zipFile, unsigned threads);

} // namespace content
