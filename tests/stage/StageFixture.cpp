/*
 * Loads stages without going through the map, and lets tests replace a stage's definition, count
 * events and count shown pictures.
 */
#include "StageFixture.h"

#include "engine/gfx/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "util/JsonUtil.h"

#include <algorithm>

using namespace velmora;

void StageFixture::load(int number, bool landmark, const std::string& boosters)
{
    if (player.scene() == SCENE_NONE)
        player.pressPlay();
    GameManager::getInstance()->stageLoading(number, landmark, boosters);
    player.waitUntil([&] { return StageInfo::running() && !scenes().isSwitching(); });
}

void StageFixture::sendDefinition(const std::string& definition)
{
    JsonDocument deploy = JsonUtil::parse("{}");
    // The definition travels as a string inside the JSON, so a malformed one still arrives as
    // sent.
    JsonUtil::addStr(deploy, "stage_definition", definition);
    server.script(desktop::Fault::json(R"({"packet_status":0,"stage_deploy":)" + JsonUtil::write(deploy) + "}"),
                  "stage/postStageStart");
}

const int& StageFixture::count(const std::string& event)
{
    // The address of a map element stays valid when others are added, so the listener and the
    // caller can both keep this reference.
    int& counter = m_EventCounts[event];
    listenGlobally(event, [&counter](const Event&) { ++counter; });
    return counter;
}

int StageFixture::picturesShown(const std::string& file) const
{
    return static_cast<int>(std::ranges::count(player.findAll<Sprite>(), textures().find(file), &Sprite::texture));
}
