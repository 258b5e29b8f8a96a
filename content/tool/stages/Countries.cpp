/*
 * Holds the figures that belong to each country on the journey and finds them by episode. A theme
 * lists its characters in three strings, for the air, the ground and the water, and the composer
 * draws from the string that suits the spot where a prop is to go. One table leads from an episode
 * to its country, and several cities may share one; another lists each country once. Everything is
 * constant, so the references and spans handed out stay valid for the whole run.
 */
#include "content/tool/stages/Countries.h"

#include "content/tool/Fail.h"
#include "content/tool/stages/Stage.h"

namespace content {
namespace {

// clang-format off
constexpr Theme kUnitedStates{
    U"🦅🚁🛩🎈🪁🕊🐦",
    U"🍔🌭🍟🥧🍩🥯🍿🌽🚕🚒🚓🚌🏈⚾🏀🤠🗽🎸🎷🦬🦝🐿🛹🎡🛻",
    U"⛵🚢🛥🦭🐋🦞🛶🦆"};
// The composer takes these strings one char32_t at a time, so each figure must be a single code
// point. Their order counts too: they are shuffled with seeded dice, so moving a character can
// change the stages of this country.
constexpr Theme kFrance{
    U"🎈🕊🛩🪁🦋🐦",
    U"🥐🥖🧀🍷🍾🍇🐌🐓🗼🎨🖼🚲🛵🚂🍮🧁🏰🌻🎭🐩🥞🐸🍰⛪🌷",
    U"⛵🦢🛶🐟🚤🦆"};
constexpr Theme kAustralia{
    U"🦜🦅🪃🛩🚁🪁🐦",
    U"🦘🐨🐊🦎🐍🐑🦉🐄🕷🦐🍖🥧🏉🏏🛻🚙🌴🐚🦀🎸🌵🐢",
    U"🦈🐠🐙🐋🐢🛥⛵🦭🐡🦑🐬"};
constexpr Theme kCzechia{
    U"🕊🐦🦆🎈🪁🦇",
    U"🍺🥨🥟🍲🍖🏰⛪🎻🎹🎭🦌🐗🍄🌲🚋🚂🔮🍪🍯🧸🐇🥔🕰",
    U"🦢🛶🐟🦆⛴"};
// The maple leaf is both in the air and on the ground. Where a prop may go anywhere the two
// strings are joined, so it has two chances to come up, but once shown it is passed over.
constexpr Theme kCanada{
    U"🦆🦅🛩🚁🍁🪁🦢",
    U"🫎🦫🐻🦌🐺🦝🥞🍯🍁🏒🛷⛸🎿🌲🏕🚂🛻🦃🧣🧤🦔🐿🍄🪵",
    U"🛶🐋🦭🐟🦆🦢⛵🦦"};
constexpr Theme kSpain{
    U"🕊🦅🎈🐦🦜🪁",
    U"🥘🍤🫒🍊🍅🧄🍷🥖🐂🐎🎸🪭⚽🏟⛪🏰🌻🍳🧀🐐🌞🥚🍇🪇",
    U"⛵🐬🦈🐟🐙🚤🦑"};
constexpr Theme kAustria{
    U"🦅🎈🕊🐦🪂🚁🚡",
    U"🎻🎹🎺🍰🎂☕🥐🥨🌭🧀🐄🐐🐎🏰⛪🎿🍎🌷🦌🍷🎩🔔🐴",
    U"🦢🛶⛵🐟🦆"};
constexpr Theme kIndonesia{
    U"🦜🦅🪁🦇🐦🦋🛩",
    U"🐒🦎🐍🐘🐅🦧🍚🍛🍢🥥🍌🍍🥭🛕🌺🌴🎋🪘🛵🐓🦚🐃",
    U"🐠🐢🐬🛶🐙🦈🪷🐟"};
constexpr Theme kKorea{
    U"🪁🕊🐦🦅🎈🛩",
    U"🍚🍜🍲🥟🍡🍢🥢🫖🍵🐅🦌🐕🐓🌸🎮🎤🎧📱🚄🛵🥬🌶🏯🪭",
    U"🐟🦑🐙🦀⛴🦆🛶"};
constexpr Theme kUnitedKingdom{
    U"🕊🐦🦅☂🎈🚁🪁",
    U"☕🫖🍪🥧🍳🥓🍟🚌🚕🚂👑🎩🐕🐎🐑🦊🦡🌹🏰⛪🏏🏉⚽📮🔔🌂",
    U"⛵🦢🛶🦆🐟⛴🦭"};
constexpr Theme kJapan{
    U"🎏🪁🎐🕊🦅🛩🐦",
    U"🍣🍱🍙🍘🍡🍜🍥🍢🍵🍶🥢🎎🏯⛩🚅🐕🐒🦌🐈🎋🎍🏮👘🌸🪭",
    U"🐟🐙🦑🦀⛵🐡🐳🛶🚤"};
constexpr Theme kGermany{
    U"🎈🕊🦅🐦🪁🛩",
    U"🥨🌭🍺🥔🍖🧀🍰🍪🚗🚲🚂🏰⛪🎻🎹⚽🐕🐄🐗🦔🦌🌲🍄🧸🪵🎄",
    U"⛵🛶🦢🦆🐟⛴"};
constexpr Theme kEmirates{
    U"🦅🛩🚁🪁🕊🦜🎈",
    U"🐪🐎🐐🦂🦎🌴🥙🍢🧆☕🫖🍯🕌🚙🏎🛻💎🏺🪔🌵",
    U"⛵🛥🚤🐠🐬🦈🐙🐢"};
constexpr Theme kThailand{
    U"🦜🦅🪁🐦🦋🦇🛩",
    U"🐘🐒🐍🦎🐅🍜🍲🥥🥭🍍🍌🍚🌶🍤🛕🛺🛵🌺🥊🎋🐓🐈🌴",
    U"🛶🐟🐊🐢🪷🐠🚤"};
constexpr Theme kItaly{
    U"🕊🎈🛩🪁🐦🦅",
    U"🍕🍝🍦🍨☕🧀🍷🍇🫒🍅🥖🍋🛵🏎🚲⛪🏛🎭🎻⚽🐎🐐🐕🌻🍊",
    U"⛵🛶🚤🐬🐟🐙🦑"};
constexpr Theme kBrazil{
    U"🦜🦅🦋🐦🛩🪁🦇",
    U"⚽🥁🪘🎺🎭🦥🐒🐆🐊🐍🐸🦎🌴🥥🍍🍌🥭☕🍖🌽🍢🚌⛪🪇",
    U"🐬🐠🐢🛶⛵🐊🐟🦈"};
constexpr Theme kVietnam{
    U"🪁🦅🐦🦜🦋🦇🕊",
    U"🍜🥖🥢🍚🍤🍲🥭🍌🥥🍵☕🛵🚲🐃🐓🐍🐒🦎🏮🎋🌾🛕🐈",
    U"🛶🐟🪷🦆🐢🚤⛵"};
constexpr Theme kSwitzerland{
    U"🦅🎈🪂🚁🕊🐦🚡",
    U"🧀🫕🍫🍰🥐☕⌚⏰🔔🐄🐐🐑🐕🐿🦌🚂🚞🎿🛷🪵🏰⛪🌷🍎",
    U"⛵🦢🛶🦆🐟⛴"};
constexpr Theme kPortugal{
    U"🕊🐦🪁🦅🎈🛩",
    U"🐓🥧🍷🍊🍋🥖🧀🫒🍇🚋🚃🏰⛪🎸⚽🐂🐎🐕🌻🏺🍤🐟🍰",
    U"⛵🐟🐙🦑🦀🐬⛴🛶🚤"};
constexpr Theme kChina{
    U"🪁🐉🕊🐦🦜🎈",
    U"🐼🐲🏮🧧🥟🍜🥠🥮🍚🥢🍵🫖🎋🀄🐅🐒🐓🪭🧨🚲🚄🏯🎎🐉🎐",
    U"🐟🐠🦆🛶🪷🐢⛵"};
constexpr Theme kRussia{
    U"🕊🦅🐦🎈🚁🪁🦆",
    U"🪆🐻🦊🐺🦌🐎🐿🥟🍲🥞🫖☕🍯🥔🍄🌲🎻🩰🎿🛷⛸🧣🧤🏰⛪🚂🪵🎹",
    U"⛵🦢🛶🐟🦭⛴"};
constexpr Theme kTurkey{
    U"🕊🐦🦅🎈🪁🛩",
    U"☕🍵🫖🍯🥙🍢🧆🍬🥯🍉🍒🐈🐕🐪🐐🐓🧿🏺🕌🏰🪔🌷🥁🍅🫒🧶",
    U"⛴⛵🐟🐬🦆🛶🚤"};
// clang-format on

// In the order of the journey, as the titles of the episodes name the cities.
constexpr const Theme* kCityCountries[kEpisodeCount] = {
    &kUnitedStates,  // New York
    &kUnitedStates,  // San Francisco
    &kFrance,        // Paris
    &kAustralia,     // Sydney
    &kCzechia,       // Prague
    &kCanada,        // Toronto
    &kSpain,         // Barcelona
    &kAustria,       // Vienna
    &kIndonesia,     // Bali
    &kKorea,         // Seoul
    &kUnitedKingdom, // London
    &kJapan,         // Tokyo
    &kCanada,        // Vancouver
    &kUnitedStates,  // Chicago
    &kGermany,       // Berlin
    &kEmirates,      // Dubai
    &kThailand,      // Bangkok
    &kItaly,         // Rome
    &kBrazil,        // Rio de Janeiro
    &kVietnam,       // Hanoi
    &kUnitedStates,  // Washington D.C.
    &kSwitzerland,   // Zurich
    &kPortugal,      // Lisbon
    &kChina,         // Beijing
    &kRussia,        // Moscow
    &kGermany,       // Munich
    &kTurkey,        // Istanbul
};

// Nothing ties this list to the table of cities: a new country has to be entered in both.
constexpr const Theme* kCountries[] = {
    &kUnitedStates, &kFrance,        &kAustralia, &kCzechia, &kCanada,   &kSpain,    &kAustria, &kIndonesia,
    &kKorea,        &kUnitedKingdom, &kJapan,     &kGermany, &kEmirates, &kThailand, &kItaly,   &kBrazil,
    &kVietnam,      &kSwitzerland,   &kPortugal,  &kChina,   &kRussia,   &kTurkey};

} // namespace

const Theme& countryTheme(int episode)
{
    if (episode < 1 || episode > kEpisodeCount)
        fail("there is no city of episode {}", episode);
    // Episodes count from 1 and the table from 0: episode 3 reads entry 2, Paris, and so gets
    // France.
    return *kCityCountries[episode - 1];
}

std::span<const Theme* const> allCountryThemes()
{
    return kCountries;
}

} // namespace content
