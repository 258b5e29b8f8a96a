#pragma once

#include <vector>

// Plays a score into samples.
namespace content {

struct Score;

constexpr int kSampleRate = 44100;

// One channel, scaled to the score's peak. What rings past the end of a loop sounds at its start.
std::vector<float> synthesise(const Score& score);

} // namespace content
