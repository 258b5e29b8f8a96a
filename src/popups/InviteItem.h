#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

struct InviteInfo;

// A contact's card with an invite button, around this node's origin.
class InviteItem : public Node {
public:
    static InviteItem* create(const InviteInfo& contact) { return make<InviteItem>(contact); }
    bool initWithParams(const InviteInfo& contact);

private:
    // Invitations go through the host's share sheet, never to one contact: the button only greys out.
    static void onInviteHandler() {}
};

} // namespace velmora
