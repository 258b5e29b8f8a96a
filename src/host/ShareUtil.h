#pragma once

#include "util/JsonFwd.h"

#include <string>
#include <vector>

namespace velmora {

// One entry of the gift inbox.
struct InboxInfo {
    static constexpr const char* kRequest = "SEND"; // the friend asks for a life
    static constexpr const char* kGift = "GIFT";    // the friend has sent one

    std::string type;
    std::string socialId;
    std::string userIdx;
    std::string name;
};

// A contact who could be invited.
struct InviteInfo {
    std::string name;
    std::string id;
};

// Shares, invitations and the friends' gift inbox.
class ShareUtil {
public:
    static ShareUtil* getInstance();

    void fbStageClear(int stage);
    void fbLandmarkAchieved(int landmark);
    void fbDeparture(int episode);

    void inviteRequest();
    void fbInitInviteList();
    void setInvitation(const std::string& id);
    // At most `count` contacts who are neither friends nor invited yet, in random order.
    std::vector<InviteInfo> getInvitationList(int count) const;

    // Several friends are given as comma-separated lists. An answer is announced with "update_inbox_count".
    void fbReceiveGift(const std::string& friendIdx, const std::string& friendId);
    void fbReceiveGiftAll(const std::string& friendsIdx, const std::string& facebookSids);
    void fbSendGift(const std::string& friendIdx, const std::string& friendId);
    void fbSendGiftAll(const std::string& friendsIdx, const std::string& facebookSids);
    void fbHelpRequest(const std::string& friendsIdx, const std::string& friendsSid);

    // "update_inbox" follows the answer.
    void refreshInbox();
    void fbGetInbox();
    void fbGetInboxCompleted(bool ok, const JsonValue& answer);

    std::vector<InboxInfo> m_InboxList;
    std::vector<InviteInfo> m_InviteList;
    std::string m_Invitation;
    bool m_IsInboxLoading = false;
};

} // namespace velmora
