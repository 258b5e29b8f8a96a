/*
 * Shows the inbox and the sending of gifts as two tabs that take turns in one content node.
 * Choosing the inbox only asks ShareUtil to fetch it; the rows are built when "update_inbox"
 * arrives. From then on the rows and ShareUtil's list have to stay in step, so onRemoveItem takes
 * an entry out of both. Where there is nothing to show, createInvite fills the content node
 * instead.
 */
#include "popups/MessagePopup.h"

#include "data/UserInfo.h"
#include "host/ShareUtil.h"
#include "popups/FriendPicker.h"
#include "popups/InboxItem.h"
#include "ui/ButtonGroup.h"
#include "ui/Kit.h"
#include "ui/ListScrollView.h"

namespace velmora {
namespace {

constexpr int kRowHeight = 58;
constexpr int kButtonY = -203;

Node* tabSheet(const char* file, const char* style, const char* code, const char* iconFile, std::uint8_t iconOpacity)
{
    Sprite* icon = kit::picture(iconFile);
    icon->setOpacity(iconOpacity);

    Node* sheet = kit::face(file);
    sheet->add(kit::text(code, {sheet->width() - 10, sheet->height()}, style, 20))->addIcon(icon, 5);
    return sheet;
}

SelectButton* tabButton(const char* code, const char* icon)
{
    // The tab that is not selected shows its icon at about half opacity, 125 of 255.
    return SelectButton::create(tabSheet("images/popup/message/tab_off.png", "popup_arial_017", code, icon, 125),
                                tabSheet("images/popup/message/tab_on.png", "popup_arial_011", code, icon, 255));
}

// Collects the senders of one type of entry, with user index and social id added together so that
// the two lists match position by position.
FriendIds sendersOf(const char* type)
{
    FriendIds senders;
    for (const InboxInfo& entry : ShareUtil::getInstance()->m_InboxList)
        if (entry.type == type)
            senders.add(entry.userIdx, entry.socialId);
    return senders;
}

void sendGifts(const FriendIds& friends)
{
    // With nobody to send to, no request is made.
    if (!friends.empty())
        ShareUtil::getInstance()->fbSendGiftAll(friends.userIndexes, friends.socialIds);
}

} // namespace

bool MessagePopup::init()
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    place(kit::brownFrame({637, 508}), {0, -2});
    place(kit::title("popup_title_messages", {540, 50}), {0, 200})
        ->addIcon(kit::picture("images/common/character/message.png"), 10);

    m_Tabs = place(ButtonGroup::create(7, ButtonGroup::kHorizontal), {-198, 134});
    m_Tabs->addButton(tabButton("common_button_inbox", "images/popup/message/icon_inbox.png"));
    m_Tabs->addButton(tabButton("common_button_send", "images/popup/message/icon_sendgift.png"));
    m_Tabs->m_SelectCallback = [this](int tab) { onTabChangeHandler(tab); };

    place(kit::brownPanel({587, 271}, kit::kLargeCorners), {0, -24});
    m_ContentNode = place(Node::create());
    place(kit::closeButton(this), {297, 232});
    return true;
}

void MessagePopup::onEnter()
{
    BasePopup::onEnter();
    // The listener has to be in place before a tab is selected, since choosing the inbox sets off
    // the fetch whose result it waits for.
    listen("update_inbox", [this] { onInboxUpdate(); });
    m_Tabs->setSelectIndex(0, false);
}

void MessagePopup::onTabChangeHandler(int tab)
{
    // Stores the new tab and compares the old one in a single step, so tapping the open tab again
    // neither fetches nor rebuilds.
    if (std::exchange(m_TabIndex, tab) == tab)
        return;

    if (tab == kInboxTab)
        ShareUtil::getInstance()->fbGetInbox();
    else if (tab == kSendTab)
        createsendGift();
}

void MessagePopup::clearContent()
{
    // The list and both buttons are children of this node, so their pointers are reset along with
    // it; onRemoveItem relies on a null m_List to know that no inbox is showing.
    m_ContentNode->removeChildren();
    m_List = nullptr;
    m_SendAllButton = m_AcceptAllButton = nullptr;
}

void MessagePopup::onInboxUpdate()
{
    // An update that arrives while the other tab is open must not replace its content; returning
    // to the inbox fetches again.
    if (m_TabIndex == kInboxTab)
        createInbox();
}

