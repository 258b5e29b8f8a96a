/*
 * Runs the host functions against a real Java VM started inside the test process and checks both
 * directions of the bridge. A test first calls start with the name of a jar, then calls C++
 * functions and compares what the Java class says it received. For the opposite direction tell
 * runs a Java method that fires the native callbacks, and the handlers set from C++ write down
 * what they hear. The later steps all use the environment and class that start obtains, so a test
 * must stop when start fails.
 */
#include "engine/io/Files.h"
#include "host/Host.h"
#include "host/HostBridge.h"
#include "support/Sandbox.h"

#include <fmt/core.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>

using namespace velmora;
using testing::ElementsAre;
using testing::HasSubstr;

// Declared by hand under its JNI name so that a test can call it directly with values Java code
// cannot pass, such as a jboolean of 2.
extern "C" void Java_com_brivanta_quorbit_AppActivity_onAdsCallback(JNIEnv*, jclass, jstring, jint, jboolean, jboolean);

namespace {

// The camera lies outside the 16-bit range: four bytes in UTF-8, but a surrogate pair in Java and
// six bytes in JNI's modified UTF-8. A bridge that confuses the two encodings damages it, while
// plain ASCII would pass.
constexpr const char* kCamera = "café 📷";

// A real Java VM that checks every JNI call and must have nothing to say.
class JavaHost : public Sandbox {
protected:
    // The name selects the jar, so "full" loads full_activity.jar. A failed ASSERT returns from
    // this method only, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE. HotSpot does not
    // create a second VM in a process that has already had one, so each test that calls this needs
    // a process of its own.
    void start(const std::string& activity)
    {
        // Names are appended without a separator, so the folder has to end in one.
        const std::string folder = engine::files::programDirectory();
        std::string classPath = fmt::format("-Djava.class.path={}{}_activity.jar", folder, activity);
        std::string game = fmt::format("-Dgame={}libvelmora.so", folder);
        std::string check = "-Xcheck:jni";
        std::string collector = "-XX:+UseSerialGC";
        // JNI reserves this option name for a function pointer in extraInfo; the VM then sends its
        // messages there, including those of -Xcheck:jni.
        std::string hook = "vfprintf";
        // The options only point into the strings above, which must therefore stay alive and
        // unchanged until the VM has been created.
        JavaVMOption options[] = {{classPath.data()},
                                  {game.data()},
                                  {check.data()},
                                  {collector.data()},
                                  {hook.data(), reinterpret_cast<void*>(&onVmOutput)}};
        // With JNI_FALSE an option that the VM does not recognize makes the creation fail instead
        // of being skipped.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
        ASSERT_EQ(JNI_CreateJavaVM(&m_Vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

        // A local reference is enough: this thread never returns to Java, so the reference lasts
        // as long as the thread stays attached.
        m_Activity = env->FindClass(kHostClass);
        ASSERT_NE(m_Activity, nullptr);
        tell("load");
    }

    void TearDown() override
    {
        // The host goes first, so that the game holds no bridge into a VM that is being destroyed.
        // The VM is null when its creation failed or start was not called.
        setHost(nullptr);
        if (m_Vm)
            m_Vm->DestroyJavaVM();
    }

    // The method must be static, without parameters or result, and present in the jar. The
    // exception check matters because hardly any JNI call is allowed while an exception is
    // pending.
    void tell(const char* method)
    {
        env->CallStaticVoidMethod(m_Activity, env->GetStaticMethodID(m_Activity, method, "()V"));
        EXPECT_FALSE(env->ExceptionCheck()) << method;
    }

    // For answers in ASCII.
    std::string ask(const char* method)
    {
        const jmethodID id = env->GetStaticMethodID(m_Activity, method, "()Ljava/lang/String;");
        const auto answer = static_cast<jstring>(env->CallStaticObjectMethod(m_Activity, id));
        EXPECT_FALSE(env->ExceptionCheck()) << method;
        // GetStringLength counts UTF-16 units, but the region is written as modified UTF-8 bytes.
        // The two sizes agree only for ASCII, where each character takes one byte.
        std::string text(env->GetStringLength(answer), '\0');
        env->GetStringUTFRegion(answer, 0, static_cast<jsize>(text.size()), text.data());
        // No Java frame ends here to release the reference, so repeated questions would pile them
        // up.
        env->DeleteLocalRef(answer);
        return text;
    }

    JNIEnv* env = nullptr;

private:
    // Any output at all fails the running test, and is still printed so that the reason can be
    // read. It is static because the VM takes a plain function pointer.
    static jint onVmOutput(FILE* stream, const char* format, va_list arguments)
    {
        ADD_FAILURE() << "the Java VM complained";
        return std::vfprintf(stream, format, arguments);
    }

    JavaVM* m_Vm = nullptr;
    jclass m_Activity = nullptr;
};

TEST_F(JavaHost, EveryFunctionReachesItsMethodWithItsArguments)
{
    ASSERT_NO_FATAL_FAILURE(start("full"));
    using std::bind_front;

    // Each entry pairs a ready-bound call with the text Java records for it. The names may differ,
    // as with cacheVideoAds and cacheAds, and some arguments stop in C++: loginCall takes 2, but
    // facebookLogin receives nothing.
    const std::pair<std::function<void()>, const char*> commands[] = {
        {requestReview, "requestReview()"},
        {openReviewPage, "openReviewPage()"},
        {bind_front(sendSupportMail, "a"), "sendSupportMail(a)"},
        {bind_front(openURL, "a"), "openURL(a)"},
        {bind_front(sharedInvite, "a"), "sharedInvite(a)"},
        {bind_front(sharedImageAndURL, "a", "b"), "sharedImageAndURL(a,b)"},
        {bind_front(facebookShareDialog, "a"), "facebookShareDialog(a)"},
        {bind_front(initAds, nullptr), "initAds()"},
        {bind_front(cacheVideoAds, "a"), "cacheAds(a)"},
        {bind_front(playVideoAds, "a"), "playAds(a)"},
        {hideBannerAds, "hideBanner()"},
        {bind_front(initGameCenter, nullptr), "initGameCenter()"},
        {gpsSignin, "signin()"},
        {bind_front(showLeaderboard, "a"), "showLeaderboard(a)"},
        {showAchievements, "showAchievements()"},
        {bind_front(submitLeaderboard, "a", -7), "submitLeaderboard(a,-7)"},
        {bind_front(submitAchieved, "a", 7), "submitAchieved(a,7)"},
        {bind_front(initLogin, nullptr), "initFacebook()"},
        {bind_front(loginCall, 2), "facebookLogin()"},
        {logoutCall, "facebookLogout()"},
        {bind_front(fetchUserInfo, 7), "fetchUserInfo(7)"},
        {bind_front(initInapp, nullptr), "initInapp()"},
        {bind_front(buyInapp, "a"), "buyInapp(a)"},
        {restoreInapp, "restoreInapp()"},
        {bind_front(errorLog, "a"), "errorLog(a)"},
        {bind_front(paymentLog, "a", "b", "c"), "paymentLog(a,b,c)"},
        {bind_front(playVibration, 7), "playVibration(7)"},
        {bind_front(FIRAppEvent, 7), "FIRAppEvent(7)"},
        {fbEventPlayCount, "fbEventPlayCount()"},
        {bind_front(fbEventStage, 7), "fbEventStage(7)"},
        {bind_front(fbEventLandmark, 7), "fbEventLandmark(7)"},
        {bind_front(fbEventBuyHint, 7), "fbEventBuyHint(7)"},
        {bind_front(fbEventBuyLife, 7), "fbEventBuyLife(7)"},
        {bind_front(setCrashlyics, "a", 7), "setCrashlyics(a,7)"},
    };
    for (const auto& [command, expected] : commands) {
        command();
        // Asked after each command, because Java keeps just the latest call and the next one would
        // cover up a wrong route.
        EXPECT_EQ(ask("lastCall"), expected);
    }

    // Here the answer must come back true as well. Two of the questions share one Java method,
    // checkInternetConnected.
    const std::pair<std::function<bool()>, const char*> questions[] = {
        {checkInternetConnected, "checkInternetConnected()"},
        {isInternetAvailable, "isInternetAvailable()"},
        {isWifiConnected, "checkInternetConnected()"},
        {bind_front(isAvailableAds, "a"), "isReadyAds(a)"},
        {showBannerAds, "showBanner()"},
        {isLoadedBanner, "isLoadedBanner()"},
        {gpsIsSignedIn, "isSignedIn()"},
        {getLoginTypeCall, "facebookCheckLogin()"},
    };
    for (const auto& [question, expected] : questions) {
        EXPECT_TRUE(question()) << expected;
        EXPECT_EQ(ask("lastCall"), expected);
    }

    // These calls run while the table is being built. Java answers with a description of the call,
    // so the returned text proves both the route and the result. The argument of getLocalPath is
    // not sent: it follows Java's answer after a slash.
    const std::pair<std::string, const char*> texts[] = {
        {getStore(), "getStore()"},
        {getUniqueIdentifier(), "getUniqueIdentifier()"},
        {getUserAgent(), "getUserAgent()"},
        {getCountry(), "getCountry()"},
        {getLocalLanguage(), "getLanguage()"},
        {getAppVersion(), "getAppVersion()"},
        {getAppPage(), "getAppPage()"},
        {getAppName(), "getAppName()"},
        {getPackageIdentifier(), "getPackageIdentifier()"},
        {getLocalPath("a"), "getLocalPath()/a"},
        {encryptstr("a", "b"), "encode(a,b)"},
        {decryptstr("a", "b"), "decode(a,b)"},
        {getUserPlayerID(), "getPlayerID()"},
        {getPlayerAccountField("a"), "getPlayerAccountField(a)"},
        {getfbAccessToken(), "facebookGetAccessToken()"},
    };
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(text, expected);
}

TEST_F(JavaHost, TheFourCallbacksReachTheirHandlersOnceTheseAreSet)
{
    ASSERT_NO_FATAL_FAILURE(start("full"));
    // No handler is set yet, so these callbacks must be dropped quietly; the list below shows that
    // they are not delivered later either.
    tell("answerAll");

    std::vector<std::string> heard;
    // The inner lambda is generic, so one listener fits all four callback signatures. The pattern
    // is known only at run time, hence fmt::runtime.
    const auto listener = [&heard](const char* pattern) {
        return [&heard, pattern](const auto&... values) {
            heard.push_back(fmt::format(fmt::runtime(pattern), values...));
        };
    };
    initAds(listener("ad {} {} {} {}"));
    initGameCenter(listener("sign-in {}"));
    initInapp(listener("purchase {} '{}'"));
    initLogin(listener("login {} {}"));
    tell("answerAll");
    // A null text must arrive as an empty one, and only a jboolean of exactly 1 counts as true: 2
    // and 1 become "false true".
    Java_com_brivanta_quorbit_AppActivity_onAdsCallback(env, nullptr, nullptr, 4, 2, 1);

    EXPECT_THAT(heard, ElementsAre("ad café 📷 4 true false", "sign-in true", "purchase 5 ''", "login false half \uFFFD",
                                   "ad  4 false true"));
}

TEST_F(JavaHost, TextsCrossUnharmedInBothDirections)
{
    ASSERT_NO_FATAL_FAILURE(start("full"));

    EXPECT_EQ(getPlayerAccountField(kCamera), "getPlayerAccountField(café 📷)");
    // Java compares the text itself, since two opposite conversion mistakes could cancel each
    // other out in the echo above.
    EXPECT_EQ(ask("gotTheCamera"), "true");

    using namespace std::string_literals;
    // The s suffix keeps the length, so the zero in the middle does not end the text. The byte FF
    // cannot occur in UTF-8 and is replaced by U+FFFD.
    EXPECT_EQ(encryptstr("a\0b"s, "not UTF-8 \xFF"), "encode(a\0b,not UTF-8 \uFFFD)"s);
}

TEST_F(JavaHost, AMissingMethodGivesFalseOrNothing)
{
    ASSERT_NO_FATAL_FAILURE(start("bare"));

    EXPECT_FALSE(checkInternetConnected());
    EXPECT_EQ(getStore(), "");
    EXPECT_EQ(getLocalPath("a"), "");
    buyInapp("a");

    // A failed method lookup leaves an exception pending in JNI, so the bridge has to clear it
    // each time.
    EXPECT_FALSE(env->ExceptionCheck());
}

// Java keeps a mood until it is told another. Each failing call is followed by a further one,
// which would go wrong if an exception were still pending.
TEST_F(JavaHost, AMethodThatThrowsOrReturnsNullDoesNotSpoilTheNextCall)
{
    ASSERT_NO_FATAL_FAILURE(start("full"));

    tell("startReturningNull");
    EXPECT_EQ(getStore(), "");

    tell("startThrowing");
    EXPECT_FALSE(checkInternetConnected());
    EXPECT_EQ(encryptstr("a", "b"), "");
    buyInapp("a");
    EXPECT_THAT(log(), HasSubstr("buyInapp threw"));

    tell("behave");
    EXPECT_EQ(getStore(), "getStore()");
}

TEST_F(JavaHost, NoLocalReferenceOutlivesACall)
{
    ASSERT_NO_FATAL_FAILURE(start("full"));

    // Both moods are needed, because a call that throws leaves by another path and must release
    // its texts there too.
    for (const char* mood : {"behave", "startThrowing"}) {
        tell(mood);
        for (int i = 0; i < 200; ++i) {
            encryptstr("key", "text");
            paymentLog("a", "b", "c");
        }
    }

    EXPECT_EQ(ask("textsStillHeld"), "0");
}

} // namespace
