#pragma once

#include "host/Host.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

enum class AdEnding { Rewarded, NotRewarded, Aborted };
enum class PurchaseEnding { Bought, Cancelled, Error, Ended, Garbage };
enum class LoginEnding { LoggedIn, Cancelled };

// How one kind of long operation ends, and after how many seconds.
template <class Ending>
class Script {
public:
    static constexpr float kMoment = 0.3f;

    struct Step {
        Ending ending{};
        float seconds = kMoment;
    };

    // For one operation each, in the order given; after them `always` holds again.
    void next(Ending ending, float seconds = kMoment) { m_Next.push_back({ending, seconds}); }
    void always(Ending ending, float seconds = kMoment) { m_Usual = {ending, seconds}; }

    Step take()
    {
        if (m_Next.empty())
            return m_Usual;

        const Step step = m_Next.front();
        m_Next.pop_front();
        return step;
    }

private:
    std::deque<Step> m_Next;
    Step m_Usual;
};

// Stands in for the phone, and is the game's host while it lives. Make it once the writable folder is set.
class DesktopHost : public velmora::Host {
public:
    // Numbers are given as decimal text.
    using Arguments = std::vector<std::string>;

    struct Charge {
        std::string orderId;
        std::string productId;
    };

    DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost() override;

    void setOnline(bool online) { m_Online = online; }
    void setStore(std::string name) { m_Store = std::move(name); }
    // Two-letter codes; they start as those of the user's locale.
    void setLocale(std::string language, std::string country);
    void setAdsReady(bool ready) { m_AdsReady = ready; }
    void setSignInSucceeds(bool succeeds) { m_SignInSucceeds = succeeds; }
    // As an earlier run would have left it, without a report to the game.
    void setLoggedIn(bool loggedIn);
    // From now on the host lacks this method.
    void removeMethod(const std::string& method) { m_Methods.erase(method); }

    // Without a network no ad is ready, and purchases, logins and sign-ins fail, whatever the script says.
    Script<AdEnding> ads;
    Script<PurchaseEnding> purchases;
    Script<LoginEnding> logins;

    // The arguments of the latest calls to a method, by its name on the host ("playAds"), oldest first.
    std::vector<Arguments> calls(std::string_view method) const;
    void forgetCalls() { m_Calls.clear(); }
    // Whether an ad, a purchase, a login or a sign-in is still to be answered.
    bool isAnswering() const { return !m_Timers.empty(); }
    // What the store took money for in this run.
    const std::vector<Charge>& charges() const { return m_Charges; }

    velmora::HostValue call(const std::string& className, const std::string& method, const std::string& signature,
                            std::span<const velmora::HostValue> arguments) override;

private:
    using Method = std::function<velmora::HostValue(const Arguments&)>;

    template <class Body>
    void define(const std::string& name, Body body);
    void defineDevice();
    void defineAccounts();
    void defineAdsAndStore();

    void later(float seconds, std::function<void()> answer);
    void signIn();
    void logIn();
    void logOut();
    void playAd(const std::string& placement);
    void buy(const std::string& productId);
    bool isLoggedIn() const;
    std::string accessToken() const;

    std::map<std::string, Method> m_Methods;
    std::map<std::string, std::deque<Arguments>, std::less<>> m_Calls;
    std::vector<Charge> m_Charges;
    std::vector<std::string> m_Timers;

    std::string m_DeviceId;
    std::string m_Store = "googleplay";
    std::string m_Language = "en";
    std::string m_Country = "US";
    bool m_Online = true;
    bool m_AdsReady = true;
    bool m_SignInSucceeds = true;
    bool m_SignedIn = false;
};

} // namespace desktop
