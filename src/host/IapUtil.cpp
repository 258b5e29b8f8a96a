/*
 * Runs purchases from the request to the credited account. A purchase of type IAP_STORE goes to
 * the host's store first, and the report that comes back is kept, sent to the server and forgotten
 * once answered; other types go straight to the server. Both ways end in onBuyCallbackHandler. The
 * members describe the one purchase under way, and takeCurrentOrder moves it into an Order that
 * travels with its request. init has to run before the store can answer.
 */
#include "host/IapUtil.h"

#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "engine/scene/Events.h"
#include "frame/GameManager.h"
#include "host/GameCenterUtil.h"
#include "host/Host.h"
#include "host/HostBridge.h"
#include "host/StoreReport.h"
#include "net/NetworkRequest.h"
#include "popups/NoticePopup.h"
#include "util/JsonUtil.h"
#include "util/TimerUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace velmora {

// What one request is about. It travels with the request, because an earlier purchase's report may be answered
// while another purchase is under way.
struct IapUtil::Order {
    IapType type = IAP_STORE;
    // For a report that nobody waits for, this is the store's product id, not the catalogue code.
    std::string productCode;
    std::string paymentId; // empty unless buyProduct started it
    int offerType = OFFER_NONE;
    // Left unrun when the purchase fails or is refused.
    DoneCallback done;
    bool restore = false;
    // Set for store purchases, so that the answer can remove the kept report.
    std::optional<StoreReport> report;
};

namespace {

// Shared by both kinds of request; they differ in the fields they send.
constexpr const char* kBuyCommand = "payment/postBuyProduct";

void showNotice(POPUP_TYPE type, IapUtil::DoneCallback done = nullptr)
{
    NoticePopup* notice = NoticePopup::create(type);
    notice->m_DoneCallback = std::move(done);
    GameManager::getInstance()->showPopup(notice, false);
}

// The store's ids have one character in front of the product code.
void applyPriceList(const JsonValue& list)
{
    for (const JsonValue& product : JsonUtil::getElements(list)) {
        const std::string productId = JsonUtil::getStr(product, "productid");
        const std::string price = JsonUtil::getStr(product, "price");
        // An id "xgem1" looks up "k_gem1". An id of one character has no code behind its prefix,
        // and an empty price would wipe the one to show.
        if (productId.size() > 1 && !price.empty())
            PaymentConfig::getPaymentInfo("k_" + productId.substr(1))->storePrice = price;
    }
}

// Empty for an id that names nothing in the catalogue.
std::string productCodeIn(const std::string& productId)
{
    for (const auto& [key, product] : PaymentConfig::m_PaymentList) {
        // Compares the end of the id, because the store's prefix stands in front. Empty codes are
        // skipped, since every string ends with an empty one.
        if (!product.code.empty() && productId.ends_with(product.code))
            return product.code;
    }
    return "";
}

void applyRefusedGemPurchase(const JsonValue& answer)
{
    // A refusal may carry the server's balance. Without one, the local balance stays as it is.
    if (!JsonUtil::has(answer, "coin"))
        return;

    UserInfo::getInstance()->m_Coin = JsonUtil::getInt(answer, "coin");
    GameManager::getInstance()->onLoadUserInfo(USER_INFO_PLAIN);
}

void applyPurchase(const JsonValue& answer)
{
    UserInfo* user = UserInfo::getInstance();
    user->setUserInfo(answer);
    // -1 stands for a missing field, so a balance of 0 is still applied.
    if (const int coin = JsonUtil::getInt(answer, "coin", -1); coin != -1)
        user->m_Coin = coin;

    const int category = JsonUtil::getStringToInt(answer, "category");
    if (category == CATEGORY_UNLIMITED || category == CATEGORY_UNLIMITED_ALT || category == CATEGORY_MISC)
        GameManager::getInstance()->onLoadUserInfo(USER_INFO_PLAIN);
    // Sent last, so listeners see the new balance and user data.
    dispatch("update_userinfo");
}

} // namespace

IapUtil* IapUtil::getInstance()
{
    return immortal<IapUtil>();
}

