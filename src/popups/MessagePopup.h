#pragma once

#include "ui/BasePopup.h"

namespace velmora {

class ButtonGroup;
class ListScrollView;
class SpriteButton;
struct FriendIds;

// The friends' gifts: an inbox tab and a tab to send from, each offering an invitation when it has nothing to show.
class MessagePopup : public BasePopup {
public:
    static MessagePopup* create() { return make<MessagePopup>(); }
    bool init();

protected:
    void onEnter() override;

private:
    enum Tab : int { kNoTab, kInboxTab, kSendTab };

    void onTabChangeHandler(int tab);
    void clearContent();

    void onInboxUpdate();
    void createInbox();
    // Closes up the rows, and offers the two buttons for what is left.
    void arrangeInbox();
    void onRemoveItem(int tag);
    void onSendGiftAllHandler();
    void onAcceptAllHandler();

    void createsendGift();
    void onSendAllHandler(const FriendIds& friends);

    void createInvite();
    void onInviteAllHandler();

    ButtonGroup* m_Tabs = nullptr;
    int m_TabIndex = kNoTab;
    Node* m_ContentNode = nullptr;

    // Null unless the inbox is showing; its rows are those of ShareUtil::m_InboxList, in order.
    ListScrollView* m_List = nullptr;
    SpriteButton* m_SendAllButton = nullptr;
    SpriteButton* m_AcceptAllButton = nullptr;
};

} // namespace velmora
