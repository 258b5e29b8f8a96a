#pragma once

#include "popups/FriendRow.h"

namespace velmora {

// What an InboxItem is made from.
struct InboxListInfo {
    std::string socialId;
    std::string userIdx;
    std::string type; // InboxInfo::kGift or kRequest
    std::string name;
    std::string pictureId;
    int index = 0; // from 1
};

// One row of the inbox: a friend's gift to accept, or a friend's wish to grant.
class InboxItem : public FriendRow {
public:
    static InboxItem* create(const InboxListInfo& info) { return make<InboxItem>(info); }
    bool initWithParams(const InboxListInfo& info);

    // Told the row's tag once the player has dealt with it.
    std::function<void(int tag)> m_RemoveCallback;

private:
    void onAcceptItem();
    void onSendItem();
    void removeItem();

    std::string m_UserIdx;
    std::string m_SocialId;
};

} // namespace velmora
