/*
 * Pins down the arithmetic and fallbacks of the game's tables: which episode a stage or landmark
 * belongs to, where its pictures lie, how definitions are loaded, and how screen scale, daily
 * rewards and the next city are worked out. Most cases sit on both sides of a limit. GameConfig
 * and UserInfo are reached through static members and shared instances, so the tests set the
 * fields they depend on first.
 */
#include "data/GameConfig.h"

#include "data/BuildSettings.h"
#include "data/StageFiles.h"
#include "data/UserInfo.h"
#include "engine/io/Files.h"
#include "support/Sandbox.h"

#include <climits>

using namespace velmora;
using namespace engine;

using GameTables = Sandbox;

TEST_F(GameTables, StagesBelongToEpisodesAndSpots)
{
    // An episode has 20 stages, so 20 is the last of episode 1 and 21 the first of episode 2.
    // Numbers outside 1 to 540 fall back to episode 1.
    for (const auto& [stage, episode] : {std::pair{0, 1}, {20, 1}, {21, 2}, {540, 27}, {541, 1}})
        EXPECT_EQ(GameConfig::getStageToEpisode(stage), episode) << stage;
    // The same with 4 landmarks per episode: 27 * 4 = 108.
    for (const auto& [landmark, episode] : {std::pair{4, 1}, {5, 2}, {108, 27}, {109, 1}})
        EXPECT_EQ(GameConfig::getLandmarkStageToEpisode(landmark), episode) << landmark;
    EXPECT_EQ(GameConfig::getLastStage(26), 520);
    // The last episode answers 0, not 540.
    EXPECT_EQ(GameConfig::getLastStage(27), 0);

    std::vector<int> numbers;
    for (const StagePosition& spot : GameConfig::getInstance()->m_StagePositionList)
        numbers.push_back(spot.numberIn(2));
    // City 2 has 24 spots: after each five stages comes one of its landmarks, 5 to 8.
    EXPECT_THAT(numbers, testing::ElementsAre(21, 22, 23, 24, 25, 5, 26, 27, 28, 29, 30, 6, 31, 32, 33, 34, 35, 7, 36,
                                              37, 38, 39, 40, 8));
    // A city number from a spoiled answer, far past the last city.
    EXPECT_EQ(GameConfig::getInstance()->m_StagePositionList.front().numberIn(INT_MAX - 1), kStageCount + 1);
    // Multiplying such a number by 4 would overflow an int, so the result stops one past the last
    // landmark.
    EXPECT_EQ(firstLandmarkOf(INT_MAX), kLandmarkCount + 1);
    // Stage 40 is the 20th of its city. A number without a spot gives id 0.
    EXPECT_EQ(GameConfig::getInstance()->getStagePosition(40).id, 20);
    EXPECT_EQ(GameConfig::getInstance()->getStagePosition(-3).id, 0);
}

TEST_F(GameTables, OnlyFourLettersOrDigitsCanNameThePackFolder)
{
    // "0007" has the right form but is still refused in favour of "0008". "a/.." has the right
    // length but would change the path, and "éé" is four bytes in UTF-8 without being ASCII
    // letters.
    for (const char* refused : {"", "0007", "00012", "a/..", "9/..", "9 99", "éé"}) {
        GameConfig::m_ResourceVersion = refused;
        EXPECT_EQ(GameConfig::getResourceVersion(), "0008") << refused;
    }
    GameConfig::m_ResourceVersion = "00aZ";
    EXPECT_EQ(GameConfig::getResourceVersion(), "00aZ");
}

TEST_F(GameTables, TheFirstEpisodeLiesInTheAssetsAndTheOthersInTheirPack)
{
    const std::string pack = files::writableDirectory() + "episode/0008/";
    EXPECT_EQ(StageFiles::frameSheet(7, false), "images/stageimg/001/0007/spot.plist");
    // Landmark 9 is the first of episode 3, hence folder 003.
    EXPECT_EQ(StageFiles::frameSheet(9, true), pack + "003/landmark/0009.plist");
    EXPECT_EQ(StageFiles::stepPicture(21, false, 3), pack + "002/0021/bg_03.jpg");
    EXPECT_EQ(StageFiles::stepPicture(4, true, 1), "images/stageimg/001/landmark/bg_0004.jpg");
    // A stage's frame is filed under its two-digit step, a landmark's under its own four-digit
    // number.
    EXPECT_EQ(StageFiles::frameName(21, false, 3, "a"), "03/a.png");
    EXPECT_EQ(StageFiles::frameName(12, true, 1, "a"), "0012/a.png");
    EXPECT_EQ(StageFiles::packUrl(2), buildSettings().contentUrl + "mobile/0008/002.zip");
}

