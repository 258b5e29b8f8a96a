/*
 * Builds the system messages, chosen by type, from shared parts: a title, a text and one button,
 * often with a repairman and a sign. Two types are tied to the request queue. The button for a
 * lost connection reconnects, and the one for lost internet gives up the requests and returns to
 * the login scene; `onExit` settles the queue if such a popup disappears without an answer. Of the
 * others, the exit popup can end the game, and the rest just close.
 */
#include "frame/SystemPopup.h"

#include "frame/GameManager.h"
#include "host/IapUtil.h"
#include "net/NetworkHandler.h"
#include "ui/Kit.h"

namespace velmora {
namespace {

constexpr const char* kWifiSign = "images/popup/common/wifi.png";

TextBox* messageOf(const char* code)
{
    return kit::message(code, {480, 88});
}

// Those asked for from `seqIndex` on stay.
void giveUpRequests(int seqIndex)
{
    NetworkHandler::getInstance()->resetBefore(seqIndex);
    // The requests given up may include the one a purchase is waiting for, so the purchase is no
    // longer marked as running.
    IapUtil::getInstance()->m_IsPurchasing = false;
}

} // namespace

SystemPopup* SystemPopup::create(POPUP_TYPE type, const std::string& text, CloseCallback callback)
{
    SystemPopup* popup = make<SystemPopup>(type, text);
    if (popup)
        popup->m_CloseCallback = std::move(callback);
    return popup;
}

bool SystemPopup::initWithParams(POPUP_TYPE type, const std::string& text)
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    m_Type = type;
    // Marks where the requests stood when the popup was made, for `onExit` to tell older ones from
    // newer.
    m_AskedBefore = NetworkHandler::getInstance()->m_SeqIndex;
    // While one of these two shows the queue is paused, and only its button sets the queue going again.
    m_BackKeyClose = type != POPUP_LOST_CONNECT && type != POPUP_LOST_INTERNET;

    place(kit::brownFrame({565, 416}), {0, 1});
    place(kit::brownPanel({497, 142}), {0, 49});
    // A type without a layout of its own gets the bare frame and a close button, so it can still
    // be dismissed.
    if (type == POPUP_EXIT)
        createExit();
    else if (type == POPUP_LOST_CONNECT)
        createLostConnect();
    else if (type == POPUP_LOST_INTERNET)
        createLostInternet();
    else if (type == POPUP_INTERNET_CHECK)
        createInternetCheck();
    else if (type == POPUP_FACEBOOK_SESSION)
        createFacebookSession(text);
    else
        addCloseButton();
    return true;
}

void SystemPopup::createExit()
{
    addMessage("popup_title_quitgame", messageOf("popup_msg_quitgame"), "common_button_quit_now",
               &SystemPopup::onQuitGameHandler)
        ->add(kit::picture("images/common/character/surprised.png"), {0, 53});
    addCloseButton();
}

void SystemPopup::createLostConnect()
{
    Node* window = addMessage("popup_title_reconnect", messageOf("popup_msg_reconnect"), "common_button_retry",
                              &SystemPopup::onReconnect);
    addRepairman(window, kWifiSign, {81, 48});
}

void SystemPopup::createLostInternet()
{
    Node* window = addMessage("popup_title_restart", messageOf("popup_msg_restart"), "common_button_restart",
                              &SystemPopup::onReload);
    addRepairman(window, kWifiSign, {81, 48});
}

void SystemPopup::createInternetCheck()
{
    Node* window = addMessage("popup_title_check_connect", messageOf("popup_msg_check_connect"), "common_button_okay",
                              &SystemPopup::onClose);
    addRepairman(window, kWifiSign, {81, 48});
}

void SystemPopup::createFacebookSession(const std::string& text)
{
    TextBox* message = messageOf("popup_msg_reconnect");
    // A reason from the server replaces the standard message and wraps at 480 units, as its length
    // is not known. An empty one leaves the standard message.
    if (!text.empty()) {
        message->setMultiLine(480);
        message->setText(text);
    }
    Node* window = addMessage("popup_title_facebookerror", message, "common_button_okay", &SystemPopup::onClose);
    addRepairman(window, "images/popup/common/maintenance.png", {80, 49});
}

// Places the parts that the messages share and returns the panel window, so that the caller can
// add its picture inside.
Node* SystemPopup::addMessage(const char* titleCode, TextBox* message, const char* buttonCode,
                              void (SystemPopup::*onClick)())
{
    place(kit::title(titleCode, {480, 50}), {0, 163});
    place(message, {0, -68});
    place(kit::yellowButton(buttonCode, std::bind_front(onClick, this)), {0, -149});
    return place(kit::panelWindow({497, 166}, {0, 63}));
}

void SystemPopup::addRepairman(Node* window, const char* signFile, Vec2 signPosition)
{
    window->add(kit::picture("images/common/character/normal.png", {181, 154}), {-80, 43});
    // The hat and the sign are placed in the popup and not in the window, so their positions do
    // not count from the same origin as the figure's.
    place(kit::picture("images/popup/common/hat.png"), {-80, 88});
    place(kit::picture(signFile), signPosition);
}

void SystemPopup::addCloseButton()
{
    place(kit::closeButton([this] { onTimerClose(); }), {269, 195});
}

void SystemPopup::onQuitGameHandler()
{
    onClose();
    GameManager::getInstance()->endGame();
}

void SystemPopup::onReconnect()
{
    // Closing comes first, so `onExit` sees a popup that has been answered and does not reconnect
    // a second time.
    onClose();
    GameManager::getInstance()->showProgress(false);
    NetworkHandler::getInstance()->reconnect();
}

void SystemPopup::onReload()
{
    onClose();
    // Uses the index of this moment, not `m_AskedBefore`. If it was 12 when the popup was made and
    // is 14 now, all before 14 are given up, while `onExit` would keep 12 and 13. It runs before
    // the switch, so requests from the login scene stay.
    giveUpRequests(NetworkHandler::getInstance()->m_SeqIndex);
    GameManager::getInstance()->changeScene(SCENE_LOGIN);
}

// Swept away unanswered, by the next step of a stage or by a scene switch, the popup must not leave the queue paused.
// What was asked for after it appeared, such as by the scene that replaces this one, is not its to give up.
void SystemPopup::onExit()
{
    if (isClosing())
        return;

    // The other types do not hold up the queue and leave nothing to settle.
    if (m_Type == POPUP_LOST_CONNECT)
        NetworkHandler::getInstance()->reconnect();
    else if (m_Type == POPUP_LOST_INTERNET)
        giveUpRequests(m_AskedBefore);
}

} // namespace velmora
