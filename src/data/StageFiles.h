#pragma once

#include <string>
#include <string_view>

// Where the pictures of a stage lie: episode 1 among the assets, every later one in its downloaded pack.
// `number` is a stage, or a landmark stage when `landmark` is set; its episode follows from it.
namespace velmora::StageFiles {

// "002" and "0021".
std::string episodeKey(int episode);
std::string stageKey(int number);

// The folder that packs are unpacked into, one for each version below `packsDirectory`; both end in a slash.
std::string packsDirectory();
std::string packDirectory();
std::string packUrl(int episode);
std::string packVersionUrl();

std::string frameSheet(int number, bool landmark);
// A landmark stage has one picture, whatever the step.
std::string stepPicture(int number, bool landmark, int step);
// The name of a difference's frame in the frame sheet.
std::string frameName(int number, bool landmark, int step, std::string_view spotId);

} // namespace velmora::StageFiles