void IapUtil::init()
{
    // INAPP_ENDED reads these two to tell whether a purchase has been started.
    m_ProductCode.clear();
    m_PaymentId.clear();
    initInapp(std::bind_front(&IapUtil::onInappCallback, this));
}

void IapUtil::buyProduct(const std::string& productCode, DoneCallback done, IapType type, int offerType)
{
    // A second purchase is dropped without running its callback, because the members hold just
    // one.
    if (m_IsPurchasing)
        return;

    m_IsRestore = false;
    m_ProductCode = productCode;
    m_DoneCallback = std::move(done);
    m_IapType = type;
    m_OfferType = offerType;
    // Product, user and time joined by bars, the time cut to 32 bits. For gems, try_emplace
    // returns the id already stored for this product if there is one, so a retry sends the old id
    // instead of this new one.
    m_PaymentId = fmt::format("{}|{}|{}", productCode, UserInfo::getInstance()->m_UserIdx,
                              static_cast<std::int32_t>(TimerUtil::getMicroTimer()));
    // Trying again after a lost answer is the same purchase, and must not be charged a second time.
    if (type == IAP_GEM)
        m_PaymentId = m_UnansweredIds.try_emplace(productCode, m_PaymentId).first->second;
    m_IsPurchasing = true;
    // Marks that a store report is awaited; isAwaited depends on it.
    m_IsInStore = type == IAP_STORE;
    GameManager::getInstance()->showProgress(false);

    // The store answers later through onInappCallback, so the order stays in the members until
    // then.
    if (m_IsInStore) {
        buyInapp(productCode);
        return;
    }
    // The order is taken out before the request is queued, so a later purchase cannot change what
    // this answer refers to. m_PaymentId is copied, not cleared, and is still there for the
    // request.
    auto onCompleted = [this, order = takeCurrentOrder()](bool ok, const JsonValue& answer) mutable {
        onBuyCallbackHandler(order, ok, answer);
    };
    queueRequest(kBuyCommand, Offline::Refused,
                 {{"product_code", productCode}, {"payment_id", m_PaymentId}, {"buytype", type}}, onCompleted);
}

void IapUtil::restoreProduct(DoneCallback done)
{
    // Purchases and restores share m_DoneCallback, so a restore now would overwrite the callback
    // of the purchase.
    if (m_IsPurchasing)
        return;

    GameManager::getInstance()->showProgress(false);
    m_IsRestore = true;
    m_DoneCallback = std::move(done);
    restoreInapp();
}

void IapUtil::inappCheck()
{
    // These orders have no payment id and no callback, so sendReport skips those whose request is
    // still under way.
    for (const StoreReport& report : StoreReport::loadAll())
        sendReport(report, {.productCode = report.productId});
}

void IapUtil::onInappCallback(int event, const std::string& text)
{
    const JsonDocument json = JsonUtil::parse(text);
    switch (event) {
    case INAPP_PRICE_LIST:
        return applyPriceList(json);
    case INAPP_FAILED:
    case INAPP_ERROR:
        return onPurchaseEnded(true);
    case INAPP_ENDED:
        // Counts as a failure once buyProduct has stored its ids. Before that, as after a restore
        // alone, the progress closes without a notice.
        return onPurchaseEnded(!m_ProductCode.empty() && !m_PaymentId.empty());
    case INAPP_PURCHASED:
    case INAPP_RESTORED:
        // Without an object there is no receipt to send, so the purchase ends as failed.
        if (!json.IsObject())
            return onPurchaseEnded(true);
        return onBuyProduct({JsonUtil::getStr(json, "orderid"), JsonUtil::getStr(json, "payload"),
                             JsonUtil::getStr(json, "signature"), JsonUtil::getStr(json, "token"),
                             JsonUtil::getStr(json, "productid")},
                            event == INAPP_RESTORED);
    default:
        return;
    }
}

void IapUtil::onBuyProduct(const StoreReport& report, bool restore)
{
    // Starts as an order nobody waits for. The first item of a requested restore takes the
    // callback and later items find it empty; an awaited purchase takes over the whole current
    // order.
    Order order{.productCode = report.productId, .restore = restore};
    if (restore && m_IsRestore)
        order.done = std::exchange(m_DoneCallback, nullptr);
    else if (!restore && isAwaited(report))
        order = takeCurrentOrder();

    // Kept before sending and forgotten after a successful answer, so a lost answer leaves it for
    // inappCheck.
    report.keep();
    sendReport(report, std::move(order));
}