TEST_F(GameTables, ADefinitionThatIsMissingDamagedOrOutsideTheTableIsEmpty)
{
    allowMissingAssets();
    // Makes the files written below stand in for the shipped ones.
    files::setAssetDirectory(files::writableDirectory());
    writeFile("json/stage.json", R"({"1":"one","2":2,"540":"last","541":"beyond"})");
    // The value is a string that itself holds JSON, with one name per language; a language it
    // lacks gets the English name.
    writeFile("json/landmark_stage.json", R"({"1":"{\"en\":\"Tower\",\"de\":\"Turm\"}"})");
    GameConfig& config = *GameConfig::getInstance();
    config.setStageJson();
    // Loading twice must give the same result as loading once.
    config.setStageJson();
    EXPECT_EQ(config.getStageInfo(1) + config.getStageInfo(540), "onelast");
    for (const int stage : {-1, 0, 2, 3, 541})
        EXPECT_EQ(config.getStageInfo(stage), "") << stage;
    EXPECT_EQ(config.getLandmarkName(1, "de"), "Turm");
    EXPECT_EQ(config.getLandmarkName(1, "fr"), "Tower");

    // The closing brace is missing. A failed load has to empty the table instead of keeping the
    // earlier entries.
    writeFile("json/stage.json", R"({"1":"one")");
    files::remove(files::writableDirectory() + "json/landmark_stage.json");
    config.setStageJson();
    EXPECT_EQ(config.getStageInfo(1) + config.getLandmarkName(1, "en"), "");
}

TEST_F(GameTables, TheScreenTheStampCardAndTheNextCityFollowTheirRules)
{
    GameConfig& config = *GameConfig::getInstance();
    config.setContentSize(1100, 640);
    EXPECT_EQ(std::pair(config.m_BaseWidth, config.m_BaseHeight), std::pair(1080, 640));
    EXPECT_FLOAT_EQ(config.m_FillScale, 1100.0f / 1080);
    EXPECT_FLOAT_EQ(config.m_FillScale960, 1100.0f / 960);
    config.setContentSize(960, 720);
    // The larger ratio wins: 720 / 640 = 1.125 beats the width's ratio here, whereas above the
    // width decided.
    EXPECT_EQ(std::pair(config.m_FillScale, config.m_FillScale960), std::pair(1.125f, 1.125f));

    std::vector<std::tuple<int, int, int>> days;
    for (int day = 0; day <= 8; ++day) {
        const DailyReward reward = GameConfig::getDailyItem(day);
        days.emplace_back(reward.kind, reward.item, reward.count);
    }
    // Days 1 to 3 give one item each, 4 to 6 the same items doubled, and day 7 gives 30 of kind 4.
    // Days 0 and 8 lie outside the week and get the reward of day 1.
    EXPECT_THAT(days, testing::ElementsAre(std::tuple(5, 1, 1), std::tuple(5, 1, 1), std::tuple(5, 2, 1),
                                           std::tuple(5, 4, 1), std::tuple(5, 1, 2), std::tuple(5, 2, 2),
                                           std::tuple(5, 4, 2), std::tuple(4, 0, 30), std::tuple(5, 1, 1)));

    UserInfo& user = *UserInfo::getInstance();
    for (const int episode : {1, 27}) {
        user.m_CurrentEpisode = UserEpisode::create();
        user.m_CurrentEpisode->m_Episode = episode;
        user.m_CurrentEpisode->m_Status = EPISODE_TICKETED;
        // Stage 20 * episode is the last of its city. One star there opens the next city, except
        // after episode 27, which has none.
        user.m_StageList = {{.star = 0, .stage = 20 * episode}};
        EXPECT_FALSE(GameConfig::isEnabledNextEpisode()) << episode;
        user.m_StageList.front().star = 1;
        EXPECT_EQ(GameConfig::isEnabledNextEpisode(), episode == 1) << episode;
    }
}
