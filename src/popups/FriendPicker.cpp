/*
 * Builds a grid of friends, three to a line, and hands the ticked ones to the send callback. A
 * cell's tag is its friend's index in m_Friends plus 1, and selectedFriends() relies on that to
 * turn ticks back into ids, so the order of m_Friends must not change once the grid is built.
 */
#include "popups/FriendPicker.h"

#include "popups/RequestItem.h"
#include "ui/Kit.h"
#include "ui/ListScrollView.h"

namespace velmora {
namespace {

constexpr int kColumns = 3;
constexpr int kCellWidth = 192;
constexpr int kCellHeight = 63;

} // namespace

bool FriendPicker::initWithParams(const std::vector<FriendInfo>& friends, const Layout& layout, const Send& send)
{
    // A copy, because selectedFriends() reads it when the button is pressed, long after the
    // caller's vector may be gone.
    m_Friends = friends;
    addGrid(layout);

    add(kit::oneShot(kit::button(kit::wideSheet("images/common/btn/btn_yellow.png"),
                                 {"btn_sans_001", 35, "common_button_send", 0, 4, 2},
                                 [this, send] { send(selectedFriends()); })),
        {0, layout.buttonY});

    CustomCheckBox* checkAll = kit::checkBox();
    checkAll->m_CheckCallback = [this](bool checked) { onCheckAllHandler(checked); };
    add(kit::text("common_txt_check_all", {140, 40}, "popup_arial_011", 24, ALIGN_LEFT_MIDDLE), {-220, layout.buttonY})
        ->addLeftIcon(checkAll, 8, 4);
    return true;
}

void FriendPicker::addGrid(const Layout& layout)
{
    // The list is told of whole lines, or it would leave no room for a last line with one friend.
    const int count = static_cast<int>(m_Friends.size());
    // Rounds up to a multiple of three: 7 friends give (7 + 2) / 3 * 3 = 9 cells, while 6 stay 6
    // and 0 stays 0. The integer division has to come before the multiplication.
    const int cells = (count + kColumns - 1) / kColumns * kColumns;
    m_List = ListScrollView::create(570, layout.listHeight, kCellHeight, cells, ScrollView::Direction::Vertical,
                                    kColumns, layout.margin);

    // Lines run downwards from here: the fifth friend (i = 4) is in column 1 and row 1, at x 192
    // and 63 below `top`.
    const float top = m_List->container()->height() - 2 * layout.margin;
    for (int i = 0; i < count; ++i) {
        const FriendInfo& who = m_Friends[i];
        const int column = i % kColumns;
        const int row = i / kColumns;
        m_List->addRow(RequestItem::create({i < kMaxFriendsAtOnce, who.socialId, who.userIdx, who.name, "", i + 1}),
                       i + 1, {kCellWidth * column, top - kCellHeight * row});
    }
    add(kit::panelWindow({layout.windowWidth, 265}, {0, -24}, 0.05f, kit::kLargeCorners))
        ->add(m_List, {-285, layout.listY});
}

void FriendPicker::onCheckAllHandler(bool checked)
{
    m_List->setAllSelected(checked, kMaxFriendsAtOnce);
}

FriendIds FriendPicker::selectedFriends() const
{
    FriendIds ids;
    // The list was told of whole lines, so with 7 friends it counts 9 cells; a tag of 8 or 9 would
    // read past the vector and is skipped.
    for (const int tag : m_List->getSelectedList())
        if (tag <= std::ssize(m_Friends))
            ids.add(m_Friends[tag - 1].userIdx, m_Friends[tag - 1].socialId);
    return ids;
}

} // namespace velmora
