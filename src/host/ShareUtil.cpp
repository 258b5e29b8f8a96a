/*
 * Builds the game's share posts, picks contacts to invite, and trades gifts with friends through
 * the server. The gift commands share sendGiftCommand, which covers the screen with the progress
 * popup, lets a small function apply the answer to UserInfo and then announces the new inbox
 * count. The inbox itself is loaded by refreshInbox, which keeps two loads from overlapping, and
 * is rebuilt from scratch out of each answer. Listeners learn of changes through events and read
 * the new state from UserInfo and m_InboxList.
 */
#include "host/ShareUtil.h"

#include "data/GameTypes.h"
#include "data/UserInfo.h"
#include "engine/scene/Events.h"
#include "frame/GameManager.h"
#include "host/HostBridge.h"
#include "host/Share.h"
#include "net/NetworkRequest.h"
#include "ui/LanguageManager.h"
#include "util/CommonUtil.h"
#include "util/JsonUtil.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <memory>

namespace velmora {
namespace {

constexpr int kStagePictures = 5;

// `apply` gets the server's answer, behind the progress popup.
void sendGiftCommand(const char* command, RequestParams params, void (*apply)(const JsonValue&))
{
    GameManager::getInstance()->showProgress(true);
    // `apply` is a plain function pointer, so the completion can hold it until the answer comes
    // without anything to keep alive.
    const auto onCompleted = [apply](bool ok, const JsonValue& answer) {
        // Hidden before the outcome is tested, or a failed command would leave the popup up.
        GameManager::getInstance()->hideProgress();
        if (!ok)
            return;
        // Applied before the event, so that its listeners read the new count.
        apply(answer);
        dispatch("update_inbox_count");
    };
    queueRequest(command, Offline::Refused, params, onCompleted);
}

void setInboxCount(int count)
{
    UserInfo::getInstance()->m_InboxCount = std::max(count, 0);
}

// A server count above zero is taken as it is. Otherwise one is taken off the known count: 3
// becomes 2, and 0 gives -1, which setInboxCount raises to 0.
void countAfterOne(const JsonValue& answer)
{
    const int count = JsonUtil::getInt(answer, "inboxcount");
    setInboxCount(count > 0 ? count : UserInfo::getInstance()->m_InboxCount - 1);
}

// Here a count of zero is believed, unlike in countAfterOne, since handling all entries may well
// empty the inbox.
void countAfterAll(const JsonValue& answer)
{
    setInboxCount(JsonUtil::getInt(answer, "inboxcount"));
}

void markAsSent(const std::string& friendIdx)
{
    if (!friendIdx.empty())
        UserInfo::getInstance()->setFriendSendGift(friendIdx);
}

// The brackets keep ids apart in the joined text: "[12]" is not found in "[123]", whereas a bare
// "12" would be.
std::string inBrackets(const std::string& id)
{
    return "[" + id + "]";
}

} // namespace

ShareUtil* ShareUtil::getInstance()
{
    return immortal<ShareUtil>();
}

void ShareUtil::fbStageClear(int stage)
{
    share(stageClearPage(stage), "posting_msg_stage_clear",
          fmt::format("stage/{}_{}.png?v=1", stage, CommonUtil::getRandom(1, kStagePictures)));
}

void ShareUtil::fbLandmarkAchieved(int landmark)
{
    share(fmt::format("landmark_achieved.php?stage={}", landmark), "posting_msg_stage_clear",
          fmt::format("landmark/{}.png?v=1", landmark));
}

void ShareUtil::fbDeparture(int episode)
{
    share(fmt::format("episode_departure?episode={}", episode), "posting_msg_departure",
          fmt::format("episode/episode_{}.png?v=1", episode));
}

void ShareUtil::inviteRequest()
{
    sharedInvite(LanguageManager::getInstace()->getText("posting_msg_invite"));
}

// Drops the contacts only; m_Invitation still remembers who was invited.
void ShareUtil::fbInitInviteList()
{
    m_InviteList.clear();
}

void ShareUtil::setInvitation(const std::string& id)
{
    m_Invitation += inBrackets(id);
}

std::vector<InviteInfo> ShareUtil::getInvitationList(int count) const
{
    // Works on a copy, so m_InviteList keeps its order and its full length.
    std::vector<InviteInfo> contacts = m_InviteList;
    std::erase_if(contacts, [this](const InviteInfo& contact) {
        return UserInfo::getInstance()->hasFriend(contact.id) ||
               m_Invitation.find(inBrackets(contact.id)) != std::string::npos;
    });
    // A Fisher-Yates shuffle from the back. It runs after the filter and before the cut, so the
    // contacts that remain are a random choice and not just the first ones.
    for (int last = static_cast<int>(contacts.size()) - 1; last > 0; --last)
        std::swap(contacts[last], contacts[CommonUtil::getRandom(0, last)]);
    // With three contacts left, a count of 10 gives three and a count of -1 gives none.
    contacts.resize(std::clamp(count, 0, static_cast<int>(contacts.size())));
    return contacts;
}

void ShareUtil::fbReceiveGift(const std::string& friendIdx, const std::string& friendId)
{
    sendGiftCommand("gift/postReceiveGift", {{"friendidx", friendIdx}, {"friendid", friendId}}, countAfterOne);
}

void ShareUtil::fbReceiveGiftAll(const std::string& friendsIdx, const std::string& facebookSids)
{
    sendGiftCommand("gift/postReceiveGiftAll", {{"friendsidx", friendsIdx}, {"facebooksid", facebookSids}},
                    countAfterAll);
}

void ShareUtil::fbSendGift(const std::string& friendIdx, const std::string& friendId)
{
    sendGiftCommand("gift/postSendGift", {{"friendidx", friendIdx}, {"friendid", friendId}},
                    [](const JsonValue& answer) {
                        // Marks the friend named in the answer, not the one asked for, so nobody
                        // is marked when the answer names nobody.
                        markAsSent(JsonUtil::getStr(answer, "friendidx"));
                        countAfterOne(answer);
                    });
}

void ShareUtil::fbSendGiftAll(const std::string& friendsIdx, const std::string& facebookSids)
{
    sendGiftCommand("gift/postSendGiftAll", {{"friendsidx", friendsIdx}, {"facebooksid", facebookSids}},
                    [](const JsonValue& answer) {
                        for (const std::string& friendIdx :
                             StringUtil::split(JsonUtil::getStr(answer, "friendid"), ","))
                            markAsSent(friendIdx);
                        countAfterAll(answer);
                    });
}

// Sent without a progress popup or a completion, so the caller hears nothing of the outcome. If
// either list is empty, nothing is sent.
void ShareUtil::fbHelpRequest(const std::string& friendsIdx, const std::string& friendsSid)
{
    if (friendsIdx.empty() || friendsSid.empty())
        return;

    const UserInfo* user = UserInfo::getInstance();
    queueRequest("gift/postAskForGift", Offline::Refused,
                 {{"userid", user->m_UserId},
                  {"friendsidx", friendsIdx},
                  {"friendsid", friendsSid},
                  {"message", LanguageManager::getInstace()->getText("posting_msg_askfor")},
                  {"isguest", user->m_IsGuest ? "1" : "0"}});
}

void ShareUtil::refreshInbox()
{
    if (m_IsInboxLoading)
        return;

    // A guest's list is emptied at once, without a request or an event.
    if (UserInfo::getInstance()->m_IsGuest) {
        m_InboxList.clear();
        return;
    }
    m_IsInboxLoading = true;
    fbGetInbox();
}

void ShareUtil::fbGetInbox()
{
    GameManager::getInstance()->showProgress(true);

    // A request that is dropped never completes, but it does let go of its completion.
    const std::shared_ptr<void> loading(nullptr, [this](void*) { m_IsInboxLoading = false; });
    // The completion's copy of `loading` outlives this function, and the flag falls when the last
    // copy goes. A shared_ptr made from nullptr with a deleter still runs that deleter.
    queueRequest("gift/getUserGift", Offline::Capable, {},
                 [this, loading](bool ok, const JsonValue& answer) { fbGetInboxCompleted(ok, answer); });
}

void ShareUtil::fbGetInboxCompleted(bool ok, const JsonValue& answer)
{
    GameManager::getInstance()->hideProgress();
    m_IsInboxLoading = false;
    // Emptied before the answer is judged, so a failed load leaves an empty inbox and a count of
    // zero.
    m_InboxList.clear();

    const auto addEntries = [&](const char* list, const char* indexKey, const char* type) {
        for (const JsonValue& entry : JsonUtil::getElements(answer, list)) {
            // Entries whose sender is not among the user's friends are left out, because the name
            // and social id come from the friend record.
            if (const FriendInfo* sender = UserInfo::getInstance()->getFriendInfo(JsonUtil::getStr(entry, indexKey)))
                m_InboxList.push_back({type, sender->socialId, sender->userIdx, sender->name});
        }
    };
    if (ok && JsonUtil::getInt(answer, "packet_status") == PACKET_OK) {
        addEntries("requestlist", "useridx", InboxInfo::kRequest);
        addEntries("giftlist", "friendidx", InboxInfo::kGift);
    }

    // Counts the entries that were kept, so the number agrees with the list even when some were
    // left out.
    setInboxCount(static_cast<int>(m_InboxList.size()));
    dispatch("update_inbox");
    dispatch("update_inbox_count");
}

} // namespace velmora
