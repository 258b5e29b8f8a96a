/*
 * Runs tests against the shared store and player model: start prepares the store and then loads
 * the model from it, and finishOffline hands the store the command that a finished stage sends.
 */
#pragma once

#include "data/DatabaseUtil.h"
#include "data/UserInfo.h"
#include "support/Sandbox.h"
#include "util/JsonUtil.h"

#include <fmt/core.h>

// The player model over a local store that is not yet set up.
class StoreFixture : public Sandbox {
protected:
    static velmora::JsonDocument json(std::string_view text) { return velmora::JsonUtil::parse(text); }

    void start()
    {
        store.init();
        user.setLocalUserinfoAll();
    }

    void finishOffline(int stage, int stars, int score, velmora::GameType type = velmora::GAME_TYPE_STAGE)
    {
        // The numbers travel as JSON strings, so the store has to read them from text.
        store.send(json(fmt::format(
            R"({{"cmd":"stage/postStageCompleted","stage":"{}","star":"{}","bestscore":"{}","gametype":"{}"}})", stage,
            stars, score, static_cast<int>(type))));
    }

    velmora::DatabaseUtil& store = *velmora::DatabaseUtil::getInstance();
    velmora::UserInfo& user = *velmora::UserInfo::getInstance();
};
