#pragma once

namespace velmora {

// The kinds of system, notice, gift and purchase popup.
enum POPUP_TYPE : int {
    POPUP_PAYMENT_SUCCESS = 1,
    POPUP_PAYMENT_CANCEL = 2,
    POPUP_EXIT = 7,
    POPUP_TIME_OVER = 8,
    POPUP_OUT_OF_LIFE = 9,
    POPUP_LOST_CONNECT = 10,
    POPUP_LOST_INTERNET = 11,
    POPUP_ADMIN_GIFT = 12,
    POPUP_WELCOME_BACK = 13,
    POPUP_INTERNET_CHECK = 18,
    POPUP_FACEBOOK_SESSION = 19,
    POPUP_NO_READY_VIDEO = 20,
};

} // namespace velmora
