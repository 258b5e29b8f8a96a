/*
 * Declares the free functions through which the game reaches its host, grouped by service. Quick
 * questions return their answer directly. Long operations return at once and report later to the
 * handler given to the service's init function, so that function has to run before the operation
 * is started.
 */
#pragma once

#include <functional>
#include <string>

// The game's calls into its host, from the main thread; a method that the host lacks gives false, "" or nothing.
namespace velmora {

// Device, app and network.
bool checkInternetConnected();
// Asks the host the same question as checkInternetConnected.
bool isWifiConnected();
bool isInternetAvailable();
std::string getStore();
std::string getUniqueIdentifier();
std::string getUserAgent();
std::string getCountry();
std::string getLocalLanguage();
std::string getAppVersion();
std::string getAppPage();
std::string getAppName();
std::string getPackageIdentifier();
// Joins the host's folder and the name with a slash; "" when the host gives no folder.
std::string getLocalPath(const std::string& name);

// Review, mail, web and sharing.
void requestReview();
void openReviewPage();
void sendSupportMail(const std::string& text);
void openURL(const std::string& url);
void sharedInvite(const std::string& text);
void sharedImageAndURL(const std::string& text, const std::string& image);
void facebookShareDialog(const std::string& url);

// The cipher behind EncryptUtil.
std::string encryptstr(const std::string& key, const std::string& text);
std::string decryptstr(const std::string& key, const std::string& text);

// Ads.
using AdsHandler = std::function<void(const std::string& placement, int event, bool rewarded, bool spare)>;
// The event is a value of AdsEvent.
void initAds(AdsHandler handler);
bool isAvailableAds(const std::string& placement);
void cacheVideoAds(const std::string& placement);
void playVideoAds(const std::string& placement);
bool showBannerAds();
void hideBannerAds();
bool isLoadedBanner();

// Game services.
using SignInHandler = std::function<void(bool signedIn)>;
void initGameCenter(SignInHandler handler);
// The result goes to the handler given to initGameCenter.
void gpsSignin();
bool gpsIsSignedIn();
std::string getUserPlayerID();
std::string getPlayerAccountField(const std::string& field);
void showLeaderboard(const std::string& id);
void showAchievements();
void submitLeaderboard(const std::string& id, int score);
void submitAchieved(const std::string& id, int value);

// Social login.
using LoginHandler = std::function<void(bool ok, const std::string& text)>;
void initLogin(LoginHandler handler);
// The type has no effect; the answer goes to the handler given to initLogin.
void loginCall(int type);
void logoutCall();
bool getLoginTypeCall();
std::string getfbAccessToken();
void fetchUserInfo(int type);

// In-app purchases.
using InappHandler = std::function<void(int event, const std::string& text)>;
// The event is a value of InappEvent, and the form of the text depends on it.
void initInapp(InappHandler handler);
// Returns before the purchase is decided; the handler is told the outcome.
void buyInapp(const std::string& productId);
void restoreInapp();

// Logs, analytics and vibration.
void errorLog(const std::string& text);
void paymentLog(const std::string& first, const std::string& second, const std::string& third);
void playVibration(int duration);
void FIRAppEvent(int event);
void fbEventPlayCount();
void fbEventStage(int stage);
void fbEventLandmark(int landmark);
void fbEventBuyHint(int count);
void fbEventBuyLife(int count);
void setCrashlyics(const std::string& key, int value);

// The same on every host.
bool isIPhoneX();
bool isAppleLogin();
bool isDisplayRequestReview();
// Does nothing; gpsSignin is the call that starts a sign-in.
void signInPlayer();

} // namespace velmora
