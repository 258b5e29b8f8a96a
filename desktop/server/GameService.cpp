/*
 * Answers each game command from one player record, kept in memory and on disk. A command is first
 * noted, then checked for the session key, then looked up among the rules, which work on a copy of
 * the record; the copy replaces the record only once it is saved. The last queued command and its
 * answer are remembered, so that a resending gets the same answer without being applied twice. The
 * user and session keys are made afresh with each service, so a client has to connect before its
 * other commands are accepted.
 */
#include "desktop/server/GameService.h"

#include "desktop/server/Rules.h"

#include <algorithm>
#include <random>

namespace desktop {
namespace {

constexpr const char* kUserId = "local-player";
constexpr const char* kResourceVersion = "0008";

struct Rule {
    std::string_view command;
    Answer::Status (*apply)(Visit&);
};

// The whole name has to match, so the order is free although some names begin with others. Both
// receive commands share one rule.
constexpr Rule kRules[] = {
    {"mobile/sync", rules::sync},
    {"getUserInfoAll", rules::getUserInfoAll},
    {"getUserInfo", rules::getUserInfo},
    {"getUserEpisode", rules::getUserEpisode},
    {"stage/getStageInfo", rules::getStageInfo},
    {"stage/postStageStart", rules::postStageStart},
    {"stage/postStageUseItem", rules::postStageUseItem},
    {"stage/postStageCompleted", rules::postStageCompleted},
    {"stage/postBoosterUnlimit", rules::postBoosterUnlimit},
    {"postItemUnlock", rules::postItemUnlock},
    {"postLandmarkReward", rules::postLandmarkReward},
    {"episode/postTicketing", rules::postTicketing},
    {"payment/postBuyProduct", rules::postBuyProduct},
    {"getDailyStamp", rules::getDailyStamp},
    {"postDailyStamp", rules::postDailyStamp},
    {"getAdminGift", rules::getAdminGift},
    {"postAdminGift", rules::postAdminGift},
    {"getWelcomebackGift", rules::getWelcomebackGift},
    {"postWelcomebackGift", rules::postWelcomebackGift},
    {"gift/getUserGift", rules::getUserGift},
    {"gift/postReceiveGift", rules::postReceiveGift},
    {"gift/postReceiveGiftAll", rules::postReceiveGift},
    {"gift/postSendGift", rules::postSendGift},
    {"gift/postSendGiftAll", rules::postSendGiftAll},
    {"gift/postAskForGift", rules::postAskForGift},
};

std::string randomKey()
{
    std::random_device random;
    return std::to_string(random()) + "-" + std::to_string(random()) + "-" + std::to_string(random());
}

bool opensSession(const Command& command)
{
    return command.name == "mobile/connect" || command.name == "login";
}

// The others may come between a queued command and its resending.
bool isQueued(const Command& command)
{
    return !opensSession(command) && command.name != "mobile/sync";
}

} // namespace

GameService::GameService(const std::string& dataFolder)
    : m_File(dataFolder), m_Player(m_File.load()), m_UserKey(randomKey()), m_SessionKey(randomKey())
{
}

std::string GameService::answer(const Command& command, std::time_t now)
{
    notice(command);
    if (command.name.empty())
        return Answer().finish(Answer::Failed);
    // A queued command refused here is already noted but has no stored answer, so its resending
    // with the right key is carried out.
    if (!opensSession(command) && command.text("sessionkey") != m_SessionKey)
        return Answer().finish(Answer::Relogin);
    // notice() empties the stored answer for a new command, so one still here belongs to this very
    // command.
    if (isQueued(command) && !m_LastAnswer.empty())
        return m_LastAnswer;

    PlayerRecord player = m_Player;
    Visit visit{command, player, now};
    std::string answer = carryOut(visit);
    // When the save fails, no answer is stored and the old record stands, so a resending starts
    // over from the same state.
    if (!replacePlayer(std::move(player)))
        return Answer().finish(Answer::Error);
    if (isQueued(command))
        m_LastAnswer = answer;
    return answer;
}

void GameService::notice(const Command& command)
{
    if (isQueued(command) && !command.resends(m_LastCommand)) {
        m_LastCommand = command;
        m_LastAnswer.clear();
    }
}

bool GameService::replacePlayer(PlayerRecord player)
{
    // An unchanged record is not written, so a command that changes nothing cannot fail for the
    // disk.
    if (player != m_Player && !m_File.save(player))
        return false;
    m_Player = std::move(player);
    return true;
}

void GameService::expireSession()
{
    // The user key stays, so login() still accepts the client and hands it the new session key.
    m_SessionKey = randomKey();
}

// Whoever connects is the one player, as a guest or not.
std::string GameService::connect(Visit& visit) const
{
    auto& [command, player, now, answer] = visit;
    player.social = command.text("isguest") == "0";
    answer.add("useridx", rules::kUserIndex);
    answer.add("userid", kUserId);
    answer.add("userkey", m_UserKey);
    answer.add("sessionkey", m_SessionKey);
    // The arrival is looked up in the saved record, because carryOut() has already run
    // reachEpisode() on the copy.
    answer.addAsText("isnewuser", m_Player.episodes[1].arrival.empty() && player.highestStage == 0);
    answer.add("resource_version", kResourceVersion);
    rules::addStageSummary(visit);
    return answer.finish(Answer::Ok);
}

std::string GameService::login(Visit& visit) const
{
    if (visit.command.text("userid") != kUserId || visit.command.text("userkey") != m_UserKey)
        return visit.answer.finish(Answer::Failed);
    visit.answer.add("sessionkey", m_SessionKey);
    return visit.answer.finish(Answer::Ok);
}

std::string GameService::carryOut(Visit& visit) const
{
    rules::reachEpisode(visit, 1);
    if (opensSession(visit.command))
        return visit.command.name == "login" ? login(visit) : connect(visit);

    const Rule* rule = std::ranges::find(kRules, visit.command.name, &Rule::command);
    return visit.answer.finish(rule == std::end(kRules) ? Answer::Failed : rule->apply(visit));
}

} // namespace desktop
