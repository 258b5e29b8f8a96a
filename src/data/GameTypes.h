#pragma once

#include <algorithm>

// The counts and kinds that the whole game shares. The enumerators' values travel to the server and the local store.
namespace velmora {

inline constexpr int kEpisodeCount = 27;
inline constexpr int kStagesPerEpisode = 20;
inline constexpr int kLandmarksPerEpisode = 4;
inline constexpr int kStagesPerLandmark = kStagesPerEpisode / kLandmarksPerEpisode;
inline constexpr int kStageCount = kEpisodeCount * kStagesPerEpisode;
inline constexpr int kLandmarkCount = kEpisodeCount * kLandmarksPerEpisode;
inline constexpr int kMaxStars = 3;
inline constexpr int kStartingGems = 200;
inline constexpr int kGemPackCount = 6;
inline constexpr int kDailyStampDays = 7;

// A city past the last one, however far past, begins where the game ends.
constexpr int firstStageOf(int episode)
{
    return (std::min(episode, kEpisodeCount + 1) - 1) * kStagesPerEpisode + 1;
}

constexpr int firstLandmarkOf(int episode)
{
    return (std::min(episode, kEpisodeCount + 1) - 1) * kLandmarksPerEpisode + 1;
}

// One past a city's last landmark; a city past the last one has none.
constexpr int endLandmarkOf(int episode)
{
    return firstLandmarkOf(std::min(episode, kEpisodeCount) + 1);
}

// The first of the five stages that lead up to a landmark.
constexpr int firstStageOfLandmark(int landmark)
{
    return (landmark - 1) * kStagesPerLandmark + 1;
}

enum ItemType : int {
    ITEM_NONE = 0,
    ITEM_COMBO = 1,
    ITEM_SHIELD = 2,
    ITEM_EXTRA_TIME = 3,
    ITEM_HINT = 4,
    ITEM_FREEZE = 5,
    ITEM_ONE_MORE_TIME = 10, // only ever sent; the player holds no stock of it
};

// The items that the player holds a count of.
inline constexpr ItemType kStockedItems[] = {ITEM_COMBO, ITEM_SHIELD, ITEM_EXTRA_TIME, ITEM_HINT, ITEM_FREEZE};
// The items chosen before a stage, in the order of the "itemuse" flags.
inline constexpr ItemType kBoosters[] = {ITEM_COMBO, ITEM_SHIELD, ITEM_EXTRA_TIME};

constexpr bool isStockedItem(int item)
{
    return item >= ITEM_COMBO && item <= ITEM_FREEZE;
}

constexpr bool isBooster(int item)
{
    return item >= ITEM_COMBO && item <= ITEM_EXTRA_TIME;
}

// What a product, gift or reward gives.
enum ItemCategory : int {
    CATEGORY_NONE = 0,
    CATEGORY_CAMERA = 1,
    CATEGORY_CAMERA_MAX = 2,
    CATEGORY_UNLIMITED = 3,
    CATEGORY_GEM = 4,
    CATEGORY_ITEM = 5,
    CATEGORY_ONE_MORE_TIME = 8,
    CATEGORY_UNLIMITED_ALT = 9,
    CATEGORY_MISC = 99,
};

enum EpisodeStatus : int {
    EPISODE_PLAYING = 1,
    EPISODE_COMPLETED = 2, // the ticket can be bought
    EPISODE_TICKETED = 3,  // departure is possible
};

enum OfferType : int {
    OFFER_NONE = 0,
    OFFER_FIRST = 1,
    OFFER_BLACK_FRIDAY = 2,
    OFFER_XMAS = 3,
    OFFER_VALENTINE = 4,
};

// Once the reward is taken, the value is its tier.
enum LandmarkRewardType : int {
    LANDMARK_REWARD_NONE = 0,
    LANDMARK_REWARD_FIRST_TIER = 1,
    LANDMARK_REWARD_LAST_TIER = 6,
};

// How a product is paid.
enum IapType : int { IAP_STORE = 1, IAP_GEM = 2, IAP_ADS = 3 };

enum LoginType : int { LOGIN_NONE = 0, LOGIN_FACEBOOK = 1, LOGIN_APPLE = 2 };

// The "gametype" of the stage commands.
enum GameType : int { GAME_TYPE_STAGE = 1, GAME_TYPE_LANDMARK = 2 };

constexpr GameType gameTypeOf(bool landmark)
{
    return landmark ? GAME_TYPE_LANDMARK : GAME_TYPE_STAGE;
}

// The "packet_status" of an answer. The request layer settles RELOGIN, FAILED and ERROR itself.
enum PacketStatus : int {
    PACKET_OK = 0,
    PACKET_RELOGIN = 100,
    PACKET_REFUSED = 200,
    PACKET_DENIED = 201,
    PACKET_FAILED = 400,
    PACKET_ERROR = 500,
};

} // namespace velmora
