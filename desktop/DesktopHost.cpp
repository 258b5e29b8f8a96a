/*
 * Answers the calls that a phone's native side would get, with simulated sign-ins, ads and
 * purchases. The constructor fills a map from method name to body and then registers the object as
 * the host; call records the arguments, looks the body up and returns its result at once. What a
 * phone would report afterwards goes through later, which sets a scheduler timer whose callback
 * calls the native:: functions. How logins, ads and purchases end, and after how long, is taken
 * step by step from the scripts of those names. The device id and the login live in files and so
 * outlast a run.
 */
#include "desktop/DesktopHost.h"

#include "data/BuildSettings.h"
#include "desktop/Cipher.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"
#include "util/JsonUtil.h"

#include <cstdlib>
#include <random>

namespace desktop {

using namespace velmora;
using namespace engine;

namespace {

// Counted for each method apart, so a frequent one does not push out the rest.
constexpr std::size_t kCallsKept = 1000;
constexpr float kMoment = Script<AdEnding>::kMoment;
constexpr const char* kDeviceIdFile = "host_device_id";
constexpr const char* kLoginFile = "host_logged_in";

// Calls that only show something on a phone, with the terminal line for each; "{}" is the first argument.
constexpr std::pair<const char*, const char*> kAnnounced[] = {
    {"requestReview", "the in-app review"},
    {"openReviewPage", "opening the store page"},
    {"sendSupportMail", "a mail to support"},
    {"openURL", "opening {}"},
    {"sharedInvite", "sharing an invitation"},
    {"sharedImageAndURL", "sharing a picture"},
    {"facebookShareDialog", "sharing {}"},
    {"showLeaderboard", "the leaderboard"},
    {"showAchievements", "the list of achievements"},
};

void announce(std::string_view what)
{
    logInfo("simulated {}", what);
}

std::string ownFile(const char* name)
{
    return files::writableDirectory() + name;
}

// Not from the game's generator: a seeded run must not repeat an earlier run's order ids.
std::string uniqueId()
{
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}

std::string loadDeviceId()
{
    std::string id = files::read(ownFile(kDeviceIdFile)).value_or("");
    // A missing or empty file, or one with anything but lowercase hex digits, is replaced by a new
    // id.
    if (id.empty() || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        id = uniqueId();
        // The new id still serves this run, but the next one will make another.
        if (!files::writeAtomically(ownFile(kDeviceIdFile), id))
            logWarning("the device id could not be stored");
    }
    return id;
}

// Reads like "de_DE.UTF-8".
std::string userLocale()
{
    // In the order of precedence that POSIX gives them; a variable set to nothing counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return "";
}

std::string jsonObject(std::initializer_list<std::pair<const char*, std::string>> members)
{
    JsonDocument object(rapidjson::kObjectType);
    for (const auto& [name, text] : members)
        JsonUtil::addStr(object, name, text);
    return JsonUtil::write(object);
}

std::string reportOf(const DesktopHost::Charge& charge)
{
    return jsonObject({{"orderid", charge.orderId},
                       {"payload", "receipt-" + charge.orderId},
                       {"signature", "signature-" + charge.orderId},
                       {"token", "token-" + charge.orderId},
                       {"productid", charge.productId}});
}

std::string textOf(const HostValue& value)
{
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

} // namespace

DesktopHost::DesktopHost() : m_DeviceId(loadDeviceId())
{
    // "de_DE.UTF-8" gives "de" and "DE". "C" or "C.UTF-8" has no underscore in third place, so the
    // language and country stay as the class sets them.
    if (const std::string locale = userLocale(); locale.size() >= 5 && locale[2] == '_')
        setLocale(locale.substr(0, 2), locale.substr(3, 2));

    defineDevice();
    defineAccounts();
    defineAdsAndStore();
    // Comes last, so that the methods are all there before the first call.
    setHost(this);
}

DesktopHost::~DesktopHost()
{
    // Unregisters first, then cancels the answers still waiting, as their callbacks would use this
    // object after its end.
    setHost(nullptr);
    for (const std::string& timer : m_Timers)
        globalScheduler().cancel(timer);
}

void DesktopHost::setLocale(std::string language, std::string country)
{
    m_Language = std::move(language);
    m_Country = std::move(country);
}

// The file's being there is the whole state; its content is not read.
void DesktopHost::setLoggedIn(bool loggedIn)
{
    if (loggedIn)
        files::writeAtomically(ownFile(kLoginFile), "");
    else
        files::remove(ownFile(kLoginFile));
}

// The session is the phone's, and outlasts the game's run.
bool DesktopHost::isLoggedIn() const
{
    return files::isFile(ownFile(kLoginFile));
}

std::vector<DesktopHost::Arguments> DesktopHost::calls(std::string_view method) const
{
    const auto found = m_Calls.find(method);
    if (found == m_Calls.end())
        return {};
    return {found->second.begin(), found->second.end()};
}

// What is not defined here (starting the services, banners, scores, analytics) is only recorded.
HostValue DesktopHost::call(const std::string& className, const std::string& method, const std::string& /*signature*/,
                            std::span<const HostValue> arguments)
{
    if (className != kHostClass)
        return {};

    std::deque<Arguments>& record = m_Calls[method];
    if (record.size() == kCallsKept)
        record.pop_front();
    Arguments& texts = record.emplace_back();
    for (const HostValue& argument : arguments)
        texts.push_back(textOf(argument));

    const auto found = m_Methods.find(method);
    return found == m_Methods.end() ? HostValue() : found->second(texts);
}

// The body takes the arguments or nothing, and gives a result or nothing.
template <class Body>
void DesktopHost::define(const std::string& name, Body body)
{
    if constexpr (std::is_invocable_v<Body>) {
        // The wrapper takes the arguments and drops them; its result, or lack of one, then sends
        // it to one of the two branches below.
        define(name, [body](const Arguments&) { return body(); });
    } else if constexpr (std::is_void_v<std::invoke_result_t<Body, Arguments>>) {
        // A method without a result must still return a HostValue, and an empty one stands for
        // that.
        m_Methods[name] = [body](const Arguments& arguments) {
            body(arguments);
            return HostValue();
        };
    } else {
        m_Methods[name] = body;
    }
}

void DesktopHost::defineDevice()
{
    // The bodies capture the object, not the value, so they give the state at the time of each
    // call.
    define("checkInternetConnected", [this] { return m_Online; });
    define("isInternetAvailable", [this] { return m_Online; });
    define("getStore", [this] { return m_Store; });
    define("getUniqueIdentifier", [this] { return m_DeviceId; });
    define("getCountry", [this] { return m_Country; });
    define("getLanguage", [this] { return m_Language; });
    define("getUserAgent", [] { return "Velmora/" VELMORA_VERSION " (Linux)"; });
    define("getAppVersion", [] { return VELMORA_VERSION; });
    define("getAppName", [] { return "Velmora"; });
    define("getAppPage", [] { return buildSettings().webUrl; });
    define("getPackageIdentifier", [] { return "com.brivanta.quorbit"; });
    define("getLocalPath", [] { return files::writableDirectory(); });
    // The key comes first. at throws if the caller passes too few arguments, where [] would read
    // past the end.
    define("encode", [](const Arguments& arguments) { return encode(arguments.at(0), arguments.at(1)); });
    define("decode", [](const Arguments& arguments) { return decode(arguments.at(0), arguments.at(1)); });

    for (const auto& [method, line] : kAnnounced) {
        // The pattern is known only at run time, hence fmt::runtime; a line without "{}" ignores
        // the argument.
        define(method, [pattern = line](const Arguments& arguments) {
            announce(fmt::format(fmt::runtime(pattern), arguments.empty() ? "" : arguments[0]));
        });
    }
}

void DesktopHost::defineAccounts()
{
    define("signin", [this] { signIn(); });
    define("isSignedIn", [this] { return m_SignedIn; });
    define("getPlayerID", [this] { return m_SignedIn ? "player-" + m_DeviceId : ""; });
    define("getPlayerAccountField", [this](const Arguments& arguments) {
        return m_SignedIn && arguments.at(0) == "playername" ? "Traveller" : "";
    });

    define("facebookLogin", [this] { logIn(); });
    define("facebookLogout", [this] { logOut(); });
    define("facebookCheckLogin", [this] { return isLoggedIn(); });
    define("facebookGetAccessToken", [this] { return accessToken(); });
}

void DesktopHost::defineAdsAndStore()
{
    define("isReadyAds", [this] { return m_Online && m_AdsReady; });
    define("playAds", [this](const Arguments& arguments) { playAd(arguments.at(0)); });
    define("buyInapp", [this](const Arguments& arguments) { buy(arguments.at(0)); });
    define("restoreInapp", [this] {
        later(kMoment, [] {
            announce("a restore with nothing to restore");
            native::onPurchaseCallback(INAPP_ENDED, "");
        });
    });
}

void DesktopHost::later(float seconds, std::function<void()> answer)
{
    // A copy, since the callback needs the name after m_Timers has grown or moved its strings. The
    // random part sets apart the timers of answers that wait at the same time.
    const std::string timer = m_Timers.emplace_back("host_answer_" + uniqueId());
    globalScheduler().after(timer, seconds, [this, timer, answer = std::move(answer)](float) {
        // Forgotten before the answer runs, so the list holds only the timers the destructor still
        // has to cancel.
        std::erase(m_Timers, timer);
        answer();
    });
}

void DesktopHost::signIn()
{
    later(kMoment, [this] {
        // Read when the answer falls due, so a change made while it waits still counts; logIn and
        // buy settle their outcome at the call.
        m_SignedIn = m_Online && m_SignInSucceeds;
        announce(m_SignedIn ? "the sign-in to game services" : "a failed sign-in to game services");
        native::onSignCallback(m_SignedIn);
    });
}

void DesktopHost::logIn()
{
    // Uses up a step even when offline, where the login fails whatever the step says.
    const auto step = logins.take();
    later(step.seconds, [this, succeeds = m_Online && step.ending == LoginEnding::LoggedIn] {
        if (!succeeds) {
            announce("a social login that did not go through");
            native::onFacebookCallback(false, "");
            return;
        }
        // Has to come before the answer, as accessToken gives nothing until the login file is
        // there.
        setLoggedIn(true);
        announce("a social login");
        native::onFacebookCallback(
            true,
            jsonObject({{"email", "traveller@velmora.example"}, {"userid", "1000"}, {"accesstoken", accessToken()}}));
    });
}

void DesktopHost::logOut()
{
    setLoggedIn(false);
    later(kMoment, [] {
        announce("a social logout");
        native::onFacebookCallback(false, "");
    });
}

std::string DesktopHost::accessToken() const
{
    return isLoggedIn() ? "access-" + m_DeviceId : "";
}

void DesktopHost::playAd(const std::string& placement)
{
    const auto abort = [placement] {
        announce(fmt::format("an aborted ad ({})", placement));
        native::onAdsCallback(placement, ADS_ABORTED, false, false);
    };
    // Here the ad never starts: ADS_ABORTED comes without ADS_STARTED, and the script keeps its
    // step for the next ad.
    if (!m_Online || !m_AdsReady) {
        later(kMoment, abort);
        return;
    }

    const auto step = ads.take();
    later(0, [placement] { native::onAdsCallback(placement, ADS_STARTED, false, false); });
    if (step.ending == AdEnding::Aborted) {
        later(step.seconds, abort);
        return;
    }
    later(step.seconds, [placement, rewarded = step.ending == AdEnding::Rewarded] {
        announce(fmt::format("an ad ({}), {}", placement, rewarded ? "watched to its end" : "skipped"));
        native::onAdsCallback(placement, ADS_FINISHED, rewarded, false);
    });
}

void DesktopHost::buy(const std::string& productId)
{
    const auto step = purchases.take();
    // Being offline turns any ending into Error, though the step is used up all the same.
    later(step.seconds, [this, productId, ending = m_Online ? step.ending : PurchaseEnding::Error] {
        if (ending == PurchaseEnding::Bought) {
            m_Charges.push_back({"order-" + uniqueId(), productId});
            announce(fmt::format("the purchase of {}; no money was spent", productId));
            native::onPurchaseCallback(INAPP_PURCHASED, reportOf(m_Charges.back()));
            return;
        }

        announce(fmt::format("a purchase of {} that did not go through", productId));
        switch (ending) {
        case PurchaseEnding::Cancelled:
            return native::onPurchaseCallback(INAPP_FAILED, "");
        case PurchaseEnding::Ended:
            return native::onPurchaseCallback(INAPP_ENDED, "");
        // Claims a purchase but sends text that is not JSON, which the receiver has to cope with.
        case PurchaseEnding::Garbage:
            return native::onPurchaseCallback(INAPP_PURCHASED, "<not a report>");
        // Error comes here, and with it every purchase made offline.
        default:
            return native::onPurchaseCallback(INAPP_ERROR, "");
        }
    });
}

} // namespace desktop
