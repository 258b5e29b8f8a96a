/*
 * Names the keys under which PaymentConfig files its products and looks them up again. Each key
 * must be unique, since a duplicate would overwrite another product in the map, and must keep its
 * two-character prefix, which is cut off to form the code.
 */
#pragma once

// The keys of the product catalogue: "k_" and the product code.
namespace velmora::product {

inline constexpr char kCamera[] = "k_5ab5032468868";
inline constexpr char kCameraSet[] = "k_5ab503c6cfdeb";
inline constexpr char kCameraMax[] = "k_5ab5044c48591";

// The number is the amount of gems; kGemPacks pairs each key with the kDoubleGems key of the same
// number.
inline constexpr char kGems100[] = "k_5ab637adb743b";
inline constexpr char kGems310[] = "k_5ab637d3a2052";
inline constexpr char kGems630[] = "k_5ab637fa25fb7";
inline constexpr char kGems1130[] = "k_5ab6381d31bd1";
inline constexpr char kGems2400[] = "k_5ab6384437ae8";
inline constexpr char kGems6100[] = "k_5ab638690fda8";

// In this group and the four below, the number is the pack size, in the order of kPackSizes.
inline constexpr char kCombo1[] = "k_5ab5133254fb5";
inline constexpr char kCombo3[] = "k_5ab600c087640";
inline constexpr char kCombo5[] = "k_5ab6013380e56";
inline constexpr char kCombo10[] = "k_5b864433dc783";

inline constexpr char kShield1[] = "k_5ab6107fef818";
inline constexpr char kShield3[] = "k_5ab631a62a2ea";
inline constexpr char kShield5[] = "k_5ab631fa87288";
inline constexpr char kShield10[] = "k_5b8644bbd250b";

inline constexpr char kExtraTime1[] = "k_5ab63240933d3";
inline constexpr char kExtraTime3[] = "k_5ab6358264d7b";
inline constexpr char kExtraTime5[] = "k_5ab635b369e22";
inline constexpr char kExtraTime10[] = "k_5b86457b0b711";

inline constexpr char kHint1[] = "k_5ab635ff5a6f6";
inline constexpr char kHint3[] = "k_5ab6364d8e62f";
inline constexpr char kHint5[] = "k_5ab6367a117ba";
inline constexpr char kHint10[] = "k_5b8645b8526b9";

inline constexpr char kFreeze1[] = "k_5ab636a80cb6b";
inline constexpr char kFreeze3[] = "k_5ab636e92c1eb";
inline constexpr char kFreeze5[] = "k_5ab637281dc6b";
inline constexpr char kFreeze10[] = "k_5b8645f60b511";

// Not part of a getPaymentList result, so it has to be fetched by its key.
inline constexpr char kOneMoreTime[] = "k_5ab50654c79a5";
inline constexpr char kFirstOffer[] = "k_5cf75802207dc";

// getSeasonOfferInfo chooses among these six by the total payment.
inline constexpr char kDoubleGems100[] = "k_5fb234c515edd";
inline constexpr char kDoubleGems310[] = "k_5fb234feb3679";
inline constexpr char kDoubleGems630[] = "k_5fb2352a9858e";
inline constexpr char kDoubleGems1130[] = "k_5fb2355ba6f8d";
inline constexpr char kDoubleGems2400[] = "k_5fb2358286ed6";
inline constexpr char kDoubleGems6100[] = "k_5fb235af55bfb";

// The filters of PaymentConfig::getPaymentList.
inline constexpr char kFilterShop[] = "type_shop";
// getPaymentList compares only with kFilterShop, so for gems this filter yields the three
// recommended packs.
inline constexpr char kFilterTopPanel[] = "type_toppanel";
inline constexpr char kFilterNotCoin[] = "type_notcoin";

} // namespace velmora::product
