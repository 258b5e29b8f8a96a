/*
 * Compares the product catalogue with a full copy of its terms, then checks the selections the
 * shops make from it. The fixture fills the catalogue before each test, and listed() reduces a
 * selection to one field so that its contents and order can be compared at once. The gem pack and
 * season offer tests first write the purchase history into the shared UserInfo, because the
 * answers depend on it.
 */
#include "data/PaymentConfig.h"

#include "data/BuildSettings.h"
#include "data/UserInfo.h"
#include "support/Sandbox.h"

#include <fmt/core.h>

#include <map>

using namespace velmora;
using testing::ElementsAre;

class Catalogue : public Sandbox {
protected:
    // The catalogue is static, so it is filled again for each test and has to come out the same.
    Catalogue() { PaymentConfig::initPayment(); }

    // Field is deduced from the member pointer, so one helper lists names, codes or numbers. The
    // order is that of getPaymentList: saleStep for the hints gives 0, 2, 6.
    template <class Field>
    static std::vector<Field> listed(Field PaymentInfo::*field, int type, int kind, const std::string& filter = "")
    {
        std::vector<Field> values;
        for (const PaymentInfo* product : PaymentConfig::getPaymentList(type, kind, filter))
            values.push_back(product->*field);
        return values;
    }
};

// One product as the shops and the server know it; the bonus is always gems.
struct Product {
    // Written without the "k_" that the catalogue's keys carry in front.
    const char* code;
    const char* name;
    const char* picture;
    // regular is the price in gems without the discount, the count times the price of a single
    // one: 3 Combo Time would cost 3 * 9 = 27 and sell for 24. It is 0 for products that show no
    // such price. Likewise a 0 in gems or krw means that no price is set in that currency.
    int category, kind, count, regular, gems, krw;
    float oldUsd, usd;
    // bonus is 0 without a bonus; otherwise it equals count, so the buyer gets the gems twice.
    int bonus, salePercent, ads;
};