void MessagePopup::createInbox()
{
    clearContent();
    const std::vector<InboxInfo>& inbox = ShareUtil::getInstance()->m_InboxList;
    if (inbox.empty()) {
        createInvite();
        return;
    }

    m_List = ListScrollView::create(580, 265, kRowHeight, static_cast<int>(inbox.size()),
                                    ScrollView::Direction::Vertical, 1, 0);
    // Tags count from 1 and name a row for as long as it lives. The position {0, 0} is
    // provisional, because arrangeInbox sets the heights.
    for (int tag = 1; const InboxInfo& entry : inbox) {
        InboxItem* row = InboxItem::create({entry.socialId, entry.userIdx, entry.type, entry.name, "", tag});
        row->m_RemoveCallback = [this](int removed) { onRemoveItem(removed); };
        m_List->addRow(row, tag++, {0, 0});
    }
    m_ContentNode->add(kit::panelWindow({580, 265}, {0, -24}, 0.05f, kit::kLargeCorners))->add(m_List, {-290, -156});

    m_SendAllButton =
        kit::button(kit::wideSheet("images/common/btn/btn_yellow.png"),
                    {"btn_sans_001", 35, "common_button_send_all", 0, 4, 2}, [this] { onSendGiftAllHandler(); });
    m_AcceptAllButton =
        kit::button(kit::wideSheet("images/common/btn/btn_navy.png"),
                    {"btn_sans_003", 35, "common_button_accept_all", 0, 4, 2}, [this] { onAcceptAllHandler(); });
    m_ContentNode->add(m_SendAllButton, {-115, kButtonY});
    m_ContentNode->add(m_AcceptAllButton, {115, kButtonY});
    arrangeInbox();
}

void MessagePopup::arrangeInbox()
{
    Node* rows = m_List->container();
    // Rows are stacked downwards from the top of the container. Three rows need 174, less than the
    // view, so they start at 260 and follow at 202 and 144; six rows need 348, and start there.
    const float length = kRowHeight * rows->children().size();
    rows->setSize({m_List->width(), std::max(m_List->height(), length)});
    for (float top = std::max(260.f, length); Node * row : rows->children()) {
        row->setY(top);
        top -= kRowHeight;
    }
    m_List->scrollToPercent(0, 0);

    // Sending answers requests and accepting takes gifts, so each button depends on its own type
    // of entry being left.
    m_SendAllButton->setEnabled(!sendersOf(InboxInfo::kRequest).empty());
    m_AcceptAllButton->setEnabled(!sendersOf(InboxInfo::kGift).empty());
}

void MessagePopup::onRemoveItem(int tag)
{
    Node* row = m_List ? m_List->row(tag) : nullptr;
    if (!row)
        return;

    // The entry goes too, or "accept all" and "send all" would deal with it a second time.
    const auto& rows = m_List->container()->children();
    // Tags are not renumbered after a removal, so the position is the number of rows with a
    // smaller tag. With tags 1, 3 and 4 left, removing 4 gives index 2, the place of its entry in
    // the inbox. The size check skips the erase if the inbox has become shorter than that.
    const auto index = std::ranges::count_if(rows, [tag](const Node* other) { return other->tag() < tag; });
    if (auto& inbox = ShareUtil::getInstance()->m_InboxList; index < std::ssize(inbox))
        inbox.erase(inbox.begin() + index);

    row->removeFromParent();
    if (rows.empty()) {
        clearContent();
        createInvite();
        return;
    }
    arrangeInbox();
    // arrangeInbox scrolls to the top, so the list is moved back to where the row was.
    m_List->setMoveTo(static_cast<int>(index), 0);
}

void MessagePopup::onSendGiftAllHandler()
{
    // The popup stays open here, and the fetch that follows brings the rows up to date.
    sendGifts(sendersOf(InboxInfo::kRequest));
    ShareUtil::getInstance()->fbGetInbox();
}

void MessagePopup::onAcceptAllHandler()
{
    // The inbox is fetched again even when there was no gift to accept.
    if (const FriendIds givers = sendersOf(InboxInfo::kGift); !givers.empty())
        ShareUtil::getInstance()->fbReceiveGiftAll(givers.userIndexes, givers.socialIds);
    ShareUtil::getInstance()->fbGetInbox();
}

void MessagePopup::createsendGift()
{
    clearContent();
    // The picker lives in the content node, which belongs to this popup, so its callback can hold
    // a plain pointer to the popup.
    if (const auto friends = UserInfo::getInstance()->getSendLifeList(); friends.empty())
        createInvite();
    else
        m_ContentNode->add(FriendPicker::create(
            friends, {.listY = -156, .listHeight = 265, .margin = 5, .windowWidth = 570, .buttonY = kButtonY},
            std::bind_front(&MessagePopup::onSendAllHandler, this)));
}

void MessagePopup::onSendAllHandler(const FriendIds& friends)
{
    sendGifts(friends);
    onClose();
}

// Adds to the content node without emptying it, so a caller has to run clearContent first.
void MessagePopup::createInvite()
{
    m_ContentNode->add(kit::text("popup_msg_no_facebook_friends", {510, 150}, "popup_arial_011", 25), {0, -20});
    m_ContentNode->add(kit::button(kit::wideSheet("images/common/btn/btn_orangy.png"),
                                   {"btn_sans_001", 35, "common_button_invite", 0, 6, 2},
                                   [this] { onInviteAllHandler(); }),
                       {0, kButtonY});
}

void MessagePopup::onInviteAllHandler()
{
    ShareUtil::getInstance()->inviteRequest();
    onClose();
}

} // namespace velmora
