#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace desktop {

// Everything that the local server knows about its one player. Stages, landmarks, episodes and items are indexed by
// their numbers, so entry 0 is unused. Dates read "2024-05-31"; times are seconds since the epoch.
struct PlayerRecord {
    static constexpr int kEpisodes = 27;
    static constexpr int kStagesPerEpisode = 20;
    static constexpr int kLandmarksPerEpisode = 4;
    static constexpr int kStages = kEpisodes * kStagesPerEpisode;
    static constexpr int kLandmarks = kEpisodes * kLandmarksPerEpisode;
    static constexpr int kMaxStars = 3;
    static constexpr int kMaxCount = 50'000'000; // no number grows beyond it, so that sums cannot overflow

    enum Item { Combo = 1, Shield, ExtraTime, Hint, Freeze };
    enum Category { Camera = 1, CameraMax = 2, Gems = 4, Items = 5, OneMoreTime = 8 };
    enum Status { Playing = 1, Completed, Ticketed };
    enum Offer { NoOffer, FirstOffer, BlackFridayOffer, XmasOffer, ValentineOffer };
    using ItemCounts = std::array<int, Freeze + 1>;

    struct Stage {
        int stars = 0;
        int bestScore = 0;
        int playCount = 0;
        bool operator==(const Stage&) const = default;
    };

    struct Episode {
        std::string arrival;
        std::string departure;
        int rewardTier = 0; // 0 until the landmark reward is taken
        int rewardItem = 0;
        int rewardAmount = 0;
        bool operator==(const Episode&) const = default;
    };

    struct Goods {
        int category = Gems;
        int item = 0;
        int amount = 0;
        bool operator==(const Goods&) const = default;
    };

    // An admin gift; its index on the wire is its place in `gifts`, from 1.
    struct Gift {
        Goods goods;
        std::string title = "Velmora";
        std::string description = "popup_txt_getgift";
        int type = 1; // 2 is an apology
        bool claimed = false;
        bool operator==(const Gift&) const = default;
    };

    int highestStage = 0;
    int lastEpisode = 1; // the furthest city reached; every earlier one has its ticket
    std::array<Stage, kStages + 1> stages{};
    std::array<Stage, kLandmarks + 1> landmarks{};
    std::array<Episode, kEpisodes + 1> episodes{};

    int gems = 200;
    bool itemsUnlocked = false;
    ItemCounts items{};
    int unlimitedItem = 0;
    int64_t unlimitedSince = 0;

    std::set<std::string> paymentIds;
    std::map<std::string, int> purchases;     // by product code: how often it was bought with money
    std::map<std::string, int> videosWatched; // by product code: towards the next pack

    // While `getsNews` is set, the server brings up the daily stamp, a gift and the first offer by itself.
    bool getsNews = true;
    bool stampDue = false;
    int stampsCollected = 0;
    std::string lastStampDate;
    std::vector<Gift> gifts;
    bool welcomeBackDue = false;
    int offerType = NoOffer;
    int64_t offerEnd = 0; // 0 starts the offer's time when the client next asks

    // The sample friends show after a social login. These sets hold their user indexes.
    bool social = false;
    std::set<std::string> giftsFrom{"2001", "2002"};
    std::set<std::string> requestsFrom{"2003"};
    std::set<std::string> giftsSentTo;
    std::set<std::string> requestsSentTo;

    // What the last sync reported, to tell when its answer was lost and the client reports the same uses again.
    std::set<std::string> syncedPlays;
    ItemCounts syncedUses{};

    bool operator==(const PlayerRecord&) const = default;

    static int stageCount(bool landmark) { return landmark ? kLandmarks : kStages; }
    const Stage& resultOf(int number, bool landmark) const { return landmark ? landmarks[number] : stages[number]; }

    Status statusOf(int episode) const;
    int starsIn(int episode) const;
    int playsIn(int episode) const;
    int landmarksIn(int episode) const;
    int landmarksCollected() const;

    // Keeps the best of the old and the new values; a cleared stage also moves the player on.
    // These ignore a stage or an item that does not exist.
    void recordResult(int number, bool landmark, const Stage& result);
    void reachStage(int stage);
    void receive(const Goods& goods);
    void useItem(int item, int count = 1);
    void unlockItems();

    // Makes a settled player: stages 1 to `count` cleared, the items unlocked, and no news that opens a popup.
    // With a city's last stage the player still stands in that city, without a ticket.
    void clearStages(int count, int stars = kMaxStars);
    void collectLandmarks(int count);
};

} // namespace desktop
