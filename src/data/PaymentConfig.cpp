/*
 * Builds the product catalogue from constant tables and picks products from it for the shop and
 * the offers. initPayment has to run first, since it fills m_PaymentList through add; a lookup
 * before that yields an empty entry. The selecting methods only choose keys and leave the rest to
 * getPaymentInfo, which completes the entry and returns its address in the map. Season offers and
 * recommended gem packs depend on what UserInfo reports about earlier payments.
 */
#include "data/PaymentConfig.h"

#include "data/BuildSettings.h"
#include "data/UserInfo.h"
#include "util/StringUtil.h"

#include <array>
#include <cmath>

namespace velmora {

namespace {

using namespace product;

// The length of the "k_" that add cuts off a key to get the product code.
constexpr std::size_t kKeyPrefixLength = 2;

// A gem pack and the season offer that doubles it.
struct GemPack {
    const char* key;
    const char* doubleKey;
    int gems;
    int krwPrice;
    float usdPrice;
    int offeredAbove; // the total payment beyond which a season offers this pack
};

// Keep the rows in ascending order. The position plus one is the pack number used for pictures and
// by recommendedPacks, and getSeasonOfferInfo takes the last row whose threshold is passed.
constexpr GemPack kGemPacks[kGemPackCount] = {
    {kGems100, kDoubleGems100, 100, 1100, 0.99f, 0},       {kGems310, kDoubleGems310, 310, 3300, 2.99f, 6},
    {kGems630, kDoubleGems630, 630, 6600, 5.99f, 15},      {kGems1130, kDoubleGems1130, 1130, 11000, 9.99f, 30},
    {kGems2400, kDoubleGems2400, 2400, 21900, 19.99f, 80}, {kGems6100, kDoubleGems6100, 6100, 55000, 49.99f, 150},
};

constexpr std::array kPackSizes = {1, 3, 5, 10};
// This size is in the catalogue and can be looked up by key, but getPaymentList leaves it out.
constexpr int kUnlistedPackSize = 5;

// The packs of one item, in the order of kPackSizes.
struct ItemPacks {
    ItemType item;
    const char* singular;
    const char* plural;
    const char* picture;
    std::array<const char*, kPackSizes.size()> keys;
    // The first price is that of a single item, from which the regular price of the larger packs
    // is worked out.
    std::array<int, kPackSizes.size()> gemPrices;
    std::array<int, kPackSizes.size()> adsNeeded;
};

// clang-format off
constexpr ItemPacks kItemPacks[] = {
    {ITEM_COMBO, "Combo Time", "Combo Time", "item_combo",
     {kCombo1, kCombo3, kCombo5, kCombo10}, {9, 24, 34, 63}, {1, 3, 4, 7}},
    {ITEM_SHIELD, "Shield", "Shields", "item_shield",
     {kShield1, kShield3, kShield5, kShield10}, {19, 51, 71, 133}, {1, 3, 4, 7}},
    {ITEM_EXTRA_TIME, "Extra Time", "Extra Time", "item_extra",
     {kExtraTime1, kExtraTime3, kExtraTime5, kExtraTime10}, {19, 51, 71, 133}, {1, 3, 4, 7}},
    {ITEM_HINT, "Hint", "Hints", "item_hint",
     {kHint1, kHint3, kHint5, kHint10}, {29, 79, 109, 203}, {2, 5, 8, 14}},
    {ITEM_FREEZE, "Freeze", "Freeze", "item_freeze",
     {kFreeze1, kFreeze3, kFreeze5, kFreeze10}, {29, 79, 109, 203}, {2, 5, 8, 14}},
};
// clang-format on

void add(const std::string& key, std::string name, std::string_view picture, PaymentInfo terms)
{
    // The key must have at least two characters, or substr throws.
    terms.code = key.substr(kKeyPrefixLength);
    terms.name = std::move(name);
    terms.picture = fmt::format("{}images/payment/{}.png", buildSettings().contentUrl, picture);
    // Assigning to an existing entry keeps its address but replaces all its fields, so a second
    // initPayment would also clear a storePrice set since.
    PaymentConfig::m_PaymentList[key] = std::move(terms);
}

void addGemPack(const GemPack& pack, int number)
{
    const std::string name = StringUtil::getStringToPrice(pack.gems) + " Gem";
    const std::string picture = fmt::format("gem_{}", number);
    add(pack.key, name, picture,
        {.category = CATEGORY_GEM, .count = pack.gems, .krwPrice = pack.krwPrice, .usdPrice = pack.usdPrice});
    // The bonus equals the pack itself: the first row becomes 100 gems plus 100 bonus gems at the
    // same dollar price of 0.99.
    add(pack.doubleKey, name + " + " + name, picture,
        {.category = CATEGORY_GEM,
         .count = pack.gems,
         .usdPrice = pack.usdPrice,
         .bonusCategory = CATEGORY_GEM,
         .bonusCount = pack.gems});
}

void addItemPacks(const ItemPacks& packs)
{
    for (std::size_t i = 0; i < kPackSizes.size(); ++i) {
        const int count = kPackSizes[i];
        // The regular price is the single price times the count: three shields cost 51 gems
        // against 3 * 19 = 57. A single item keeps 0, which stops getPaymentInfo from working out
        // a discount.
        add(packs.keys[i], fmt::format("{} {}", count, count == 1 ? packs.singular : packs.plural), packs.picture,
            {.category = CATEGORY_ITEM,
             .itemKind = packs.item,
             .count = count,
             .regularPrice = count == 1 ? 0 : count * packs.gemPrices.front(),
             .gemPrice = packs.gemPrices[i],
             .adsNeeded = packs.adsNeeded[i]});
    }
}

// The three gem packs (1 to 6) to show a player, from the pack bought most often and the largest one bought.
std::array<int, 3> recommendedPacks(int best, int largest)
{
    struct Rule {
        int best;
        int largestUpTo;
        std::array<int, 3> packs;
    };
    // The first matching rule wins, so rules with the same best must stay in ascending order of
    // largestUpTo. With best 1 and largest 3, the limits 1 and 2 are too low and the limit 4
    // matches, giving packs 1, 3 and 4.
    constexpr Rule kRules[] = {
        {0, 0, {1, 2, 4}}, {1, 1, {1, 2, 4}}, {1, 2, {1, 2, 3}}, {1, 4, {1, 3, 4}}, {1, 5, {1, 4, 5}},
        {1, 6, {1, 4, 6}}, {2, 3, {2, 3, 4}}, {2, 5, {2, 4, 5}}, {2, 6, {2, 4, 6}}, {3, 3, {2, 3, 4}},
        {3, 4, {3, 4, 5}}, {3, 6, {3, 5, 6}}, {4, 4, {3, 4, 5}},
    };
    for (const Rule& rule : kRules) {
        if (rule.best == best && largest <= rule.largestUpTo)
            return rule.packs;
    }
    // Reached, for example, with best 4 and largest 5, or with best 5 or 6.
    return {4, 5, 6};
}

} // namespace

void PaymentConfig::initPayment()
{
    add(kCamera, "1 Camera", "full_camera", {.category = CATEGORY_CAMERA, .count = 1, .gemPrice = 19});
    add(kCameraSet, "Full Set of Camera", "full_camera",
        {.category = CATEGORY_CAMERA, .count = 10, .gemPrice = 79, .krwPrice = 1100, .usdPrice = 0.99f});
    add(kCameraMax, "Camera Max +1", "max_camera",
        {.category = CATEGORY_CAMERA_MAX, .count = 1, .krwPrice = 8800, .usdPrice = 7.99f});
    for (int i = 0; i < kGemPackCount; ++i)
        addGemPack(kGemPacks[i], i + 1);
    for (const ItemPacks& packs : kItemPacks)
        addItemPacks(packs);
    add(kOneMoreTime, "One More Time", "one_more_time",
        {.category = CATEGORY_ONE_MORE_TIME, .count = 1, .gemPrice = 89, .krwPrice = 1100, .usdPrice = 0.99f});
    // Shares the picture of the 310-gem pack, which is number 2 in kGemPacks. Its salePercent is a
    // fixed figure, whereas saleStep comes from gem prices, which this offer lacks.
    add(kFirstOffer, "First Offer", "gem_2",
        {.category = CATEGORY_GEM,
         .count = 310,
         .oldUsdPrice = 5.99f,
         .usdPrice = 1.99f,
         .bonusCategory = CATEGORY_GEM,
         .bonusCount = 310,
         .salePercent = 60});
}

PaymentInfo* PaymentConfig::getPaymentInfo(const std::string& key)
{
    // The index operator inserts an empty entry for an unknown key, and that entry then stays in
    // the map. The key field is filled here because add leaves it empty.
    PaymentInfo& info = m_PaymentList[key];
    info.key = key;
    // Both prices must be set: this avoids a division by zero and leaves single items and products
    // sold only for money at step 0.
    if (info.regularPrice >= 1 && info.gemPrice >= 1) {
        const float saved =
            static_cast<float>(info.regularPrice - info.gemPrice) / static_cast<float>(info.regularPrice);
        // Rounds the saving to the nearest ten percent and counts two steps for each ten, so the
        // result is even. Three shields save 6 of 57 gems, or 10.5 percent: 1.05 rounds to 1 and
        // gives step 2.
        info.saleStep = static_cast<int>(std::trunc(static_cast<double>(saved * 100 / 10) + 0.5)) * 2;
    }
    return &info;
}

PaymentInfo* PaymentConfig::getOfferInfo(int /*offerType*/)
{
    return getPaymentInfo(kFirstOffer);
}

PaymentInfo* PaymentConfig::getSeasonOfferInfo(int offerType)
{
    const char* key = kDoubleGems100;
    // There is no break, so the highest threshold passed wins. A total of 20 exceeds 0, 6 and 15
    // but not 30, which selects the doubled 630 pack. Without an offer type, or with nothing paid,
    // the smallest pack remains.
    for (const GemPack& pack : kGemPacks) {
        if (offerType > OFFER_NONE && UserInfo::getInstance()->m_TotalPayment > pack.offeredAbove)
            key = pack.doubleKey;
    }
    return getPaymentInfo(key);
}

std::vector<PaymentInfo*> PaymentConfig::getPaymentList(int type, int kind, const std::string& filter)
{
    std::vector<PaymentInfo*> list;
    if (type == CATEGORY_CAMERA) {
        list = {getPaymentInfo(kCamera), getPaymentInfo(kCameraSet), getPaymentInfo(kCameraMax)};
    } else if (type == CATEGORY_ITEM && isStockedItem(kind)) {
        for (std::size_t i = 0; i < kPackSizes.size(); ++i) {
            // Indexing by kind - 1 needs the rows of kItemPacks to follow the numbering of
            // ItemType from 1; the isStockedItem check keeps other kinds out.
            if (kPackSizes[i] != kUnlistedPackSize)
                list.push_back(getPaymentInfo(kItemPacks[kind - 1].keys[i]));
        }
    } else if (type == CATEGORY_GEM && filter == kFilterShop) {
        for (const GemPack& pack : kGemPacks)
            list.push_back(getPaymentInfo(pack.key));
    } else if (type == CATEGORY_GEM) {
        const UserInfo* user = UserInfo::getInstance();
        // A filter other than kFilterShop leads here. Pack numbers start at 1, hence the
        // subtraction.
        for (const int pack : recommendedPacks(user->getBestBuyCoin(), user->getMaxBuyCoin()))
            list.push_back(getPaymentInfo(kGemPacks[pack - 1].key));
    }
    // Still empty for an unstocked item and for categories not handled above.
    return list;
}

} // namespace velmora
