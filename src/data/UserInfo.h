#pragma once

#include "data/GameTypes.h"
#include "data/UserEpisode.h"
#include "data/UserRecords.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The one model of the player, which every screen reads; "update_userinfo" and "update_items" announce its changes.
// An ItemInfo stays where it is for the whole run. Any other record may go with the next answer or load: keep its
// number, not its address.
class UserInfo {
public:
    static UserInfo* getInstance();
    UserInfo();

    // Null for an episode not yet reached.
    UserEpisode* getUserEpisode(int episode) const;
    std::vector<UserEpisode*> getEpisodeList() const;
    // Both are 1 while nothing is loaded.
    int getCurrentEpisode() const;
    int getLastEpisode() const;
    // Makes a reached episode the current one.
    void selectEpisode(int episode);

    // Null for a stage never played.
    UserStage* getUserStage(int stage) { return getStageRecord(stage, false); }
    UserStage* getLandmarkStage(int landmark) { return getStageRecord(landmark, true); }
    UserStage* getStageRecord(int number, bool landmark);
    // The stars of a stage; 0 without a record.
    int getStageCount(int number, bool landmark) const;
    int getTotalStarCount() const;
    // The episode's first landmark stage without a score, and the first episode whose reward is not taken; else 0.
    int getPlayLandmarkStage(int episode);
    int getPlayLandmarkEpisode() const;

    // The gem pack (1 to 6) bought most often, and the largest one bought; 0 for none.
    int getBestBuyCoin() const;
    int getMaxBuyCoin() const;
    // The videos watched towards a product, and those that it needs.
    int getAdsBuyCount(std::string_view productCode) const;
    int getItemAdsCount(std::string_view productCode, int fallback) const;

    std::string getUserName() const;
    const FriendInfo* getFriendInfo(std::string_view userIdx) const;
    bool hasFriend(std::string_view socialId) const;
    std::string getFriendName(std::string_view socialId) const;
    std::vector<FriendInfo> getSendLifeList() const;
    std::vector<FriendInfo> getAskForLifeList() const;
    void setFriendSendGift(std::string_view userIdx);
    bool hasNoGift(std::string_view userIdx) const;

    // Never null: what is no stocked item gives the entry of ITEM_NONE.
    ItemInfo* getItemInfo(int item);
    void initItemList();
    static ItemInfo createItemInfo(int count, bool unlocked) { return {count, unlocked}; }
    // Adds to a count, which never goes below 0.
    void setItemCount(int item, int delta);
    void itemReset();

    // From server answers. Each ignores a value of the wrong type, so pass JsonUtil::getMember unchecked.
    void setUserinfoAll(const JsonValue& answer);
    void setUserInfo(const JsonValue& answer);
    void setUserItem(const JsonValue& items);
    void setAdsPayment(const JsonValue& list);
    void setEpisodes(const JsonValue& array);
    void setEpisodeData(const JsonValue& object);
    void setStageData(const JsonValue& array, bool compact);
    void setLandmarkStageData(const JsonValue& array, bool compact);
    void setFriendsEpisodeData(const JsonValue& array);
    // Hands the text of "admingiftlist" to the map.
    static void setAdminGiftList(const JsonValue& list);

    // From a finished play, which never lowers a record. The second form is for one that the server has accepted, and
    // stores it, as the next map or run may be offline; the offline mirror stores any other.
    const UserStage& addStageResult(const UserStage& result, bool landmark);
    void addAnsweredStageResult(const UserStage& result, bool landmark, bool endsEpisode);

    // From the local store.
    void setLocalUserinfoAll();
    void setLocalEpisodeData(int episode);
    void updateLocalStage();
    void updateLocalLandmarkStage();

    bool m_IsNewUser = false;
    bool m_IsGuest = true;
    std::string m_UserKey;
    std::string m_UserId;
    std::string m_UserIdx;
    std::string m_UserName;
    std::string m_AccessToken;
    std::string m_NoGiftFriends; // "[12][15]": the friends who were already sent a gift
    std::string m_NoAskFriends;  // likewise, those already asked
    std::string m_PlayerId;
    std::string m_Email;
    std::string m_SocialUserId;
    std::string m_PictureId;

    int m_Stage = 0; // the highest one cleared
    int m_Coin = 0;
    int m_Collection = 0;
    int m_InboxCount = 0;
    std::array<int, kGemPackCount> m_BuyCoin{}; // purchases of each gem pack, smallest first
    int m_TotalPayment = 0;
    int m_OneMorePayment = 0;
    int m_RateCount = 0;

    // TimerUtil counts these seconds.
    OfferType m_OfferType = OFFER_NONE;
    int m_OfferSeconds = 0;
    ItemType m_UnlimitedItemType = ITEM_NONE;
    int m_UnlimitedLeftSeconds = 0;
    int m_WatchLastSeconds = 0;

    Ref<UserEpisode> m_CurrentEpisode; // null until one is loaded; may be a twin of the listed record
    std::vector<UserStage> m_StageList;
    std::vector<UserStage> m_LandmarkStageList;
    std::vector<Ref<UserEpisode>> m_EpisodeList; // entry n - 1 is episode n
    std::array<ItemInfo, ITEM_FREEZE + 1> m_ItemList;
    std::vector<FriendInfo> m_FriendList;
    std::vector<FriendEpisode> m_FriendEpisodeList;
    std::vector<AdsPaymentInfo> m_AdsPaymentList;

private:
    std::vector<UserStage>& stageList(bool landmark) { return landmark ? m_LandmarkStageList : m_StageList; }
    void storeItemCount(int item, int count);
    void makeCurrent(UserEpisode* episode);
    void mergeStages(const JsonValue& array, bool compact, bool landmark);
    void setHighestStage(int answered);
    void setExtras(const JsonValue& answer);
};

// Sets and stores the game-services player id.
void setPlayId(const std::string& id);

} // namespace velmora
