/*
 * Keeps the state of the stage being played and chooses the differences of each step. onInfoUpdate
 * resets the stage, readDefinition sorts the JSON into candidates by step, and onUpdate turns
 * those of the current step into m_StageItems. Each found difference leaves that list, and an
 * empty list dispatches "stage_completed". Candidates are moved out when used, so each step can be
 * picked only once for a definition.
 */
#include "stage/StageInfo.h"

#include "data/GameConfig.h"
#include "data/StageFiles.h"
#include "engine/gfx/FrameCache.h"
#include "engine/scene/Events.h"
#include "frame/GameManager.h"
#include "ui/LanguageManager.h"
#include "util/CommonUtil.h"
#include "util/JsonUtil.h"
#include "util/StringUtil.h"

#include <fmt/format.h>

#include <algorithm>

namespace velmora {
namespace {

constexpr int kSpotsPerStep = 5;
constexpr int kSpotsPerLandmark = 7;
// Rejected candidates stay in the pool, so without this limit drawSpots would never end when too
// few are usable.
constexpr int kMaxDraws = 301;

constexpr int kDefaultStar1Score = 2500;
constexpr int kDefaultStar2Score = 4500;
constexpr int kDefaultStar3Score = 8000;

// A score of 0 counts as not given and takes the standard.
int threshold(const JsonValue& definition, std::string_view name, int standard)
{
    const int score = JsonUtil::getInt(definition, name);
    return score != 0 ? score : standard;
}

} // namespace

StageInfo* StageInfo::create(int stage, const std::string& definition, int step, bool isLandmark, int playcount)
{
    auto* info = make<StageInfo>();
    info->onInfoUpdate(stage, definition, step, isLandmark, playcount);
    return info;
}

StageInfo* StageInfo::running()
{
    return GameManager::getInstance()->m_StageInfo;
}

std::string StageInfo::titleOf(int stage, bool isLandmark)
{
    const LanguageManager* language = LanguageManager::getInstace();
    return isLandmark ? GameConfig::getInstance()->getLandmarkName(stage, language->m_LanguageCode)
                      : StringUtil::format(language->getText("popup_title_stage"), std::to_string(stage));
}

// The score, misses, time bonus and boosters are left as they are; only create gives a stage that
// starts from zero in those too.
void StageInfo::onInfoUpdate(int stage, const std::string& definition, int step, bool isLandmark, int playcount)
{
    m_Stage = stage;
    m_Step = step;
    m_IsLandmark = isLandmark;
    m_PlayCount = playcount;
    m_AdHintCount = 0;
    m_StageItems.clear();

    readDefinition(definition);
    onUpdate();
}

void StageInfo::readDefinition(const std::string& definition)
{
    // Cleared before parsing, so that a definition that isn't an object leaves no candidates from
    // the stage before.
    m_StepDefinitions = {};
    const JsonDocument root = JsonUtil::parse(definition);
    if (!root.IsObject())
        return;

    for (int step = 1; step <= kStepCount; ++step)
        for (const JsonValue& spot : JsonUtil::getElements(root, fmt::format("step{}_definition", step)))
            m_StepDefinitions[step - 1].push_back({JsonUtil::getInt(spot, "x"), JsonUtil::getInt(spot, "y"),
                                                   JsonUtil::getInt(spot, "group"), JsonUtil::getStr(spot, "id")});

    m_Star1Score = threshold(root, "star1score", kDefaultStar1Score);
    m_Star2Score = threshold(root, "star2score", kDefaultStar2Score);
    m_Star3Score = threshold(root, "star3score", kDefaultStar3Score);
}

void StageInfo::onUpdate()
{
    // Step 3 reads index 2; a step outside 1 to 5 falls back to the candidates of step 1.
    const int index = m_Step >= 1 && m_Step <= kStepCount ? m_Step - 1 : 0;
    std::vector<StageItem> candidates = std::exchange(m_StepDefinitions[index], {});

    m_SpotCount = m_IsLandmark ? kSpotsPerLandmark : kSpotsPerStep;
    // Exactly as many candidates as needed are taken whole and in order, without a look at their
    // frames. With 8 for an ordinary step, five are drawn at random; with 3, at most three can be.
    if (std::ssize(candidates) == m_SpotCount)
        m_StageItems.insert(m_StageItems.end(), candidates.begin(), candidates.end());
    else
        drawSpots(std::move(candidates));
}

void StageInfo::drawSpots(std::vector<StageItem> pool)
{
    for (int draw = 0; draw < kMaxDraws && !pool.empty() && getItemLeftCount() < m_SpotCount; ++draw) {
        const auto spot = pool.begin() + CommonUtil::getRandom(0, static_cast<int>(pool.size()) - 1);
        const bool taken = std::ranges::count(m_StageItems, spot->id, &StageItem::id) > 0;
        // A duplicate id or a missing frame uses up a draw and leaves the pool as it is.
        if (taken || !spriteFrames().find(frameName(spot->id)))
            continue;

        // Copied before the erase, which invalidates the iterator.
        m_StageItems.push_back(*spot);
        pool.erase(spot);
    }
}

void StageInfo::onNextStep()
{
    // Raised first, because both the choice of candidates and the frame names depend on m_Step.
    ++m_Step;
    m_StageItems.clear();
    onUpdate();
}

void StageInfo::onSpotIt(const std::string& id)
{
    // An id that isn't in the list removes nothing.
    if (const auto found = std::ranges::find(m_StageItems, id, &StageItem::id); found != m_StageItems.end())
        m_StageItems.erase(found);
    if (m_StageItems.empty())
        dispatch("stage_completed");
}

void StageInfo::onStageComplete()
{
    // Uses the score before any penalty for misses; StageComplete later works out the shown stars
    // from the reduced one.
    m_Star = starsFor(m_Score);
}

std::string StageInfo::getItemHint() const
{
    return m_StageItems.empty() ? "" : m_StageItems[CommonUtil::getRandom(0, getItemLeftCount() - 1)].id;
}

std::string StageInfo::getNotFindID() const
{
    std::string ids;
    for (const StageItem& item : m_StageItems)
        ids += item.id + ',';
    return ids;
}

std::string StageInfo::frameName(const std::string& id) const
{
    return StageFiles::frameName(m_Stage, m_IsLandmark, m_Step, id);
}

} // namespace velmora
