#pragma once

#include <string>
#include <vector>

namespace content {

constexpr int kEpisodeCount = 27;
constexpr int kStagesPerEpisode = 20;
constexpr int kLandmarksPerEpisode = 4;

// A stage or a landmark stage: where it lies on the journey, and the names that the game looks for.
struct Stage {
    int number = 1;
    bool isLandmark = false;

    static std::vector<Stage> ofEpisode(int episode);

    int episode() const;
    int stepCount() const { return isLandmark ? 1 : 5; }
    // More than a step shows, so that a replay differs.
    int candidateCount() const { return isLandmark ? 10 : 8; }
    // 0 at the start of the journey, 1 at its end.
    float progress() const;

    // Files are named from the top of a pack; steps count from 1 and candidates from 0.
    std::string pictureFile(int step) const;
    std::string sheetFile(const char* extension) const;
    std::string frameName(int step, int candidate) const;
    static std::string differenceId(int step, int candidate);
};

} // namespace content
