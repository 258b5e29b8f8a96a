/*
 * Makes the price buttons, gem pictures and sale labels that the popups place. Each button builder
 * formats one price from a PaymentInfo, sets it as the caption, and adds the currency's icon to
 * the button.
 */
#include "popups/ShopKit.h"

#include "data/PaymentConfig.h"
#include "host/HostBridge.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace velmora::kit {
namespace {

constexpr const char* kPriceStyle = "popup_arial_011";
constexpr const char* kDollarSign = "images/common/icon/dollar_s.png";

SpriteButton* withIcon(SpriteButton* button, const char* file, int x, int y)
{
    button->addIcon(picture(file), x, y);
    return button;
}

} // namespace

Sprite* gemPile(int gems)
{
    constexpr int kNextPileFrom[] = {200, 500, 1000, 2000, 4000};
    // Each limit reached moves the picture on by one: 199 gems give dia1, 1000 reach three limits
    // and give dia4, and 4000 or more give dia6. A new limit needs another picture.
    const auto pile = 1 + std::ranges::count_if(kNextPileFrom, [gems](int least) { return gems >= least; });
    return picture(fmt::format("images/common/icon/dia{}.png", pile));
}

SpriteButton* priceButton(const PaymentInfo& product, int dollarY, Click click)
{
    // Moves click out of the enclosing function, so it can be called just once; each path returns
    // straight after its one call.
    const auto priced = [&](const std::string& price, const char* sign, int x, int y) {
        Sprite* sheet = picture("images/common/btn/btn_sr.png");
        return withIcon(button(sheet, {kPriceStyle, 24, price, x, 2, 2}, std::move(click)), sign, x, y);
    };
    if (getStore() == "onestore")
        return priced(StringUtil::getStringToPrice(product.krwPrice), "images/common/icon/won_s.png", 23, 0);
    return priced(StringUtil::getFtoS(product.usdPrice), kDollarSign, 25, dollarY);
}

SpriteButton* offerButton(const PaymentInfo& product, int dollarX, int leftInset, Click click)
{
    // The icon and the caption have separate offsets here, while priceButton uses one x for both.
    const Caption price{kPriceStyle, 35, StringUtil::getFtoS(product.usdPrice), leftInset, 0, 2};
    return withIcon(button(picture("images/common/btn/btn_r.png"), price, std::move(click)), kDollarSign, dollarX, 1);
}

SpriteButton* gemButton(Node* sheet, const PaymentInfo& product, int gemY, Click click)
{
    const Caption price{kPriceStyle, 24, StringUtil::getItoS(product.gemPrice), 25, 2, 2};
    return withIcon(button(sheet, price, std::move(click)), "images/common/icon/dia_s.png", 25, gemY);
}

TextBox* saleLabel(int percent, int size)
{
    return label(fmt::format("{}%", percent), {50, 30}, "popup_arial_008", size);
}

} // namespace velmora::kit
