/*
 * Creates StageInfo objects directly, without playing, and checks how a step's differences are
 * drawn, how a score becomes stars and when a step is complete. The fixture launches the game and
 * loads the picture sheet of stage 2, because a draw accepts only ids that have a frame.
 */
#include "stage/StageInfo.h"

#include "data/GameConfig.h"
#include "data/StageFiles.h"
#include "engine/gfx/FrameCache.h"
#include "support/GameTest.h"
#include "util/JsonUtil.h"

#include <set>

using namespace velmora;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

class RunningStage : public GameTest {
protected:
    RunningStage()
    {
        player.launch();
        GameConfig::getInstance()->setStageJson();
        spriteFrames().addSheet(StageFiles::frameSheet(2, false));
        const JsonDocument definition = JsonUtil::parse(GameConfig::getInstance()->getStageInfo(2));
        for (const JsonValue& spot : JsonUtil::getElements(definition, "step1_definition"))
            framed.push_back(JsonUtil::getStr(spot, "id"));
    }

    // Returns the ids in the order in which the stage holds them. The candidates carry nothing but
    // an id.
    static std::vector<std::string> pickedFrom(const std::vector<std::string>& candidates)
    {
        std::string spots;
        for (const std::string& id : candidates)
            spots += (spots.empty() ? "" : ",") + (R"({"id":")" + id + R"("})");

        std::vector<std::string> ids;
        for (const StageItem& item :
             StageInfo::create(2, R"({"step1_definition":[)" + spots + "]}", 1, false, 0)->m_StageItems)
            ids.push_back(item.id);
        return ids;
    }

    std::vector<std::string> framed; // the ids of step 1 that the sheet holds
};

// Five candidates leave nothing to draw, so order and repeats stay.
TEST_F(RunningStage, ExactlyFiveCandidatesAreTakenAsTheyStand)
{
    EXPECT_THAT(pickedFrom({"e", "a", "a", "c", "b"}), ElementsAre("e", "a", "a", "c", "b"));
}

TEST_F(RunningStage, MoreCandidatesGiveFiveDistinctOnesThatVaryFromPlayToPlay)
{
    std::set<std::string> everPicked;
    // Thirty plays together must bring up each framed id, and none beyond them.
    for (int play = 0; play < 30; ++play) {
        const auto picked = pickedFrom(framed);
        EXPECT_EQ(std::set(picked.begin(), picked.end()).size(), 5u);
        everPicked.insert(picked.begin(), picked.end());
    }
    EXPECT_THAT(everPicked, UnorderedElementsAreArray(framed));
    EXPECT_GT(everPicked.size(), 5u);
}

// Six candidates do cause a draw. Without the repeat and the two unframed ids only three remain,
// and the stage makes do with them.
TEST_F(RunningStage, ADrawLeavesOutRepeatsAndCandidatesWithoutAFrame)
{
    EXPECT_THAT(pickedFrom({framed[0], "none", framed[1], framed[0], framed[2], "gone"}),
                UnorderedElementsAreArray(framed.data(), 3));
}

// A threshold of 0 counts as not given and falls back on 4500, while the one written as a string
// is read as 6000. Even 100 points, below the first threshold, earn one star.
TEST_F(RunningStage, StarsFollowTheThresholdsOfWhichEachHasItsOwnDefault)
{
    StageInfo* info = StageInfo::create(2, R"({"star1score":900,"star2score":0,"star3score":"6000"})", 1, false, 0);
    for (const auto& [score, stars] : {std::pair{100, 1}, {4499, 1}, {4500, 2}, {5999, 2}, {6000, 3}}) {
        info->m_Score = score;
        info->onStageComplete();
        EXPECT_EQ(info->m_Star, stars) << score;
    }
}

TEST_F(RunningStage, OnlyTheLastDifferenceCompletesTheStep)
{
    int completions = 0;
    listenGlobally("stage_completed", [&](const Event&) { ++completions; });
    StageInfo* info = StageInfo::create(2, "{}", 1, false, 0);
    info->m_StageItems = {{.id = "a1"}, {.id = "b7"}};

    // An id that is not in the list changes nothing. The list of open ids ends with a comma.
    info->onSpotIt("other");
    EXPECT_EQ(info->getNotFindID(), "a1,b7,");
    info->onSpotIt("a1");
    EXPECT_EQ(info->getItemHint(), "b7");
    EXPECT_EQ(completions, 0);

    info->onSpotIt("b7");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(info->getItemHint(), "");
}

} // namespace