// clang-format off
constexpr Product kProducts[] = {
    {"5ab5032468868", "1 Camera", "full_camera", 1, 0, 1, 0, 19, 0, 0, 0, 0, 0, 0},
    {"5ab503c6cfdeb", "Full Set of Camera", "full_camera", 1, 0, 10, 0, 79, 1100, 0, 0.99f, 0, 0, 0},
    {"5ab5044c48591", "Camera Max +1", "max_camera", 2, 0, 1, 0, 0, 8800, 0, 7.99f, 0, 0, 0},
    {"5ab637adb743b", "100 Gem", "gem_1", 4, 0, 100, 0, 0, 1100, 0, 0.99f, 0, 0, 0},
    {"5ab637d3a2052", "310 Gem", "gem_2", 4, 0, 310, 0, 0, 3300, 0, 2.99f, 0, 0, 0},
    {"5ab637fa25fb7", "630 Gem", "gem_3", 4, 0, 630, 0, 0, 6600, 0, 5.99f, 0, 0, 0},
    {"5ab6381d31bd1", "1,130 Gem", "gem_4", 4, 0, 1130, 0, 0, 11000, 0, 9.99f, 0, 0, 0},
    {"5ab6384437ae8", "2,400 Gem", "gem_5", 4, 0, 2400, 0, 0, 21900, 0, 19.99f, 0, 0, 0},
    {"5ab638690fda8", "6,100 Gem", "gem_6", 4, 0, 6100, 0, 0, 55000, 0, 49.99f, 0, 0, 0},
    {"5ab5133254fb5", "1 Combo Time", "item_combo", 5, 1, 1, 0, 9, 0, 0, 0, 0, 0, 1},
    {"5ab600c087640", "3 Combo Time", "item_combo", 5, 1, 3, 27, 24, 0, 0, 0, 0, 0, 3},
    {"5ab6013380e56", "5 Combo Time", "item_combo", 5, 1, 5, 45, 34, 0, 0, 0, 0, 0, 4},
    {"5b864433dc783", "10 Combo Time", "item_combo", 5, 1, 10, 90, 63, 0, 0, 0, 0, 0, 7},
    {"5ab6107fef818", "1 Shield", "item_shield", 5, 2, 1, 0, 19, 0, 0, 0, 0, 0, 1},
    {"5ab631a62a2ea", "3 Shields", "item_shield", 5, 2, 3, 57, 51, 0, 0, 0, 0, 0, 3},
    {"5ab631fa87288", "5 Shields", "item_shield", 5, 2, 5, 95, 71, 0, 0, 0, 0, 0, 4},
    {"5b8644bbd250b", "10 Shields", "item_shield", 5, 2, 10, 190, 133, 0, 0, 0, 0, 0, 7},
    {"5ab63240933d3", "1 Extra Time", "item_extra", 5, 3, 1, 0, 19, 0, 0, 0, 0, 0, 1},
    {"5ab6358264d7b", "3 Extra Time", "item_extra", 5, 3, 3, 57, 51, 0, 0, 0, 0, 0, 3},
    {"5ab635b369e22", "5 Extra Time", "item_extra", 5, 3, 5, 95, 71, 0, 0, 0, 0, 0, 4},
    {"5b86457b0b711", "10 Extra Time", "item_extra", 5, 3, 10, 190, 133, 0, 0, 0, 0, 0, 7},
    {"5ab635ff5a6f6", "1 Hint", "item_hint", 5, 4, 1, 0, 29, 0, 0, 0, 0, 0, 2},
    {"5ab6364d8e62f", "3 Hints", "item_hint", 5, 4, 3, 87, 79, 0, 0, 0, 0, 0, 5},
    {"5ab6367a117ba", "5 Hints", "item_hint", 5, 4, 5, 145, 109, 0, 0, 0, 0, 0, 8},
    {"5b8645b8526b9", "10 Hints", "item_hint", 5, 4, 10, 290, 203, 0, 0, 0, 0, 0, 14},
    {"5ab636a80cb6b", "1 Freeze", "item_freeze", 5, 5, 1, 0, 29, 0, 0, 0, 0, 0, 2},
    {"5ab636e92c1eb", "3 Freeze", "item_freeze", 5, 5, 3, 87, 79, 0, 0, 0, 0, 0, 5},
    {"5ab637281dc6b", "5 Freeze", "item_freeze", 5, 5, 5, 145, 109, 0, 0, 0, 0, 0, 8},
    {"5b8645f60b511", "10 Freeze", "item_freeze", 5, 5, 10, 290, 203, 0, 0, 0, 0, 0, 14},
    {"5ab50654c79a5", "One More Time", "one_more_time", 8, 0, 1, 0, 89, 1100, 0, 0.99f, 0, 0, 0},
    {"5cf75802207dc", "First Offer", "gem_2", 4, 0, 310, 0, 0, 0, 5.99f, 1.99f, 310, 60, 0},
    {"5fb234c515edd", "100 Gem + 100 Gem", "gem_1", 4, 0, 100, 0, 0, 0, 0, 0.99f, 100, 0, 0},
    {"5fb234feb3679", "310 Gem + 310 Gem", "gem_2", 4, 0, 310, 0, 0, 0, 0, 2.99f, 310, 0, 0},
    {"5fb2352a9858e", "630 Gem + 630 Gem", "gem_3", 4, 0, 630, 0, 0, 0, 0, 5.99f, 630, 0, 0},
    {"5fb2355ba6f8d", "1,130 Gem + 1,130 Gem", "gem_4", 4, 0, 1130, 0, 0, 0, 0, 9.99f, 1130, 0, 0},
    {"5fb2358286ed6", "2,400 Gem + 2,400 Gem", "gem_5", 4, 0, 2400, 0, 0, 0, 0, 19.99f, 2400, 0, 0},
    {"5fb235af55bfb", "6,100 Gem + 6,100 Gem", "gem_6", 4, 0, 6100, 0, 0, 0, 0, 49.99f, 6100, 0, 0},
};
// clang-format on

TEST_F(Catalogue, EveryProductIsSoldOnItsTerms)
{
    // Equal sizes, together with finding each row's key below, rule out a product that this table
    // does not list.
    ASSERT_EQ(PaymentConfig::m_PaymentList.size(), std::size(kProducts));
    for (const Product& want : kProducts) {
        const std::string key = std::string("k_") + want.code;
        // Fatal, because at() below throws for a missing key.
        ASSERT_TRUE(PaymentConfig::m_PaymentList.contains(key)) << key;
        const PaymentInfo& got = PaymentConfig::m_PaymentList.at(key);
        SCOPED_TRACE(key);
        EXPECT_EQ(got.code, want.code);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.picture, fmt::format("{}images/payment/{}.png", buildSettings().contentUrl, want.picture));
        EXPECT_EQ(got.storePrice, "");
        // The braces turn category and kind into plain ints, so both tuples have the same types
        // and a failure prints numbers.
        EXPECT_EQ(std::tuple(int{got.category}, int{got.itemKind}, got.count, got.regularPrice, got.gemPrice,
                             got.krwPrice, got.salePercent, got.adsNeeded),
                  std::tuple(want.category, want.kind, want.count, want.regular, want.gems, want.krw, want.salePercent,
                             want.ads));
        // Compared exactly, without a tolerance, so both sides need the same float values.
        EXPECT_EQ(std::pair(got.oldUsdPrice, got.usdPrice), std::pair(want.oldUsd, want.usd));
        // A product without a bonus must also have bonus category 0, not gems with a count of 0.
        EXPECT_EQ(std::tuple(int{got.bonusCategory}, int{got.bonusItemKind}, got.bonusCount),
                  std::tuple(want.bonus > 0 ? CATEGORY_GEM : 0, 0, want.bonus));
    }
}

