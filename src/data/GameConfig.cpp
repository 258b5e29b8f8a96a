/*
 * Holds the map spots, daily rewards and stage definitions, and does the arithmetic that links
 * stage, landmark and episode numbers, all of which count from 1. The spots are filled in on
 * construction, whereas the content size and the definitions stay empty until setContentSize and
 * setStageJson are called. Lookups with a number outside their table fall back to a default, an
 * empty text or the first entry instead of failing.
 */
#include "data/GameConfig.h"

#include "data/UserInfo.h"
#include "engine/io/Files.h"
#include "util/JsonUtil.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr std::string_view kBuiltInResourceVersion = "0008";

// The values stand as x, y, zOrder, id, which is not the parameter order of setStagePosition.
// zOrder rises as y falls, so a new or moved spot needs a value that fits its neighbours.
constexpr StagePosition kSpots[] = {
    {-61, -170, 15, 1},  {-111, -136, 14, 2}, {-161, -102, 13, 3}, {-211, -68, 12, 4},  {-261, -32, 11, 5},
    {-318, 10, 10, 101}, {-262, 58, 9, 6},    {-212, 92, 8, 7},    {-162, 126, 7, 8},   {-112, 160, 6, 9},
    {-62, 194, 5, 10},   {-2, 234, 4, 102},   {62, 194, 5, 11},    {111, 160, 6, 12},   {161, 126, 7, 13},
    {211, 92, 8, 14},    {261, 58, 9, 15},    {317, 10, 10, 103},  {259, -32, 11, 16},  {209, -68, 12, 17},
    {161, -102, 13, 18}, {111, -136, 14, 19}, {62, -170, 15, 20},  {-2, -211, 16, 104},
};

constexpr DailyReward kDailyRewards[kDailyStampDays] = {
    {CATEGORY_ITEM, ITEM_COMBO, 1}, {CATEGORY_ITEM, ITEM_SHIELD, 1}, {CATEGORY_ITEM, ITEM_HINT, 1},
    {CATEGORY_ITEM, ITEM_COMBO, 2}, {CATEGORY_ITEM, ITEM_SHIELD, 2}, {CATEGORY_ITEM, ITEM_HINT, 2},
    {CATEGORY_GEM, ITEM_NONE, 30},
};

bool isLetterOrDigit(char byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// Every connect comes here, so an asset that is the same as last time is not parsed again.
void loadDefinitions(const std::string& asset, int count, std::vector<StageListInfo>& table, std::size_t& loadedHash)
{
    const std::string text = files::read(asset).value_or("");
    const std::size_t hash = std::hash<std::string>()(text);
    // The new hash is stored even when the parsing goes ahead. The check for an empty table makes
    // a load that gave nothing be tried again, though the text is the same.
    if (std::exchange(loadedHash, hash) == hash && !table.empty())
        return;

    table.clear();
    if (text.empty())
        return;

    const JsonDocument definitions = JsonUtil::parse(text);
    // One entry more than the count, so that a number is its own index and entry 0 stays empty.
    table.resize(count + 1);
    for (int number = 1; number <= count; ++number)
        table[number].text = JsonUtil::getStr(definitions, std::to_string(number));
}

std::string definitionIn(const std::vector<StageListInfo>& table, int number)
{
    // std::ssize is signed, so the comparison with number involves no unsigned conversion. An
    // unloaded table has size 0 and gives "" for every number.
    return number >= 0 && number < std::ssize(table) ? table[number].text : "";
}

} // namespace

GameConfig* GameConfig::getInstance()
{
    return immortal<GameConfig>();
}

GameConfig::GameConfig()
{
    setEpisodeStage();
}

void GameConfig::setEpisodeStage()
{
    // Cleared first, so that a repeated call does not double the spots.
    m_StagePositionList.clear();
    for (const StagePosition& spot : kSpots)
        setStagePosition(spot.id, spot.x, spot.y, spot.zOrder);
}

void GameConfig::setStagePosition(int id, int x, int y, int zOrder)
{
    m_StagePositionList.push_back({x, y, zOrder, id});
}

StagePosition GameConfig::getStagePosition(int stage) const
{
    // The last stage of a page leaves no remainder: 43 gives spot 3, but 40 gives 0 and has to be
    // read as 20.
    const int place = stage % kStagesPerEpisode;
    const auto spot =
        std::ranges::find(m_StagePositionList, place == 0 ? kStagesPerEpisode : place, &StagePosition::id);
    return spot != m_StagePositionList.end() ? *spot : StagePosition{};
}

