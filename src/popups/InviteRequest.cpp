/*
 * Hands the check-all box's state to the list with the limit kMaxFriendsAtOnce, and does nothing
 * while either is missing.
 */
#include "popups/InviteRequest.h"

#include "popups/FriendIds.h"
#include "ui/CustomCheckBox.h"
#include "ui/ListScrollView.h"

namespace velmora {

void InviteRequest::onCheckBoxHandler()
{
    if (m_List && m_CheckAll)
        m_List->setAllSelected(m_CheckAll->isChecked(), kMaxFriendsAtOnce);
}

} // namespace velmora
