// GameManager's loading flows: each sends one command, applies its answer to the player model and switches scenes.
#include "data/DatabaseUtil.h"
#include "data/GameConfig.h"
#include "data/SettingKeys.h"
#include "data/StageFiles.h"
#include "data/UserInfo.h"
#include "engine/gfx/FrameCache.h"
#include "engine/io/Settings.h"
#include "frame/GameManager.h"
#include "frame/SystemPopup.h"
#include "host/HostBridge.h"
#include "host/IapUtil.h"
#include "host/LoginUtil.h"
#include "host/ShareUtil.h"
#include "net/NetworkHandler.h"
#include "stage/StageInfo.h"

namespace velmora {
namespace {

constexpr char kStagesLoadedSetting[] = "stage_interstitial";

// A definition in the answer wins over the one in the game's own configuration, which serves when
// the answer has none, as when offline. Landmarks and ordinary stages are looked up separately
// there, so the same number can mean two different stages.
std::string definitionOf(int number, bool landmark, const JsonValue& answer)
{
    std::string sent = JsonUtil::getStr(JsonUtil::getMember(answer, "stage_deploy"), "stage_definition");
    if (!sent.empty())
        return sent;

    const GameConfig* config = GameConfig::getInstance();
    return landmark ? config->getLandMarkInfo(number) : config->getStageInfo(number);
}

// Takes the server's record first, then the player's stored one, then zeros for a stage without
// either. A record from the server fills in only the stars and the play count here; `stage` and
// `bestScore` stay 0, so a caller must not rely on them.
UserStage recordOf(int number, bool landmark, const JsonValue& answer)
{
    if (const JsonValue* sent = JsonUtil::getObject(answer, "stage"))
        return {.star = JsonUtil::getInt(*sent, "star"), .playCount = JsonUtil::getInt(*sent, "playcount")};

    const UserStage* own = UserInfo::getInstance()->getStageRecord(number, landmark);
    return own ? *own : UserStage{};
}

} // namespace

// Starts the chain that runs through `connectCompleted` and `gameLoading` to
// `onGameLoadCompleted`. The locally stored data goes into the player model before the request is
// sent, so there is something to play with if no answer comes.
void GameManager::connect(bool reconnect)
{
    m_Reconnect = reconnect;
    UserInfo* user = UserInfo::getInstance();
    // Read before the local data is loaded, which can move the selection.
    const int episode = user->getCurrentEpisode();
    user->setLocalUserinfoAll();
    if (reconnect) // the scene stays, and may show an earlier city
        user->selectEpisode(episode);
    showProgress(false);

    // Only a Facebook login counts here; with another login type the request goes out as a
    // guest's.
    const bool loggedIn = LoginUtil::getInstance()->getLoginType() == LOGIN_FACEBOOK;
    user->m_IsGuest = !loggedIn;
    sendRequestNow("mobile/connect", Offline::Capable,
                   {{"accesstoken", LoginUtil::getInstance()->getFBAccessToken()},
                    {"isguest", loggedIn ? "0" : "1"},
                    {"login", "1"},
                    {"deviceid", getUniqueIdentifier()},
                    {"language", getLocalLanguage()},
                    {"country", getCountry()},
                    {"agent", getUserAgent()},
                    {"playerid", user->m_PlayerId}},
                   std::bind_front(&GameManager::connectCompleted, this));
    if (loggedIn)
        ShareUtil::getInstance()->fbInitInviteList();
}

void GameManager::connectCompleted(bool ok, const JsonValue& answer)
{
    NetworkHandler::getInstance()->m_State = NET_IDLE;
    // Done before the result is looked at, so it happens offline and after a refusal too.
    GameConfig::getInstance()->setStageJson();
    if (!ok) {
        onConnectedOffline();
        return;
    }
    if (const int status = JsonUtil::getInt(answer, "packet_status");
        status == PACKET_REFUSED || status == PACKET_DENIED) {
        onConnectRefused(JsonUtil::getStr(answer, "packet_reason"));
        return;
    }

    // What is stored belongs to another player. An answer that names nobody is no reason to throw it away.
    UserInfo* user = UserInfo::getInstance();
    if (const std::string userIdx = JsonUtil::getStr(answer, "useridx"); !userIdx.empty()) {
        // With 17 stored and 42 in the answer, the database is reset. With 17 in both, or with
        // nothing stored yet, the local data stays and goes on under the answered index.
        if (!user->m_UserIdx.empty() && user->m_UserIdx != userIdx)
            DatabaseUtil::getInstance()->reset();
        user->m_UserIdx = userIdx;
        settings().setString(setting::kUserIdx, userIdx);
        settings().flush();
    }

    // A key that is not empty also lets `GameApplication::onBackground` save coin and stage when
    // the database cannot be used.
    user->m_UserKey = JsonUtil::getStr(answer, "userkey");
    user->m_UserId = JsonUtil::getStr(answer, "userid");
    user->m_IsNewUser = JsonUtil::getStr(answer, "isnewuser") == "1";
    GameConfig::m_ResourceVersion = JsonUtil::getStr(answer, "resource_version");
    // Taken before `gameLoading` queues the next request, which belongs to the new session.
    NetworkHandler::getInstance()->takeSessionKey(answer);
    user->setStageData(JsonUtil::getMember(answer, "stages"), true);
    gameLoading();
}

void GameManager::onConnectedOffline()
{
    hideProgress();
    // No server can say whether the player is new, so one without a stage in both the settings and
    // the model counts as new. The flag is only ever set here, not cleared.
    if (UserInfo* user = UserInfo::getInstance(); settings().getInt(setting::kUserStage, 0) == 0 && user->m_Stage == 0)
        user->m_IsNewUser = true;
    // A failed connection from the play button thus still starts the game, on local data.
    if (m_SceneType == SCENE_LOGIN && !m_Reconnect)
        changeScene(SCENE_EPISODE);
}

void GameManager::onConnectRefused(const std::string& reason)
{
    hideProgress();
    LoginUtil::getInstance()->logout();
    // Sent after the logout, because LoginScene answers by reading the login type again and
    // redrawing its button. An open LoginPopup closes on the same event, before the popup with the
    // reason appears.
    dispatch("facebook_loginupdate");
    showPopup(SystemPopup::create(POPUP_FACEBOOK_SESSION, reason));
}

void GameManager::gameLoading()
{
    queueRequest("getUserInfoAll", Offline::Refused,
                 {{"maxepisode", kEpisodeCount}, {"checkdaily", "1"}, {"checkoffer", "1"}},
                 std::bind_front(&GameManager::onGameLoadCompleted, this));
}

void GameManager::onGameLoadCompleted(bool ok, const JsonValue& answer)
{
    if (!ok)
        return;

    UserInfo* user = UserInfo::getInstance();
    // Kept because `setUserinfoAll` can select another episode, and a stage in play still belongs
    // to this one.
    const int episode = user->getCurrentEpisode();
    user->setUserinfoAll(answer);
    // A stage in play is not replaced. Its progress popup has to be hidden by hand, while
    // elsewhere it goes away with the old scene.
    if (m_SceneType == SCENE_STAGE) {
        user->selectEpisode(episode);
        hideProgress();
    } else {
        changeScene(SCENE_EPISODE);
    }
    IapUtil::getInstance()->inappCheck();
}

// Refreshes the player model without a progress popup or a scene switch, so it can run while the
// player goes on, as it does when the app returns to the foreground. A failed answer leaves the
// model as it was.
void GameManager::onLoadUserInfo(int mode)
{
    NetworkRequest* request =
        NetworkRequest::create("getUserInfo", std::bind_front(&GameManager::onCompletedUserInfo, this), true);
    request->addParams({{"maxepisode", kEpisodeCount}, {"checkoffer", "1"}});
    if (mode == USER_INFO_WITH_DAILY)
        request->addParams("checkdaily", "1");
    NetworkHandler::getInstance()->sendRequest(request);
}

void GameManager::onCompletedUserInfo(bool ok, const JsonValue& answer)
{
    if (ok)
        UserInfo::getInstance()->setUserInfo(answer);
}

void GameManager::episodeLoading(int episode)
{
    showProgress(true);
    // Kept for the failed case, where the answer cannot tell which episode was asked for.
    m_Episode = episode;
    queueRequest("getUserEpisode", Offline::Capable,
                 {{"episode", episode}, {"maxepisode", kEpisodeCount}, {"checkdaily", "1"}, {"checkoffer", "1"}},
                 std::bind_front(&GameManager::onEpisodeLoadCompleted, this));
}

void GameManager::onEpisodeLoadCompleted(bool ok, const JsonValue& answer)
{
    hideProgress();
    UserInfo* user = UserInfo::getInstance();
    if (ok) {
        UserInfo::setAdminGiftList(JsonUtil::getMember(answer, "admingiftlist"));
        user->setUserInfo(answer);
        user->setStageData(JsonUtil::getMember(answer, "stages"), false);
        user->setEpisodeData(JsonUtil::getMember(answer, "episode"));
        user->setFriendsEpisodeData(JsonUtil::getMember(answer, "friends"));
        user->setLandmarkStageData(JsonUtil::getMember(answer, "landmarks"), false);
    } else {
        user->setLocalEpisodeData(m_Episode);
        user->updateLocalStage();
        user->updateLocalLandmarkStage();
    }
    // `EpisodeMain::createScene` runs inside this call, so both branches have to finish filling
    // the model before it.
    changeScene(SCENE_EPISODE);
}

void GameManager::stageLoading(int stage, bool landmark, const std::string& itemuse)
{
    // The choice is kept in members because the offline answer is empty and `onStageLoadCompleted`
    // has nothing else to go by.
    m_Stage = stage;
    m_IsLandmark = landmark;
    m_ItemUse = itemuse;
    showProgress(true);
    // From here until `onStageLoadCompleted` builds the next one there is no stage info, and code
    // that runs in between finds null.
    m_StageInfo = nullptr;
    // Emptied now and given the new stage's sheet when the answer is in, so frames of the previous
    // stage do not pile up or mix with it.
    spriteFrames().clear();

    const UserInfo* user = UserInfo::getInstance();
    queueRequest("stage/postStageStart", Offline::Capable,
                 {{"episode", user->getCurrentEpisode()},
                  {"stage", stage},
                  {"itemuse", itemuse},
                  {"unlimited_type", user->m_UnlimitedItemType},
                  {"gametype", gameTypeOf(landmark)}},
                 std::bind_front(&GameManager::onStageLoadCompleted, this));
}

// Offline the answer is empty, and each of its members has a fallback.
void GameManager::onStageLoadCompleted(bool, const JsonValue& answer)
{
    hideProgress();
    spriteFrames().addSheet(StageFiles::frameSheet(m_Stage, m_IsLandmark));
    // Counts offline starts as well as online ones.
    settings().setInt(kStagesLoadedSetting, settings().getInt(kStagesLoadedSetting, 0) + 1);
    settings().flush();

    UserInfo* user = UserInfo::getInstance();
    const UserStage record = recordOf(m_Stage, m_IsLandmark, answer);
    // Flags past the end of the string count as off: "10" turns the combo on and leaves shield and
    // time off, and an empty string turns on none.
    const auto uses = [this](std::size_t flag) { return flag < m_ItemUse.size() && m_ItemUse[flag] == '1'; };
    m_StageInfo =
        StageInfo::create(m_Stage, definitionOf(m_Stage, m_IsLandmark, answer), 1, m_IsLandmark, record.playCount);
    m_StageInfo->m_Episode = user->getCurrentEpisode();
    m_StageInfo->m_PlayIdx = JsonUtil::getStr(answer, "playidx");
    m_StageInfo->m_Star = record.star;
    m_StageInfo->m_UseCombo = uses(0);
    m_StageInfo->m_UseShield = uses(1);
    m_StageInfo->m_UseTime = uses(2);

    user->setUserItem(JsonUtil::getMember(answer, "items"));
    // `StageMain::createScene` runs inside this call, so the stage info and the items are set
    // before it.
    changeScene(SCENE_STAGE);
}

} // namespace velmora