int GameConfig::hudMargin()
{
    // A quarter of the extra height: content 800 high against a base of 640 gives 40. The result
    // is 0 until setContentSize has run.
    return (getInstance()->m_ContentHeight - getInstance()->m_BaseHeight) / 4;
}

Vec2 GameConfig::center()
{
    return {getInstance()->m_ContentWidth / 2, getInstance()->m_ContentHeight / 2};
}

void GameConfig::setContentSize(int width, int height)
{
    m_ContentWidth = width;
    m_ContentHeight = height;
    m_BaseWidth = 1080;
    m_BaseHeight = 640;

    const auto ratio = [](int size, int base) { return static_cast<float>(size) / static_cast<float>(base); };
    // The larger ratio covers the screen and the other direction overflows. For 1920 x 1080 the
    // ratios are 1.78 and 1.69, so the scale is 1.78; with the 960 base it is 2.
    m_FillScale = std::max(ratio(width, m_BaseWidth), ratio(height, m_BaseHeight));
    m_FillScale960 = std::max(ratio(width, 960), ratio(height, m_BaseHeight));
}

std::string GameConfig::getResourceVersion()
{
    // The server's text names a folder that is deleted and rewritten, so it must be a plain name.
    const bool isPlain = m_ResourceVersion.size() == kBuiltInResourceVersion.size() &&
                         std::ranges::all_of(m_ResourceVersion, isLetterOrDigit);
    // Equal length makes the text comparison work like a numeric one for digits: "0012" is above
    // "0008". An older, empty or malformed version gives the built-in one.
    return isPlain && m_ResourceVersion > kBuiltInResourceVersion ? m_ResourceVersion
                                                                  : std::string(kBuiltInResourceVersion);
}

bool GameConfig::isEnabledNextEpisode()
{
    const UserInfo* user = UserInfo::getInstance();
    const UserEpisode* current = user->m_CurrentEpisode;
    // The episode limit is tested before getLastStage is called, which would return 0 for the last
    // episode and so name no stage.
    return current && current->m_Episode < kEpisodeCount && current->m_Status == EPISODE_TICKETED &&
           user->getStageCount(getLastStage(current->m_Episode), false) >= 1;
}

int GameConfig::getLastStage(int episode)
{
    return episode < kEpisodeCount ? episode * kStagesPerEpisode : 0;
}

int GameConfig::getStageToEpisode(int stage)
{
    return getEpisodeOf(stage, false);
}

int GameConfig::getLandmarkStageToEpisode(int landmark)
{
    return getEpisodeOf(landmark, true);
}

int GameConfig::getEpisodeOf(int number, bool landmark)
{
    // In 64 bits, because the number may come from an answer.
    const auto episode = static_cast<int>((number - 1LL) / (landmark ? kLandmarksPerEpisode : kStagesPerEpisode) + 1);
    // Stage 20 gives 19 / 20 + 1 = 1 and stage 21 gives 2; landmark 5 gives 4 / 4 + 1 = 2. A
    // number past the end, such as stage 541 with episode 28, goes back to episode 1. So does 0,
    // because the division rounds towards zero.
    return episode > kEpisodeCount ? 1 : episode;
}

DailyReward GameConfig::getDailyItem(int day)
{
    // A day outside 1 to 7 gets the first day's reward.
    return kDailyRewards[day >= 1 && day <= kDailyStampDays ? day - 1 : 0];
}

void GameConfig::setStageJson()
{
    // Each table has its own hash, so a change to one asset does not cause the other to be parsed
    // again.
    loadDefinitions("json/stage.json", kStageCount, m_StageInfoList, m_StageAssetHash);
    loadDefinitions("json/landmark_stage.json", kLandmarkCount, m_LandmarkInfoList, m_LandmarkAssetHash);
}

std::string GameConfig::getStageInfo(int stage) const
{
    return definitionIn(m_StageInfoList, stage);
}

std::string GameConfig::getLandMarkInfo(int landmark) const
{
    return definitionIn(m_LandmarkInfoList, landmark);
}

std::string GameConfig::getLandmarkName(int landmark, std::string_view languageCode) const
{
    // The stored definition is itself JSON text and is parsed on each call, so a caller that needs
    // the name often should keep it.
    const JsonDocument definition = JsonUtil::parse(getLandMarkInfo(landmark));
    const std::string name = JsonUtil::getStr(definition, languageCode);
    return name.empty() ? JsonUtil::getStr(definition, "en") : name;
}

} // namespace velmora
