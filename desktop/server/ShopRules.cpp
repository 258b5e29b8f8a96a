/*
 * Sells the shop's goods and reports what was bought. A purchase is found in one fixed table by
 * its product code, is paid in gems, in watched videos or as money, and then hands its goods to
 * the player record. The money and video paths also keep counts in that record under the product
 * code, and the two functions that add to answers read those counts back. A code is therefore both
 * what the client sends and the key of the player's counts, so changing one cuts off the counts
 * kept under it.
 */
#include "desktop/server/Rules.h"

#include <algorithm>

namespace desktop::rules {
namespace {

using enum PlayerRecord::Category;
using enum PlayerRecord::Item;

// A price of 0 means that the product is not sold that way.
struct Product {
    std::string_view code;
    PlayerRecord::Goods goods;
    // Hundredths of the whole amounts that addPurchaseHistory reports.
    int cents = 0;
    int gems = 0;
    // Views that earn the goods once; after that the count starts again.
    int videos = 0;
    bool isOffer = false;
};

constexpr size_t kCodeLength = 13;
// addPurchaseHistory reads these rows by position as coin1 to coin6, so a row put among them would
// shift the answers.
constexpr int kGemPacks = 6; // they open the table, in the client's order

// Fields left out at the end of a row are 0 or false: the row that ends in 0, 24, 3 is sold for 24
// gems or 3 videos, but not for money.
constexpr Product kProducts[] = {
    {"5ab637adb743b", {Gems, 0, 100}, 99},
    {"5ab637d3a2052", {Gems, 0, 310}, 299},
    {"5ab637fa25fb7", {Gems, 0, 630}, 599},
    {"5ab6381d31bd1", {Gems, 0, 1130}, 999},
    {"5ab6384437ae8", {Gems, 0, 2400}, 1999},
    {"5ab638690fda8", {Gems, 0, 6100}, 4999},
    {"5ab5032468868", {Camera, 0, 1}, 0, 19},
    {"5ab503c6cfdeb", {Camera, 0, 10}, 99, 79},
    {"5ab5044c48591", {CameraMax, 0, 1}, 799},
    {"5ab5133254fb5", {Items, Combo, 1}, 0, 9, 1},
    {"5ab600c087640", {Items, Combo, 3}, 0, 24, 3},
    {"5ab6013380e56", {Items, Combo, 5}, 0, 34, 4},
    {"5b864433dc783", {Items, Combo, 10}, 0, 63, 7},
    {"5ab6107fef818", {Items, Shield, 1}, 0, 19, 1},
    {"5ab631a62a2ea", {Items, Shield, 3}, 0, 51, 3},
    {"5ab631fa87288", {Items, Shield, 5}, 0, 71, 4},
    {"5b8644bbd250b", {Items, Shield, 10}, 0, 133, 7},
    {"5ab63240933d3", {Items, ExtraTime, 1}, 0, 19, 1},
    {"5ab6358264d7b", {Items, ExtraTime, 3}, 0, 51, 3},
    {"5ab635b369e22", {Items, ExtraTime, 5}, 0, 71, 4},
    {"5b86457b0b711", {Items, ExtraTime, 10}, 0, 133, 7},
    {"5ab635ff5a6f6", {Items, Hint, 1}, 0, 29, 2},
    {"5ab6364d8e62f", {Items, Hint, 3}, 0, 79, 5},
    {"5ab6367a117ba", {Items, Hint, 5}, 0, 109, 8},
    {"5b8645b8526b9", {Items, Hint, 10}, 0, 203, 14},
    {"5ab636a80cb6b", {Items, Freeze, 1}, 0, 29, 2},
    {"5ab636e92c1eb", {Items, Freeze, 3}, 0, 79, 5},
    {"5ab637281dc6b", {Items, Freeze, 5}, 0, 109, 8},
    {"5b8645f60b511", {Items, Freeze, 10}, 0, 203, 14},
    {"5ab50654c79a5", {OneMoreTime, 0, 1}, 99, 89},
    {"5cf75802207dc", {Gems, 0, 2 * 310}, 199, 0, 0, true},
    {"5fb234c515edd", {Gems, 0, 2 * 100}, 99, 0, 0, true},
    {"5fb234feb3679", {Gems, 0, 2 * 310}, 299, 0, 0, true},
    {"5fb2352a9858e", {Gems, 0, 2 * 630}, 599, 0, 0, true},
    {"5fb2355ba6f8d", {Gems, 0, 2 * 1130}, 999, 0, 0, true},
    {"5fb2358286ed6", {Gems, 0, 2 * 2400}, 1999, 0, 0, true},
    {"5fb235af55bfb", {Gems, 0, 2 * 6100}, 4999, 0, 0, true},
};

// A store's product id is the code behind one more character.
const Product* findProduct(std::string_view code)
{
    // Any first character is dropped from an id of 14; other lengths are compared as they stand,
    // and an unknown code gives nullptr.
    if (code.size() == kCodeLength + 1)
        code.remove_prefix(1);
    const Product* product = std::ranges::find(kProducts, code, &Product::code);
    return product == std::end(kProducts) ? nullptr : product;
}

int countOf(const std::map<std::string, int>& counts, const Product& product)
{
    const auto found = counts.find(std::string(product.code));
    return found == counts.end() ? 0 : found->second;
}

int toDollars(int64_t cents)
{
    // Rounds to the nearest whole, halves upwards: 149 gives 199 / 100 = 1, and 150 gives 200 /
    // 100 = 2.
    return static_cast<int>((cents + 50) / 100);
}

bool buyWithGems(PlayerRecord& player, const Product& product)
{
    // The price of 0 is tested first, because any balance would cover it. A balance equal to the
    // price is enough.
    if (product.gems == 0 || player.gems < product.gems)
        return false;
    player.gems -= product.gems;
    player.receive(product.goods);
    return true;
}

bool buyWithVideo(PlayerRecord& player, const Product& product)
{
    if (product.videos == 0)
        return false;
    // A product not watched before starts at 0. With a price of 3 videos, the third view raises
    // the count to 3, sets it back to 0 and gives the goods.
    int& watched = player.videosWatched[std::string(product.code)];
    if (++watched >= product.videos) {
        watched = 0;
        player.receive(product.goods);
    }
    // A view that only counts succeeds too, so postBuyProduct keeps its payment id and the same
    // view cannot count twice.
    return true;
}

// No store stands behind the desktop, so there is no receipt to verify.
bool buyWithMoney(PlayerRecord& player, const Product& product)
{
    if (product.cents == 0)
        return false;
    // Only money purchases are counted here, so gems and videos add nothing to the payment totals.
    ++player.purchases[std::string(product.code)];
    player.receive(product.goods);
    if (product.isOffer)
        player.offerType = PlayerRecord::NoOffer;
    return true;
}

bool buy(PlayerRecord& player, const Product& product, int buyType)
{
    constexpr int kWithGems = 2;
    constexpr int kWithVideo = 3;
    if (buyType == kWithGems)
        return buyWithGems(player, product);
    // Every type other than 2 and 3 is taken as money, where a product without a price in cents is
    // refused.
    return buyType == kWithVideo ? buyWithVideo(player, product) : buyWithMoney(player, product);
}

} // namespace

// A payment id that was counted before succeeds again and changes nothing.
Status postBuyProduct(Visit& visit)
{
    auto& [command, player, now, answer] = visit;
    const Product* product = findProduct(command.text("product_code"));
    const std::string paymentId = command.text("payment_id");
    // The id is looked up before buying, so a repeated request never reaches buy. The product must
    // be known even then.
    const bool paid = product && !paymentId.empty() &&
                      (player.paymentIds.contains(paymentId) || buy(player, *product, command.number("buytype")));
    if (!paid) {
        // A refusal has changed nothing: the balance is the old one, and the id stays free for
        // another try.
        answer.add("coin", player.gems);
        return Answer::Refused;
    }

    player.paymentIds.insert(paymentId);
    addUserInfo(visit);
    answer.addAsText("category", product->goods.category);
    return Answer::Ok;
}

void addPurchaseHistory(Visit& visit)
{
    Answer& answer = visit.answer;
    answer.addObject("buycoin", [&] {
        for (int pack = 1; pack <= kGemPacks; ++pack)
            answer.addAsText("coin" + std::to_string(pack), countOf(visit.player.purchases, kProducts[pack - 1]));
    });
    answer.addObject("user_payment", [&] {
        int64_t total = 0;
        for (const Product& product : kProducts) {
            const int count = countOf(visit.player.purchases, product);
            // Widened before multiplying: 1,000,000 purchases at 4999 cents pass the range of a
            // 32-bit int.
            const int64_t cents = int64_t{count} * product.cents;
            total += cents;
            if (product.goods.category == OneMoreTime) {
                answer.addAsText("onemorecount", count);
                answer.addAsText("onemorepayment", toDollars(cents));
            }
        }
        // Rounded once, from the sum of cents: 50 purchases at 99 and 50 at 299 give 199, where
        // rounding each product first would give 50 + 150 = 200.
        answer.add("totalpayment", toDollars(total));
    });
}

void addVideoCounts(Visit& visit)
{
    Answer& answer = visit.answer;
    answer.addArray("adspaymentlist", [&] {
        for (const auto& watched : visit.player.videosWatched) {
            // A code that the table does not know is still listed, with an adscount of 0.
            const Product* product = findProduct(watched.first);
            answer.addElement([&] {
                answer.add("productcode", watched.first);
                answer.add("viewcount", watched.second);
                answer.add("adscount", product ? product->videos : 0);
            });
        }
    });
}

} // namespace desktop::rules
