/*
 * Lays out one contact's card around the node's origin; only the name label depends on the
 * contact, and the offsets are measured from that origin, so a caller can place the card anywhere.
 */
#include "popups/InviteItem.h"

#include "host/ShareUtil.h"
#include "ui/Kit.h"

namespace velmora {

bool InviteItem::initWithParams(const InviteInfo& contact)
{
    add(kit::picture("images/popup/message/bg_invite.png"));
    add(kit::picture("images/popup/message/profile_clip.png"), {0, 23});
    add(kit::label(contact.name, {90, 50}, "popup_arial_008", 18), {0, -32});
    add(kit::oneShot(kit::button(kit::picture("images/common/btn/btn_invite.png"),
                                 {"btn_sans_005", 24, "common_button_invite", 2, 0, 2}, onInviteHandler)),
        {0, -92});
    return true;
}

} // namespace velmora
