#pragma once

#include "desktop/server/Visit.h"

// The local server's rules: a function for each command, and the parts of answers that they share.
namespace desktop::rules {

using Status = Answer::Status;

// It never changes: under another index the client would empty its store.
inline const std::string kUserIndex = "1001";

// ProfileRules.cpp
Status getUserInfoAll(Visit& visit);
Status getUserInfo(Visit& visit);
Status getUserEpisode(Visit& visit);
void reachEpisode(Visit& visit, int episode); // also dates every arrival and departure that has no date yet
void addUserInfo(Visit& visit);
void addItems(Visit& visit);
void addStageSummary(Visit& visit);

// PlayRules.cpp
Status getStageInfo(Visit& visit);
Status postStageStart(Visit& visit);
Status postStageUseItem(Visit& visit);
Status postStageCompleted(Visit& visit);
Status postBoosterUnlimit(Visit& visit);
Status postItemUnlock(Visit& visit);
Status postLandmarkReward(Visit& visit);
Status postTicketing(Visit& visit);
Status sync(Visit& visit);
void addUnlimitedBooster(Visit& visit);

// ShopRules.cpp
Status postBuyProduct(Visit& visit);
void addPurchaseHistory(Visit& visit);
void addVideoCounts(Visit& visit);

// NewsRules.cpp
Status getDailyStamp(Visit& visit);
Status postDailyStamp(Visit& visit);
Status getAdminGift(Visit& visit);
Status postAdminGift(Visit& visit);
Status getWelcomebackGift(Visit& visit);
Status postWelcomebackGift(Visit& visit);
void addNews(Visit& visit);
void addAdminGiftList(Visit& visit);

// FriendRules.cpp
Status getUserGift(Visit& visit);
Status postReceiveGift(Visit& visit);
Status postSendGift(Visit& visit);
Status postSendGiftAll(Visit& visit);
Status postAskForGift(Visit& visit);
void addFriends(Visit& visit);
void addFriendsIn(Visit& visit, int episode);
void addRanking(Visit& visit, int number, bool landmark);
void addInboxCount(Visit& visit);

} // namespace desktop::rules
