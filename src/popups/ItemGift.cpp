/*
 * Asks the server for a waiting gift, shows it, and claims it when the player presses the receive
 * button. The popup's type chooses the request on entry, and an answer without a gift closes the
 * popup. Otherwise createContent builds the frame, the caller fills in the texts, and addGift
 * draws the gift. The claim is a second request that ends in onReceiveCompleted: gems fly to their
 * counter before the player's data is loaded again, while other gifts load it at once.
 */
#include "popups/ItemGift.h"

#include "data/GameConfig.h"
#include "frame/GameManager.h"
#include "net/NetworkRequest.h"
#include "ui/Kit.h"

namespace velmora {
namespace {

// The "type" of a gift that makes up for something.
constexpr int kApology = 2;
constexpr char kGems[] = "images/common/icon/dia1.png";

// Asking what the gift is must complete offline too, or the player is left before an empty popup.
void askBehindProgress(std::string_view command, Offline offline, RequestParams params,
                       NetworkRequest::Completion completion)
{
    // Hiding the progress display is left to the wrapper and not to the completion, so it goes
    // away even when the completion belongs to a popup that is already gone. It is hidden first,
    // before the completion builds content or closes the popup.
    GameManager::getInstance()->showProgress(false);
    queueRequest(command, offline, params, [completion = std::move(completion)](bool ok, JsonDocument& answer) {
        GameManager::getInstance()->hideProgress();
        completion(ok, answer);
    });
}

bool isGranted(bool ok, const JsonValue& answer)
{
    // The request has to succeed and the server has to agree; packet_status is not read after a
    // failed request.
    return ok && JsonUtil::getInt(answer, "packet_status") == PACKET_OK;
}

} // namespace

bool ItemGift::initWithParams(POPUP_TYPE type, const std::string& giftIdx)
{
    if (!BasePopup::init(15, true, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    setSize({616, 555});
    m_PopupType = type;
    m_GiftIdx = giftIdx;
    return true;
}

void ItemGift::onEnter()
{
    BasePopup::onEnter();
    if (m_PopupType == POPUP_ADMIN_GIFT)
        requestAdminGift();
    else if (m_PopupType == POPUP_WELCOME_BACK)
        requestWelcomeBack();
    else
        onClose();
}

void ItemGift::requestAdminGift()
{
    askBehindProgress("getAdminGift", Offline::Capable, {{"giftidx", m_GiftIdx}},
                      whileAlive(this, &ItemGift::createAdminGift));
}

void ItemGift::requestWelcomeBack()
{
    askBehindProgress("getWelcomebackGift", Offline::Capable, {}, whileAlive(this, &ItemGift::createWelcomeBack));
}

const JsonValue* ItemGift::giftOrClose(bool ok, const JsonValue& answer)
{
    // The callers use this pointer only inside the completion that received the answer, and it
    // should not be kept beyond that.
    const JsonValue* gift = isGranted(ok, answer) ? JsonUtil::getObject(answer, "gift") : nullptr;
    if (!gift)
        onClose();
    return gift;
}

void ItemGift::createAdminGift(bool ok, const JsonValue& answer)
{
    if (const JsonValue* gift = giftOrClose(ok, answer)) {
        // createContent sets m_TitleBox and m_MessageBox, so it has to run before the texts are
        // filled in.
        createContent([this] { onReceiveAdminGift(); });
        m_TitleBox->setText(JsonUtil::getStr(*gift, "title"));
        m_MessageBox->setCode(JsonUtil::getStr(*gift, "description"));
        addGift(*gift, JsonUtil::getInt(*gift, "type") == kApology);
    }
}

void ItemGift::createWelcomeBack(bool ok, const JsonValue& answer)
{
    if (const JsonValue* gift = giftOrClose(ok, answer)) {
        createContent([this] { onReceiveWelcomeGift(); });
        m_TitleBox->setCode("popup_title_welcome");
        m_MessageBox->setCode("popup_msg_welcome");
        addGift(*gift, false);
    }
}

// Also sets m_ReceiveButton, which flyGems needs later. The receive handler differs between the
// two kinds of gift, so the caller supplies it.
void ItemGift::createContent(std::function<void()> receive)
{
    place(kit::brownFrame({575, 467}), {0, -18});
    place(kit::picture("images/common/cbg/cbg_title.png"), {0, 214});
    m_TitleBox = place(TextBox::create(250, 45, "popup_sans_006", 30), {0, 236});
    m_MessageBox = place(TextBox::create(480, 130, "popup_arial_011", 20), {0, -90});
    place(kit::brownPanel({504, 160}, kit::kLargeCorners), {0, 73});
    m_ReceiveButton = place(kit::yellowButton("common_button_receive", std::move(receive)), {0, -198});
}

void ItemGift::addGift(const JsonValue& gift, bool apology)
{
    place(apology ? kit::picture("images/common/character/tears.png", {143, 132})
                  : kit::picture("images/common/character/happy.png", {173, 132}),
          {-155, 98});
    place(kit::picture("images/common/character/shadow.png", {92, 19}), {-157, 14});
    place(kit::picture("images/popup/item/cbg_giftbox.png"), {31, 54});
    place(getItem(JsonUtil::getInt(gift, "category"), JsonUtil::getInt(gift, "subcategory"),
                  JsonUtil::getInt(gift, "amount")),
          {149, 72});
}

// Only stocked items show an amount; gems and unlimited gifts get just their picture, and an
// unknown category leaves the tile bare.
Node* ItemGift::getItem(int category, int kind, int amount)
{
    constexpr Vec2 middle{13, 1};
    constexpr Vec2 badge{73, 50};

    Node* tile = Node::create();
    tile->add(kit::picture("images/popup/item/cbg_item.png"));
    if (category == CATEGORY_UNLIMITED || category == CATEGORY_UNLIMITED_ALT) {
        tile->add(kit::picture("images/common/icon/unlimited.png"), middle);
    } else if (category == CATEGORY_GEM) {
        tile->add(kit::picture(kGems), middle);
    } else if (category == CATEGORY_ITEM) {
        // A kind that is not stocked gets no picture, but its count badge is still drawn.
        if (isStockedItem(kind))
            tile->add(kit::itemPicture(kind), middle);
        tile->add(kit::picture("images/common/item/cbg_count.png"), badge);
        tile->add(kit::label(std::to_string(amount), {40, 40}, "popup_sans_011", 30), badge);
    }
    return tile;
}

void ItemGift::onReceiveAdminGift()
{
    // Unlike the question, the claim is queued as Offline::Refused. Its completion is static and
    // gets a weak handle, so it runs to its end whether or not the popup still exists.
    askBehindProgress("postAdminGift", Offline::Refused, {{"giftidx", m_GiftIdx}},
                      std::bind_front(onReceiveCompleted, Weak(this)));
}

void ItemGift::onReceiveWelcomeGift()
{
    askBehindProgress("postWelcomebackGift", Offline::Refused, {}, std::bind_front(onReceiveCompleted, Weak(this)));
}

// A claimed gift reaches the player model also when its popup is gone.
void ItemGift::onReceiveCompleted(const Weak<ItemGift>& popup, bool ok, const JsonValue& answer)
{
    // A popup that is already closing counts as gone, so it neither starts the flight nor closes a
    // second time.
    ItemGift* open = popup.get() && !popup.get()->isClosing() ? popup.get() : nullptr;
    const bool claimed = isGranted(ok, answer);
    // With the popup open, the reload waits for the end of the flight. Without it, claimed gems
    // fall through to the plain reload below, like any other gift.
    if (open && claimed && JsonUtil::getInt(answer, "category") == CATEGORY_GEM) {
        open->flyGems();
        return;
    }

    if (claimed)
        GameManager::getInstance()->onLoadUserInfo(USER_INFO_PLAIN);
    // A failed claim also closes the popup, but loads nothing.
    if (open)
        open->onClose();
}

void ItemGift::flyGems()
{
    // The flight ends in the reload, so nothing may cut it short, or claim the gift again meanwhile.
    m_BackKeyClose = false;
    m_ReceiveButton->setEnabled(false);

    const Vec2 half = GameConfig::center();
    // The popup's coordinates start at the screen's centre, so the counter, 32 from the left edge
    // and 74 below the top, has to be converted: a centre of {480, 320} gives {-448, 246}.
    const Vec2 counter{32 - half.x, half.y - 74};
    const Action flight = curveTo(1, {-GameConfig::getInstance()->m_ContentWidth / 4, -43}, {counter.x, 31}, counter);
    // Flight and shrinking run side by side for one second; only then does onMoveComplete reload
    // the data and close, after which the picture removes itself.
    place(kit::picture(kGems), {96, 105})
        ->run(sequence(together(flight, scaleTo(1, 0.5f)), call([this] { onMoveComplete(); }), removeSelf()));
}

void ItemGift::onMoveComplete()
{
    GameManager::getInstance()->onLoadUserInfo(USER_INFO_PLAIN);
    onClose();
}

} // namespace velmora
