#pragma once

#include "ui/BasePopup.h"

namespace velmora {

class CustomCheckBox;
class ListScrollView;

// The shell of a popup that invites contacts. It comes bare, without its list and its check-all box.
class InviteRequest : public BasePopup {
public:
    static InviteRequest* create() { return make<InviteRequest>(); }
    bool init() { return BasePopup::init(60, true, TWEEN_FROM_TOP, 0.4f, false); }

    void onCheckBoxHandler();
    void onInviteRequest() { onClose(); }

    ListScrollView* m_List = nullptr;
    CustomCheckBox* m_CheckAll = nullptr;
};

} // namespace velmora
