#pragma once

#include "data/GameTypes.h"
#include "util/JsonFwd.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct StoreReport;

// Runs every purchase, paid through the store, with gems or by watching videos.
class IapUtil {
public:
    using DoneCallback = std::function<void()>;

    static IapUtil* getInstance();

    void init();

    // Ignored while a purchase is under way. `done` runs once, on success only: at the server's answer, or for a store
    // purchase when its notice closes. It may outlive its node: see whileAlive.
    void buyProduct(const std::string& productCode, DoneCallback done, IapType type, int offerType = OFFER_NONE);
    void restoreProduct(DoneCallback done);

    // Sends again the store reports that the server has not answered.
    void inappCheck();

    void onInappCallback(int event, const std::string& text);
    void onBuyProduct(const StoreReport& report, bool restore);

    bool m_IsPurchasing = false;

private:
    struct Order;

    bool isAwaited(const StoreReport& report) const;
    Order takeCurrentOrder();
    void sendReport(const StoreReport& report, Order order);
    void onPurchaseEnded(bool failed);
    void onBuyCallbackHandler(Order& order, bool ok, const JsonValue& answer);

    IapType m_IapType{};
    int m_OfferType = OFFER_NONE;
    DoneCallback m_DoneCallback;
    std::string m_ProductCode;
    std::string m_PaymentId;
    bool m_IsRestore = false;
    bool m_IsInStore = false; // the store has yet to report the last purchase started
    // By product code, the ids of gem purchases that the server may have charged without the game hearing of it.
    std::map<std::string, std::string> m_UnansweredIds;
    // Each expires with its request, also when the queue is dropped.
    std::vector<std::weak_ptr<Order>> m_ReportsUnderWay;
};

} // namespace velmora