// A store may also deliver an older purchase of another product at any time.
bool IapUtil::isAwaited(const StoreReport& report) const
{
    // While "a1" is awaited, "xa1" matches and the id of another catalogue product does not. An id
    // unknown to the catalogue is taken as the awaited one.
    const std::string code = productCodeIn(report.productId);
    return m_IsInStore && (code.empty() || code == m_ProductCode);
}

IapUtil::Order IapUtil::takeCurrentOrder()
{
    // Cleared so that a second report cannot claim the same purchase. The payment id stays in its
    // member, because the answer is compared with it.
    m_IsInStore = false;
    return {m_IapType, m_ProductCode, m_PaymentId, m_OfferType, std::exchange(m_DoneCallback, nullptr)};
}

void IapUtil::sendReport(const StoreReport& report, Order order)
{
    // The list holds weak pointers, and a request's handler keeps its order alive. Expired entries
    // go first, so lock() below does not give null.
    std::erase_if(m_ReportsUnderWay, [](const auto& other) { return other.expired(); });
    const auto isSame = [&](const auto& other) { return other.lock()->report == report; };
    // Drops just the duplicates nobody waits for. A started purchase or a restore goes through,
    // since its answer has to settle it.
    if (order.paymentId.empty() && !order.restore && std::ranges::any_of(m_ReportsUnderWay, isSame))
        return;

    order.report = report;
    const auto shared = std::make_shared<Order>(std::move(order));
    m_ReportsUnderWay.push_back(shared);

    GameManager::getInstance()->showProgress(false);
    // The payment_id sent here is the store's order id; the order's own paymentId stays behind for
    // matching the answer.
    queueRequest(kBuyCommand, Offline::Capable,
                 {{"deviceid", getUniqueIdentifier()},
                  {"playerid", GameCenterUtil::getInstance()->getPlayerId()},
                  {"product_code", shared->productCode},
                  {"payment_id", report.orderId},
                  {"receipt", report.payload},
                  {"receiptCipheredPayload", report.signature},
                  {"usecoin", "0"},
                  {"signed_request", report.token},
                  {"offertype", shared->offerType},
                  {"restore", shared->restore ? "1" : "0"}},
                 [this, shared](bool ok, const JsonValue& answer) { onBuyCallbackHandler(*shared, ok, answer); });
}

// Ends the store's part without a server request. The stored callback is not run.
void IapUtil::onPurchaseEnded(bool failed)
{
    GameManager::getInstance()->hideProgress();
    m_IsPurchasing = false;
    m_IsInStore = false;
    if (failed)
        showNotice(POPUP_PAYMENT_CANCEL);
}

void IapUtil::onBuyCallbackHandler(Order& order, bool ok, const JsonValue& answer)
{
    // An answer to an older report has another id and must not end the purchase now under way; the
    // progress then stays up as well.
    if (order.paymentId == m_PaymentId)
        m_IsPurchasing = false;
    if (!m_IsPurchasing)
        GameManager::getInstance()->hideProgress();
    // Returns before the cleanup below, so the kept report and the gem payment id survive for
    // another try.
    if (!ok)
        return showNotice(POPUP_PAYMENT_CANCEL);

    // A refusal is an answer too: the report is forgotten and not sent again.
    if (order.report)
        order.report->forget();
    if (order.type == IAP_GEM)
        m_UnansweredIds.erase(order.productCode);

    // A refused restore does not stop here; its answer is applied like a success.
    if (JsonUtil::getInt(answer, "packet_status") == PACKET_REFUSED && !order.restore)
        return order.type == IAP_GEM ? applyRefusedGemPurchase(answer) : showNotice(POPUP_PAYMENT_CANCEL);

    applyPurchase(answer);
    // Store purchases and restores hand their callback to the success notice; the other types run
    // it at once.
    if (order.type == IAP_STORE)
        showNotice(POPUP_PAYMENT_SUCCESS, std::move(order.done));
    else if (order.done)
        order.done();
}

} // namespace velmora
