#pragma once

#include <span>
#include <string>
#include <variant>

namespace velmora {

inline constexpr const char* kHostClass = "com/brivanta/quorbit/AppActivity";

// An argument or a result. The empty one stands for void, and for a call that could not be made.
using HostValue = std::variant<std::monostate, bool, int, std::string>;

// The seam between the game and its platform: a static method, called by class, name and JNI signature.
class Host {
public:
    virtual ~Host() = default;

    virtual HostValue call(const std::string& className, const std::string& method, const std::string& signature,
                           std::span<const HostValue> arguments) = 0;
};

// The host stays the caller's. Without one, every method counts as missing.
void setHost(Host* host);

// How a host answers long operations, on the main thread. Each does nothing until its service has started.
namespace native {

void onAdsCallback(const std::string& placement, int event, bool rewarded, bool spare);
void onSignCallback(bool signedIn);
void onFacebookCallback(bool ok, const std::string& text);
void onPurchaseCallback(int event, const std::string& text);

} // namespace native

enum AdsEvent { ADS_STARTED = 2, ADS_ABORTED = 3, ADS_FINISHED = 4 };

enum InappEvent { INAPP_FAILED, INAPP_PURCHASED, INAPP_PRICE_LIST, INAPP_ERROR, INAPP_RESTORED, INAPP_ENDED };

} // namespace velmora
