/*
 * Holds the photographs and the emoji themes that suit them, and tells what sort of object may
 * stand at a given point of a photo. Each photo refers to its themes by address, and several
 * photos share a theme, so a change to one list reaches every photo that names it. allPhotos hands
 * out the table without copying it; a caller picks a photo there and asks its habitatAt about a
 * point. The answer comes from the map of eight by eight letters written beside the photo.
 */
#include "content/tool/stages/Scenery.h"

#include <algorithm>

namespace content {
namespace {

// clang-format off
constexpr Theme kSightseeing{
    U"🎈🛩🚁🕊🪁✈⛅🦅🪂🌈",
    U"🏰🏯🗼🗽🏠⛺🚲🏛🎡🎠🎪⛲🗿🏟🚌🚕🚋🛵🧳📷🚂",
    U"⛵🛳⛴🚤🛶🚢🐬🦢"};
// Each element of a list is a single code point, so an emoji built from several, such as a
// country's flag, would fall apart into separate entries.
constexpr Theme kFarm{
    U"🐦🕊🦋🐝🎈🪁⛅🦅🛩🌈🚁🪂",
    U"🐄🐖🐑🐐🐓🐎🐇🐕🦆🦃🚜🏡🌻🌳🎃🐈🦙🐤🧺",
    U"🦆🦢🐟🛶🐢"};
constexpr Theme kCamp{
    U"🦅🚁🪂🎈🪁🛩⛅🐦🕊🦋🌈",
    U"⛺🎒🥾🦉🧭🔦🚙🚲🦌🌲🔭🛖🪵🎸🐐🚐🐿🏕🍄",
    U"🛶🦆🐟🦢🦦⛵"};
// An object may stand in two lists: the crocodile, hippo, flamingo and turtle are here for ground
// as well as for water.
constexpr Theme kSafari{
    U"🦜🦅🛩🚁🎈🦋⛅🐦🪂🌈🐝",
    U"🐘🦒🦏🦛🐅🐆🐪🦘🦩🦚🐒🦍🌴🚙🐊🌵🦔🐢",
    U"🐊🦩🦛🐢🐟🛶"};
constexpr Theme kWoodland{
    U"🦋🐦🐝🍂🍁🦇🦜🕊",
    U"🦌🦔🐿🐇🦡🦨🦫🍄🌰🐌🐢🐁🦎🌷🪺🐛🪵🐗🦉",
    U"🦆🐟🦦🐢🦢🪷"};
constexpr Theme kSeaside{
    U"🪁🕊🎈🛩⛅🪂🚁🏐🦜🌈🦅",
    U"🦀🐚⛱🩴🕶👒🍉🥥🧃🪣🐢🍦🦞🍍🦭🌴📷🧴",
    U"⛵🚤🐬🐳🛟🐠🐙🛶🐡🦢🛳🐟🦈🦆"};
// The Kite photo names no other theme, and 63 of its 64 cells are air, so habitatAt answers Air
// nearly everywhere in it.
constexpr Theme kFlight{
    U"🎈🪁🛩🚁🚀🛸🪂🦅🕊🦜🦋🐝⛅🌈🛰🪐🌙⭐☂✈🐉🐦",
    U"🚂🚌🏰🎡🎪🚲🏡🌳🐎🚗🗼🔭",
    U"⛵🐳🚢🐬🦢🚤🛶🦆🦩"};
// This theme and those below, except kPicnic, go with photos whose maps, where they have one, hold
// just '*' and '.', so habitatAt never answers Ground or Water there.
constexpr Theme kGarden{
    U"🦋🐝🐞🐦🦜🕊🪲",
    U"🐌🐛🐞🦗🦎🌷🌸🌼🌺🌻🍄🍀🍓🐢🐁🐣🌹🪴🐇🦔",
    U""};
constexpr Theme kOrchard{
    U"🦋🐝🐦🦜🐞",
    U"🍎🍐🍊🍋🍌🍉🍇🍓🫐🍒🥭🍍🥝🥥🍈🐛🐿🧺",
    U""};
constexpr Theme kHarvest{
    U"🍁🍂🦋🐦🐝",
    U"🎃🌽🥕🍅🥦🫑🍄🌰🍎🍇🥔🧅🌶🥑🦔🐿🧺🐌🌻🥜",
    U""};
constexpr Theme kSweets{
    U"",
    U"🍩🍪🎂🍰🧁🥧🍫🍬🍭🍮🍯🍦🍧🍨🥐🥨🥞🧇🍓🍒🍡☕🧋🍿",
    U""};
constexpr Theme kPicnic{
    U"🐝🦋🪁🎈🐦🕊⛅🛩",
    U"🥪🍔🍟🍕🌮🥗🧀🥖🥐🍉🍇🧃🥤🧺🍎🫖🍱🍣🥨🍳🍤",
    U"🦆🦢⛵🛶🐟🐢"};
constexpr Theme kStudio{
    U"",
    U"🎨🖌🖍✏📐📏✂📎📌📚📒🧵🧶🔍💡📷🖼🔑⏰🎭🧷📮🌍🎀",
    U""};
constexpr Theme kToys{
    U"🎈🪁🚀🛸🛩🚁",
    U"🧸🎲🧩🪀🪆🚂🚗🚒🎁🤖🦖🦄⚽🏀🎳🥁🎠👑🎯🛹🛼🦕🎮🏓",
    U""};
constexpr Theme kMusic{
    U"🎵🎶🎈🦜",
    U"🎸🎺🎷🎻🥁🪕🪗🪘🎹🎤🎧📻🔔📯💿🎩🐈📀🎙",
    U""};
constexpr Theme kPets{
    U"🦜🦋🐦🐝🎈",
    U"🐈🐕🐩🐇🐢🐁🦴🎾🧶🪴🧦👟🧸🐠🐥🥕🧹👒🌂🪣",
    U""};

// Files are named from the system's data folder.
const Photo kPhotos[] = {
    {"backgrounds/aitzgorri_by_Aitzol_Berasategi.jpg", {0.6, 0.55}, 0.65f,
     {&kFarm, &kCamp, &kSafari, &kSightseeing},
     "aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa gggaaaaa gggggggg gggggggg gggggggg", 1.05f},
    {"backgrounds/picosdeeuropa_by_Aitzol_Berasategi.jpg", {0.42, 0.5}, 0.65f,
     {&kFarm, &kCamp, &kSafari, &kSightseeing},
     "aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa gggggaaa gggggggg gggggggg gggggggg", 1.2f},
    {"backgrounds/sunset_by_Aitzol_Berasategi.jpg", {0.5, 0.5}, 0.7f,
     {&kCamp, &kSafari, &kFlight, &kSightseeing},
     "aaaaaaaa aaaaaaaa aaaaaaaa aaa..aaa gggggggg gggggggg gggggggg gggggggg", 1.35f},
    {"backgrounds/life_by_Aitzol_Berasategi.jpg", {0.5, 0.55}, 0.6f,
     {&kWoodland, &kSafari},
     "gggaaggg gggggggg gggggggg gggggggg gggwwggg ggwwwggg ggwwwggg ggwwwwgg"},
    {"backgrounds/Bridge_by_Sander_Klootwijk.jpg", {0.6, 0.85}, 0.75f,
     {&kFlight, &kSeaside, &kSightseeing},
     "aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa ggggggww"},
    {"backgrounds/mate/nature/Dune.jpg", {0.5, 0.45}, 0.7f,
     {&kSeaside, &kPicnic, &kFarm, &kSightseeing},
     "aaaaaaaa aaaaaaaa aaaaaaaa wwwwwwww gggggggg gggggggg gggggggg gggggggg"},
    {"wallpapers/EveningGlow/contents/images/2560x1600.jpg", {0.45, 0.45}, 0.8f,
     {&kSeaside, &kCamp, &kSightseeing},
     "aaaaaaaa aaaaaaaa ........ wwwwwwww ........ gggggggg gggggggg gggggggg", 1.15f,
     {{{37, 62}, {7, 15}, 18, 22, 0, 0.35f}}}, // a boat
    {"wallpapers/BytheWater/contents/images/2560x1600.jpg", {0.55, 0.35}, 0.8f,
     {&kSeaside, &kPicnic},
     "aaaaaaaa aaaaaaaa wwwwwwww wwwwgggg gggggggg gggggggg gggggggg gggggggg", 1.1f},
    {"wallpapers/summer_1am/contents/images/2560x1600.jpg", {0.7, 0.65}, 0.7f,
     {&kSeaside, &kFlight},
     "aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa wwwwwwww wwwwwwww wwwwwwww"},
    {"wallpapers/Path/contents/images/2560x1600.jpg", {0.35, 0.6}, 0.65f,
     {&kWoodland, &kCamp},
     "aaaaaaaa aaaaaaaa aaaaaaaa gggggggg gggggggg gggggggg gggggggg gggggggg", 1.7f},
    {"wallpapers/Kite/contents/images/2560x1600.jpg", {0.72, 0.32}, 0.6f,
     {&kFlight},
     "aaaaaaaa aaaaaaaa aaaaa.aa aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa", 1.1f,
     {{{67.5, 35.5}, {4.5, 6.5}, 40, 120}}}, // the kite
    {"backgrounds/Dragonfly_by_Bolly.jpg", {0.62, 0.45}, 0.6f,
     {&kOrchard, &kGarden},
     "******** ******** ******** ****..** ******** ******** ******** ********", 1.15f},
    {"backgrounds/Picture_0B_by_freespace.jpg", {0.58, 0.55}, 0.75f,
     {&kOrchard, &kSweets, &kPicnic, &kHarvest},
     "******** ******** ******** ****..** ****..** ****..** ******** ********", 1,
     {{{58.8, 54.8}, {10.2, 18.4}, 5, 28}}}, // the fig
    {"backgrounds/Picture_1A_by_freespace.jpg", {0.5, 0.45}, 0.7f,
     {&kStudio, &kToys}, ""},
    {"backgrounds/Wine_by_Jakkub_Mede.jpg", {0.45, 0.6}, 0.85f,
     {&kMusic, &kToys, &kPets}, "", 1.15f,
     {{{46.5, 62}, {15.5, 12.8}, 35, 50, 0.35f}}}, // the drum's skin
    {"backgrounds/friends_by_Aitzol_Berasategi.jpg", {0.5, 0.42}, 0.7f,
     {&kPets, &kToys},
     "******** ******** **...*** ***...** ***...** ******** ******** ********", 1.1f,
     {{{41.5, 31}, {13, 12.5}, 20, 30, 0, 0.4f}}}, // the upper dog
    {"backgrounds/seeding_by_Clements_Engelhardt.jpg", {0.38, 0.35}, 0.7f,
     {&kGarden, &kWoodland},
     "******** **.***** **.***** ******** ******** ******** ******** ********", 1.25f,
     {{{82, 77}, {8, 11}, 36, 22, 0.35f}, // seed heads
      {{56, 68}, {6, 9}, 40, 22, 0.35f},
      {{66, 48}, {5, 9}, 36, 20, 0.45f}}},
    {"backgrounds/mate/nature/Garden.jpg", {0.7, 0.5}, 0.8f,
     {&kGarden, &kOrchard}, ""},
    {"backgrounds/mate/nature/LadyBird.jpg", {0.7, 0.52}, 0.65f,
     {&kGarden, &kOrchard},
     "******** ******** ******** *****.** *****.** ******** ******** ********", 1,
     {{{70, 51}, {6.5, 8.5}, 12, 35}, // the ladybird
      {{12, 28}, {9.5, 15}, 215, 35}}}, // a flower
    {"backgrounds/mate/nature/YellowFlower.jpg", {0.75, 0.65}, 0.75f,
     {&kGarden, &kSweets}, ""},
    {"backgrounds/mate/nature/RainDrops.jpg", {0.45, 0.45}, 0.65f,
     {&kGarden, &kOrchard, &kWoodland}, "", 1.1f},
    {"backgrounds/mate/nature/TwoWings.jpg", {0.62, 0.5}, 0.7f,
     {&kGarden, &kHarvest},
     "******** ******** ******** ****.*.* ******** ******** ******** ********"},
    {"wallpapers/FallenLeaf/contents/images/2560x1600.jpg", {0.65, 0.55}, 0.75f,
     {&kHarvest, &kWoodland}, ""},
    {"wallpapers/ColorfulCups/contents/images/2560x1600.jpg", {0.5, 0.5}, 0.7f,
     {&kSweets, &kToys, &kStudio, &kMusic}, "", 1,
     {{{43, 15}, {10, 9}, 335, 70, 0.5f}, // cups
      {{57, 31}, {11, 10.6}, 335, 70, 0.5f},
      {{73, 20}, {10.3, 9.4}, 335, 70, 0.5f},
      {{25.3, 30.4}, {11.2, 10.6}, 190, 25, 0.5f}}},
    {"wallpapers/OneStandsOut/contents/images/2560x1600.jpg", {0.66, 0.5}, 0.55f,
     {&kGarden, &kWoodland, &kHarvest}, "", 1.35f,
     {{{65, 50}, {6, 8}, 26, 22}, // the orange shoot
      {{42, 59}, {5, 7}, 80, 50}, // green shoots
      {{27.5, 60}, {5, 7}, 80, 50},
      {{78, 54}, {5, 6.5}, 80, 50}}},
};
// clang-format on

} // namespace

// The point is given in fractions of the whole photo, not of a crop, so a picture position must
// first be turned into a photo position and divided by the photo's size.
Habitat Photo::habitatAt(glm::vec2 fraction) const
{
    constexpr int kCells = 8;
    // Must come before the lookup, as an empty map has no letter to index.
    if (habitats.empty())
        return Habitat::Anywhere;

    // Multiplying by eight and cutting off the fraction gives the cell, and the clamp keeps the
    // edges inside: 1.0 would give cell 8 and becomes 7, and a point outside the photo counts as
    // the nearest edge cell.
    const auto cell = [](float along) { return std::clamp(static_cast<int>(along * kCells), 0, kCells - 1); };
    // A row takes nine characters, eight letters and the space after them. In the first photo the
    // subject at 0.6, 0.55 falls in column 4 of row 4, which is character 4 * 9 + 4 = 40, an 'a'.
    // A map must have all 71 characters, since the index is not checked.
    switch (habitats[cell(fraction.y) * (kCells + 1) + cell(fraction.x)]) {
    case 'a':
        return Habitat::Air;
    case 'g':
        return Habitat::Ground;
    case 'w':
        return Habitat::Water;
    case '*':
        return Habitat::Anywhere;
    // A '.' ends here, and so does any letter not listed above, so a mistyped cell is kept clear.
    default:
        return Habitat::None;
    }
}

std::span<const Photo> allPhotos()
{
    // The table has static storage, so the span and pointers into it hold for the whole run. Its
    // vectors are filled when the program starts, so another file's static initialiser must not
    // rely on it.
    return kPhotos;
}

} // namespace content
