#pragma once

#include "data/GameTypes.h"
#include "data/ProductKeys.h"

#include <map>
#include <string>
#include <vector>

namespace velmora {

// One product of the catalogue.
struct PaymentInfo {
    std::string code; // what the server and the store know it by
    std::string name;
    std::string picture; // a web address
    std::string key;
    std::string storePrice; // the store's own price text, once it is known
    ItemCategory category = CATEGORY_NONE;
    ItemType itemKind = ITEM_NONE;
    int count = 0;
    int regularPrice = 0; // in gems, before the discount; 0 without one
    int gemPrice = 0;     // 0 when only money buys it
    int krwPrice = 0;
    float oldUsdPrice = 0;
    float usdPrice = 0;
    ItemCategory bonusCategory = CATEGORY_NONE;
    ItemType bonusItemKind = ITEM_NONE;
    int bonusCount = 0;
    int salePercent = 0; // what an offer advertises
    int saleStep = 0;    // an item pack's discount, in steps of 5 percent
    int adsNeeded = 0;   // the rewarded videos that earn it
};

// The fixed catalogue of all that the game sells; its entries stay where they are for the whole run.
class PaymentConfig {
public:
    static void initPayment();

    // Never null: an unknown key gets an empty entry.
    static PaymentInfo* getPaymentInfo(const std::string& key);
    // The first-purchase offer, whatever the type.
    static PaymentInfo* getOfferInfo(int offerType);
    // The double-gem pack that suits what the player has paid so far.
    static PaymentInfo* getSeasonOfferInfo(int offerType);
    // `type` is an ItemCategory; `kind` picks the item of CATEGORY_ITEM, and `filter` the packs of CATEGORY_GEM.
    static std::vector<PaymentInfo*> getPaymentList(int type, int kind, const std::string& filter);

    static inline std::map<std::string, PaymentInfo> m_PaymentList;
};

} // namespace velmora
