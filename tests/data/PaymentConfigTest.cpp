#include "data/PaymentConfig.h"

#include "data/UserInfo.h"
#include "support/Sandbox.h"

using namespace velmora;
using testing::ElementsAre;

class Catalogue : public Sandbox {
protected:
    Catalogue() { PaymentConfig::initPayment(); }

    template <class Field>
    static std::vector<Field> listed(Field PaymentInfo::*field, int type, int kind, const std::string& filter = "")
    {
        std::vector<Field> values;
        for (const PaymentInfo* product : PaymentConfig::getPaymentList(type, kind, filter))
            values.push_back(product->*field);
        return values;
    }
};

TEST_F(Catalogue, AnItemIsSoldInThreePacksWithGrowingDiscounts)
{
    EXPECT_EQ(PaymentConfig::m_PaymentList.size(), 37u);
    EXPECT_THAT(listed(&PaymentInfo::name, CATEGORY_ITEM, ITEM_SHIELD),
                ElementsAre("1 Shield", "3 Shields", "10 Shields"));
    EXPECT_THAT(listed(&PaymentInfo::code, CATEGORY_ITEM, ITEM_HINT),
                ElementsAre("5ab635ff5a6f6", "5ab6364d8e62f", "5b8645b8526b9"));
    EXPECT_THAT(listed(&PaymentInfo::saleStep, CATEGORY_ITEM, ITEM_HINT), ElementsAre(0, 2, 6));
    EXPECT_EQ(PaymentConfig::getPaymentInfo(product::kShield5)->saleStep, 6);
    EXPECT_EQ(PaymentConfig::getPaymentInfo(product::kHint5)->saleStep, 4);
    EXPECT_THAT(listed(&PaymentInfo::name, CATEGORY_ITEM, 6), ElementsAre());
}

TEST_F(Catalogue, TheRecommendedGemPacksFollowThePurchases)
{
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
        UserInfo::getInstance()->m_BuyCoin = bought;
        EXPECT_EQ(listed(&PaymentInfo::count, CATEGORY_GEM, 0, product::kFilterTopPanel), packs);
    }
}

TEST_F(Catalogue, TheSeasonOfferGrowsWithWhatWasPaid)
{
    for (const auto& [paid, gems] : {std::pair{6, 100}, {7, 310}, {150, 2400}, {151, 6100}}) {
        UserInfo::getInstance()->m_TotalPayment = paid;
        EXPECT_EQ(PaymentConfig::getSeasonOfferInfo(OFFER_XMAS)->bonusCount, gems);
    }
    EXPECT_EQ(PaymentConfig::getSeasonOfferInfo(OFFER_NONE)->name, "100 Gem + 100 Gem");
}
