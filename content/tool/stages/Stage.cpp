/*
 * Numbers the stages of the journey and builds the file and frame names that follow from a number.
 * Stages and landmark stages are numbered apart, each from 1, with their own count per episode.
 */
#include "content/tool/stages/Stage.h"

#include <fmt/core.h>

namespace content {
namespace {

int countPerEpisode(bool isLandmark)
{
    return isLandmark ? kLandmarksPerEpisode : kStagesPerEpisode;
}

std::string folderOf(const Stage& stage)
{
    return stage.isLandmark ? fmt::format("{:03}/landmark", stage.episode())
                            : fmt::format("{:03}/{:04}", stage.episode(), stage.number);
}

} // namespace

std::vector<Stage> Stage::ofEpisode(int episode)
{
    std::vector<Stage> stages;
    for (const bool landmark : {false, true}) {
        for (int place = 1; place <= countPerEpisode(landmark); ++place)
            stages.push_back({(episode - 1) * countPerEpisode(landmark) + place, landmark});
    }
    return stages;
}

// Landmark 5 gives (5 - 1) / 4 + 1 = 2; taking one off first keeps landmark 4 in episode 1.
int Stage::episode() const
{
    return (number - 1) / countPerEpisode(isLandmark) + 1;
}

// The last ordinary stage, 540, gives 539 / 539 = 1.
float Stage::progress() const
{
    return static_cast<float>(number - 1) / static_cast<float>(kEpisodeCount * countPerEpisode(isLandmark) - 1);
}

std::string Stage::pictureFile(int step) const
{
    return folderOf(*this) + (isLandmark ? fmt::format("/bg_{:04}.jpg", number) : fmt::format("/bg_{:02}.jpg", step));
}

std::string Stage::sheetFile(const char* extension) const
{
    return folderOf(*this) + (isLandmark ? fmt::format("/{:04}", number) : "/spot") + extension;
}

std::string Stage::frameName(int step, int candidate) const
{
    const std::string prefix = isLandmark ? fmt::format("{:04}", number) : fmt::format("{:02}", step);
    return fmt::format("{}/{}.png", prefix, differenceId(step, candidate));
}

std::string Stage::differenceId(int step, int candidate)
{
    // Step 2 with candidate 3 gives "2d".
    return fmt::format("{}{:c}", step, 'a' + candidate);
}

} // namespace content
