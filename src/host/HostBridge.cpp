/*
 * Turns plain C++ calls into static method calls on the host and routes the host's later answers
 * back to the game. Outgoing functions go through call or ask, which meet in invoke, where the
 * signature is built. Each of the four services has one handler slot: its init function fills the
 * slot, and the matching function in native forwards events to it. The method names are plain
 * strings that the host has to know exactly, and some differ from the C++ name, such as encode for
 * encryptstr.
 */
#include "host/HostBridge.h"

#include "host/Host.h"

#include <array>
#include <type_traits>

namespace velmora {
namespace {

// Not owned. It is used by each call, so it must stay valid until setHost replaces it or sets it
// to null.
Host* m_Host = nullptr;
// One slot per service: a second init replaces the earlier handler instead of adding to it.
AdsHandler m_CurrentCallback;
SignInHandler m_SignInCallback;
LoginHandler m_FacebookCallback;
InappHandler m_InappCallback;

// Gives the JNI type code for a C++ type. Whatever is not void, bool or int falls through to
// String, so a new argument type needs its own branch here as well as an alternative in HostValue.
template <class T>
constexpr const char* descriptor()
{
    if constexpr (std::is_void_v<T>)
        return "V";
    else if constexpr (std::is_same_v<T, bool>)
        return "Z";
    else if constexpr (std::is_same_v<T, int>)
        return "I";
    else
        return "Ljava/lang/String;";
}

// The signature follows from the C++ types, so the two cannot drift apart.
template <class Result, class... Args>
HostValue invoke(const char* method, const Args&... args)
{
    // The empty value makes ask fall back to its default, so callers need no check for a host.
    if (!m_Host)
        return {};

    // The fold appends one code per argument, in order. submitLeaderboard(id, score) gives
    // "(Ljava/lang/String;I)V", and a call without arguments that returns bool gives "()Z".
    const std::string signature = (std::string("(") + ... + descriptor<Args>()) + ")" + descriptor<Result>();
    return m_Host->call(kHostClass, method, signature, std::array<HostValue, sizeof...(Args)>{args...});
}

// For methods without a result; whether the host could make the call is not reported.
template <class... Args>
void call(const char* method, const Args&... args)
{
    invoke<void>(method, args...);
}

// Unwraps the result. An empty value, or one of another type than Result, becomes false, 0 or "",
// so the caller cannot tell a real false from a call that was not made.
template <class Result, class... Args>
Result ask(const char* method, const Args&... args)
{
    HostValue value = invoke<Result>(method, args...);
    Result* result = std::get_if<Result>(&value);
    return result ? std::move(*result) : Result{};
}

} // namespace

void setHost(Host* host)
{
    // The handlers are left alone, so services that were started before the change stay
    // registered, but their init methods are not called on the new host.
    m_Host = host;
}

void native::onAdsCallback(const std::string& placement, int event, bool rewarded, bool spare)
{
    // An empty std::function throws when called, so events that come before initAds are dropped
    // here. The three functions below do the same for their services.
    if (m_CurrentCallback)
        m_CurrentCallback(placement, event, rewarded, spare);
}

void native::onSignCallback(bool signedIn)
{
    if (m_SignInCallback)
        m_SignInCallback(signedIn);
}

void native::onFacebookCallback(bool ok, const std::string& text)
{
    if (m_FacebookCallback)
        m_FacebookCallback(ok, text);
}

void native::onPurchaseCallback(int event, const std::string& text)
{
    if (m_InappCallback)
        m_InappCallback(event, text);
}

bool checkInternetConnected()
{
    return ask<bool>("checkInternetConnected");
}

bool isWifiConnected()
{
    return checkInternetConnected();
}

bool isInternetAvailable()
{
    return ask<bool>("isInternetAvailable");
}

std::string getStore()
{
    return ask<std::string>("getStore");
}

std::string getUniqueIdentifier()
{
    return ask<std::string>("getUniqueIdentifier");
}

std::string getUserAgent()
{
    return ask<std::string>("getUserAgent");
}

std::string getCountry()
{
    return ask<std::string>("getCountry");
}

std::string getLocalLanguage()
{
    return ask<std::string>("getLanguage");
}

std::string getAppVersion()
{
    return ask<std::string>("getAppVersion");
}

std::string getAppPage()
{
    return ask<std::string>("getAppPage");
}

std::string getAppName()
{
    return ask<std::string>("getAppName");
}

std::string getPackageIdentifier()
{
    return ask<std::string>("getPackageIdentifier");
}

std::string getLocalPath(const std::string& name)
{
    // Uses invoke instead of ask to tell a missing answer from an empty folder. With "/data" and
    // "a.png" the result is "/data/a.png"; without an answer it is "" and not "/a.png".
    const HostValue path = invoke<std::string>("getLocalPath");
    const auto* folder = std::get_if<std::string>(&path);
    return folder ? *folder + "/" + name : "";
}

void requestReview()
{
    call("requestReview");
}

void openReviewPage()
{
    call("openReviewPage");
}

void sendSupportMail(const std::string& text)
{
    call("sendSupportMail", text);
}

void openURL(const std::string& url)
{
    call("openURL", url);
}

void sharedInvite(const std::string& text)
{
    call("sharedInvite", text);
}

void sharedImageAndURL(const std::string& text, const std::string& image)
{
    call("sharedImageAndURL", text, image);
}

void facebookShareDialog(const std::string& url)
{
    call("facebookShareDialog", url);
}

std::string encryptstr(const std::string& key, const std::string& text)
{
    return ask<std::string>("encode", key, text);
}

std::string decryptstr(const std::string& key, const std::string& text)
{
    return ask<std::string>("decode", key, text);
}

void initAds(AdsHandler handler)
{
    // The handler is stored before the host starts the service, so an event raised during the call
    // is not lost. The other init functions keep this order.
    m_CurrentCallback = std::move(handler);
    call("initAds");
}

bool isAvailableAds(const std::string& placement)
{
    return ask<bool>("isReadyAds", placement);
}

void cacheVideoAds(const std::string& placement)
{
    call("cacheAds", placement);
}

void playVideoAds(const std::string& placement)
{
    call("playAds", placement);
}

bool showBannerAds()
{
    // False covers both a banner that the host did not show and a host that gave no answer.
    return ask<bool>("showBanner");
}

void hideBannerAds()
{
    call("hideBanner");
}

bool isLoadedBanner()
{
    return ask<bool>("isLoadedBanner");
}

void initGameCenter(SignInHandler handler)
{
    // Stored first, because the host may report a sign-in state while it is still starting.
    m_SignInCallback = std::move(handler);
    call("initGameCenter");
}

void gpsSignin()
{
    call("signin");
}

bool gpsIsSignedIn()
{
    return ask<bool>("isSignedIn");
}

std::string getUserPlayerID()
{
    return ask<std::string>("getPlayerID");
}

std::string getPlayerAccountField(const std::string& field)
{
    return ask<std::string>("getPlayerAccountField", field);
}

void showLeaderboard(const std::string& id)
{
    call("showLeaderboard", id);
}

void showAchievements()
{
    call("showAchievements");
}

void submitLeaderboard(const std::string& id, int score)
{
    call("submitLeaderboard", id, score);
}

void submitAchieved(const std::string& id, int value)
{
    call("submitAchieved", id, value);
}

void initLogin(LoginHandler handler)
{
    m_FacebookCallback = std::move(handler);
    call("initFacebook");
}

void loginCall(int /*type*/)
{
    // The type is not passed on: this starts the same login whatever the caller gives.
    call("facebookLogin");
}

void logoutCall()
{
    call("facebookLogout");
}

bool getLoginTypeCall()
{
    return ask<bool>("facebookCheckLogin");
}

std::string getfbAccessToken()
{
    return ask<std::string>("facebookGetAccessToken");
}

void fetchUserInfo(int type)
{
    call("fetchUserInfo", type);
}

void initInapp(InappHandler handler)
{
    // Stored before the start, so that purchase events raised by the host during the call find
    // their handler.
    m_InappCallback = std::move(handler);
    call("initInapp");
}

void buyInapp(const std::string& productId)
{
    call("buyInapp", productId);
}

void restoreInapp()
{
    call("restoreInapp");
}

void errorLog(const std::string& text)
{
    call("errorLog", text);
}

void paymentLog(const std::string& first, const std::string& second, const std::string& third)
{
    call("paymentLog", first, second, third);
}

void playVibration(int duration)
{
    call("playVibration", duration);
}

void FIRAppEvent(int event)
{
    call("FIRAppEvent", event);
}

void fbEventPlayCount()
{
    call("fbEventPlayCount");
}

void fbEventStage(int stage)
{
    call("fbEventStage", stage);
}

void fbEventLandmark(int landmark)
{
    call("fbEventLandmark", landmark);
}

void fbEventBuyHint(int count)
{
    call("fbEventBuyHint", count);
}

void fbEventBuyLife(int count)
{
    call("fbEventBuyLife", count);
}

void setCrashlyics(const std::string& key, int value)
{
    call("setCrashlyics", key, value);
}

bool isIPhoneX()
{
    // A fixed answer that does not ask the host, like the three functions after it.
    return false;
}

bool isAppleLogin()
{
    return false;
}

bool isDisplayRequestReview()
{
    return true;
}

void signInPlayer() {}

} // namespace velmora
