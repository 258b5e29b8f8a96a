#pragma once

#include "ui/BasePopup.h"

namespace velmora {

struct FriendIds;

// Lets the player ask friends for lives.
class SendRequest : public BasePopup {
public:
    static SendRequest* create() { return make<SendRequest>(); }
    bool init();

protected:
    void onEnter() override;

private:
    void onSendAllHandler(const FriendIds& friends);
};

} // namespace velmora
