/*
 * Sets up an empty frame, then on entering adds a picker for the friends in getSendLifeList. The
 * picker returns the chosen ids, which go out as one help request, and the popup closes without
 * waiting for an answer.
 */
#include "popups/SendRequest.h"

#include "data/UserInfo.h"
#include "host/ShareUtil.h"
#include "popups/FriendPicker.h"
#include "ui/Kit.h"

namespace velmora {

bool SendRequest::init()
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    place(kit::brownFrame({637, 391}), {0, -2});
    place(kit::brownPanel({587, 198}, kit::kLargeCorners), {0, 5});
    place(kit::title("popup_title_send_request", {540, 50}), {0, 145});
    place(kit::closeButton(this), {297, 181});
    return true;
}

void SendRequest::onEnter()
{
    BasePopup::onEnter();
    // With no friends to ask, the panel stays empty and offers nothing to send.
    if (const auto friends = UserInfo::getInstance()->getSendLifeList(); !friends.empty())
        place(FriendPicker::create(friends,
                                   {.listY = -89, .listHeight = 190, .margin = 3, .windowWidth = 580, .buttonY = -143},
                                   std::bind_front(&SendRequest::onSendAllHandler, this)));
}

void SendRequest::onSendAllHandler(const FriendIds& friends)
{
    ShareUtil::getInstance()->fbHelpRequest(friends.userIndexes, friends.socialIds);
    onClose();
}

} // namespace velmora