TEST_F(Catalogue, AnItemIsSoldInThreePacksWithGrowingDiscounts)
{
    EXPECT_EQ(PaymentConfig::m_PaymentList.size(), 37u);
    // The catalogue has packs of 1, 3, 5 and 10, but the list leaves out the 5. That pack can
    // still be looked up by its key, as below.
    EXPECT_THAT(listed(&PaymentInfo::name, CATEGORY_ITEM, ITEM_SHIELD),
                ElementsAre("1 Shield", "3 Shields", "10 Shields"));
    EXPECT_THAT(listed(&PaymentInfo::code, CATEGORY_ITEM, ITEM_HINT),
                ElementsAre("5ab635ff5a6f6", "5ab6364d8e62f", "5b8645b8526b9"));
    EXPECT_THAT(listed(&PaymentInfo::saleStep, CATEGORY_ITEM, ITEM_HINT), ElementsAre(0, 2, 6));
    // The step follows the share saved. 5 Shields save 24 of 95 gems, 25.3 percent, and get step
    // 6; 5 Hints save 36 of 145, 24.8 percent, and get step 4. The limit between the two steps
    // therefore lies between these shares.
    EXPECT_EQ(PaymentConfig::getPaymentInfo(product::kShield5)->saleStep, 6);
    EXPECT_EQ(PaymentConfig::getPaymentInfo(product::kHint5)->saleStep, 4);
    std::map<int, std::vector<int>> steps;
    for (const Product& pack : kProducts) {
        // Single items have no regular price and are skipped. The rest arrive in table order, so
        // each kind lists its packs of 3, 5 and 10.
        if (pack.regular > 0)
            steps[pack.kind].push_back(PaymentConfig::getPaymentInfo(std::string("k_") + pack.code)->saleStep);
    }
    EXPECT_THAT(steps, ElementsAre(testing::Pair(1, ElementsAre(2, 4, 6)), testing::Pair(2, ElementsAre(2, 6, 6)),
                                   testing::Pair(3, ElementsAre(2, 6, 6)), testing::Pair(4, ElementsAre(2, 4, 6)),
                                   testing::Pair(5, ElementsAre(2, 4, 6))));
    // A kind without products gives an empty list.
    EXPECT_THAT(listed(&PaymentInfo::name, CATEGORY_ITEM, 6), ElementsAre());
}

TEST_F(Catalogue, TheRecommendedGemPacksFollowThePurchases)
{
    // Each row holds how often the packs of 100, 310, 630, 1130, 2400 and 6100 gems were bought,
    // with left-out numbers being 0, and then the three packs expected. They are the one bought
    // most, the largest one bought and the next above it: {0, 2, 0, 1} gives 310, 1130 and 2400.
    // In {0, 3, 3} the tie goes to the smaller pack.
    const std::pair<std::array<int, kGemPackCount>, std::vector<int>> cases[] = {
        {{}, {100, 310, 1130}},
        {{2, 1}, {100, 310, 630}},
        {{2, 0, 1}, {100, 630, 1130}},
        {{2, 0, 0, 0, 0, 1}, {100, 1130, 6100}},
        {{0, 3, 3}, {310, 630, 1130}},
        {{0, 2, 0, 1}, {310, 1130, 2400}},
        {{0, 0, 2, 0, 1}, {630, 2400, 6100}},
        {{0, 0, 0, 1}, {630, 1130, 2400}},
        {{0, 0, 0, 2, 1}, {1130, 2400, 6100}},
    };
    for (const auto& [bought, packs] : cases) {
        // Replaces the whole history, so no case builds on the one before.
        UserInfo::getInstance()->m_BuyCoin = bought;
        EXPECT_EQ(listed(&PaymentInfo::count, CATEGORY_GEM, 0, product::kFilterTopPanel), packs);
    }
}

TEST_F(Catalogue, TheSeasonOfferGrowsWithWhatWasPaid)
{
    // Checks two limits from both sides: the offer moves up between 6 and 7 and again between 150
    // and 151.
    for (const auto& [paid, gems] : {std::pair{6, 100}, {7, 310}, {150, 2400}, {151, 6100}}) {
        UserInfo::getInstance()->m_TotalPayment = paid;
        EXPECT_EQ(PaymentConfig::getSeasonOfferInfo(OFFER_XMAS)->bonusCount, gems);
    }
    // The amount paid is still 151 from the loop, yet without a season the smallest pack is
    // returned, so this fallback does not depend on it.
    EXPECT_EQ(PaymentConfig::getSeasonOfferInfo(OFFER_NONE)->name, "100 Gem + 100 Gem");
}
