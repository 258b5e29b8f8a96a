/*
 * Turns a stage or landmark number into the paths of its pictures and frame sheet, and an episode
 * into the URL of its pack. The episode found from the number picks the root folder, either the
 * bundled images or the unpacked pack. The resource version is part of both the pack folder and
 * the URL, so a new version leads to a new place on disk and on the server.
 */
#include "data/StageFiles.h"

#include "data/BuildSettings.h"
#include "data/GameConfig.h"
#include "engine/io/Files.h"

#include <fmt/core.h>

namespace velmora::StageFiles {

namespace {

std::string lastDigits(int number, std::size_t count)
{
    // The zeros in front make the text long enough for any cut: 21 with a count of 4 becomes
    // "000021" and leaves "0021". A number with more digits than that loses its leading ones.
    const std::string padded = std::string(count, '0') + std::to_string(number);
    return padded.substr(padded.size() - count);
}

std::string packBaseUrl()
{
    return fmt::format("{}mobile/{}/", buildSettings().contentUrl, GameConfig::getResourceVersion());
}

std::string directoryOf(int number, bool landmark)
{
    const int episode = GameConfig::getEpisodeOf(number, landmark);
    return fmt::format("{}{}/{}/", episode < 2 ? "images/stageimg/" : packDirectory(), episodeKey(episode),
                       landmark ? "landmark" : stageKey(number));
}

std::string pictureKey(int number, bool landmark, int step)
{
    // The landmark stages of an episode share one folder, so their files are told apart by stage
    // key. An ordinary stage has a folder of its own, where the step is enough: step 1 gives "01".
    return landmark ? stageKey(number) : fmt::format("0{}", step);
}

} // namespace

std::string episodeKey(int episode)
{
    return lastDigits(episode, 3);
}

std::string stageKey(int number)
{
    return lastDigits(number, 4);
}

std::string packsDirectory()
{
    return engine::files::writableDirectory() + "episode/";
}

std::string packDirectory()
{
    return packsDirectory() + GameConfig::getResourceVersion() + "/";
}

std::string packUrl(int episode)
{
    return packBaseUrl() + episodeKey(episode) + ".zip";
}

std::string packVersionUrl()
{
    return packBaseUrl() + "version.txt";
}

std::string frameSheet(int number, bool landmark)
{
    return fmt::format("{}{}.plist", directoryOf(number, landmark), landmark ? stageKey(number) : "spot");
}

std::string stepPicture(int number, bool landmark, int step)
{
    return fmt::format("{}bg_{}.jpg", directoryOf(number, landmark), pictureKey(number, landmark, step));
}

std::string frameName(int number, bool landmark, int step, std::string_view spotId)
{
    return fmt::format("{}/{}.png", pictureKey(number, landmark, step), spotId);
}

} // namespace velmora::StageFiles
