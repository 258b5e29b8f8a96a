// The JNI side of the seam: a Java VM that loads this library becomes the game's host.
#include "engine/core/Log.h"
#include "host/Host.h"
#include "util/Engine.h"

#include <jni.h>
#include <utf8cpp/utf8.h>

#include <vector>

namespace velmora {
namespace {

// JNI_OnLoad reports this version to the VM and call() asks GetEnv for the same one, so the two
// cannot drift apart.
constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr char16_t kReplacementCharacter = 0xFFFD;

// Texts cross as UTF-16, because JNI's own UTF functions speak a dialect that mangles emoji.
jstring toJava(JNIEnv* env, const std::string& text)
{
    // The repair comes first because utf8to16 throws on malformed UTF-8.
    const std::u16string wide = utf8::utf8to16(utf8::replace_invalid(text));
    // The length is passed along and counts UTF-16 units, so an emoji counts as two. When memory
    // runs out the result is null and an exception is pending, which call() checks for after each
    // argument.
    return env->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
}

// A Java string may hold half of a surrogate pair, which UTF-8 cannot.
void replaceLoneSurrogates(std::u16string& text)
{
    // The top six bits tell the halves apart: U+1F600 is D83D DE00, and masked with FC00 these
    // give D800 (high) and DC00 (low).
    const auto isHigh = [](char16_t unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isLow = [](char16_t unit) { return (unit & 0xFC00) == 0xDC00; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // For the last unit, text[i + 1] is the string's terminating zero, which is no low half,
        // so a high half at the very end is replaced too. A proper pair is skipped whole, or its
        // low half would be taken for a lone one.
        if (isHigh(text[i]) && isLow(text[i + 1]))
            ++i;
        else if (isHigh(text[i]) || isLow(text[i]))
            text[i] = kReplacementCharacter;
    }
}

std::string fromJava(JNIEnv* env, jstring text)
{
    if (!text)
        return "";

    const jsize length = env->GetStringLength(text);
    // GetStringRegion copies into this buffer, so there are no pinned characters to release
    // afterwards.
    std::u16string wide(length, u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(wide.data()));
    // This has to happen before utf16to8, which throws on a lone surrogate.
    replaceLoneSurrogates(wide);
    return utf8::utf16to8(wide);
}

bool fromJava(jboolean flag)
{
    return flag == JNI_TRUE;
}

// No other JNI call is allowed while an exception is pending.
bool clearException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;

    env->ExceptionClear();
    return true;
}

// Frees the local references made during its life. The game's loop may never return to Java, which would do it.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_Env(env), m_IsOpen(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame()
    {
        // After a failed push there is no frame of ours, and popping would free the references of
        // whoever called us.
        if (m_IsOpen)
            m_Env->PopLocalFrame(nullptr);
    }

    bool isOpen() const { return m_IsOpen; }

private:
    static constexpr jint kCapacity = 8;

    JNIEnv* m_Env;
    bool m_IsOpen;
};

// Calls static Java methods by name. Each failure on the way, be it an unattached thread, an
// unknown class or method, or a Java exception, ends in a default HostValue with no exception left
// pending, so callers need not know about JNI.
class JavaHost : public Host {
public:
    HostValue call(const std::string& className, const std::string& method, const std::string& signature,
                   std::span<const HostValue> arguments) override
    {
        JNIEnv* env = nullptr;
        // An environment belongs to one thread, so it is asked for at each call. On a thread that
        // the VM doesn't know this fails, and nothing is called.
        if (m_Vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK)
            return {};

        const LocalFrame frame(env);
        const jclass type = frame.isOpen() ? env->FindClass(className.c_str()) : nullptr;
        const jmethodID id = type ? env->GetStaticMethodID(type, method.c_str(), signature.c_str()) : nullptr;
        // The exception is cleared before the id is tested, because a failed push or lookup leaves
        // one pending that would forbid the next JNI call.
        if (clearException(env) || !id)
            return {};

        std::vector<jvalue> values;
        for (const HostValue& argument : arguments) {
            values.push_back(toValue(env, argument));
            if (clearException(env))
                return {};
        }

        // The signature's last character gives the return type: "(I)V" is void, "()Z" is boolean,
        // and the ";" of "()Ljava/lang/String;" falls to the object branch. That branch casts to a
        // string, so void, boolean and String are the return types to use here.
        const char resultType = signature.back();
        jvalue result{};
        if (resultType == 'V')
            env->CallStaticVoidMethodA(type, id, values.data());
        else if (resultType == 'Z')
            result.z = env->CallStaticBooleanMethodA(type, id, values.data());
        else
            result.l = env->CallStaticObjectMethodA(type, id, values.data());

        // Checked before the result is read, since it means nothing after an exception and
        // fromJava makes JNI calls itself.
        if (clearException(env)) {
            logWarning("the host's {} threw an exception", method);
            return {};
        }
        if (resultType == 'V')
            return {};
        if (resultType == 'Z')
            return result.z != JNI_FALSE;
        // The text is copied into a std::string before the frame's destructor frees the Java
        // string.
        return fromJava(env, static_cast<jstring>(result.l));
    }

    // Unlike an environment, the VM pointer may be shared between threads and kept.
    JavaVM* m_Vm = nullptr;

private:
    static jvalue toValue(JNIEnv* env, const HostValue& argument)
    {
        jvalue value{};
        if (const auto* text = std::get_if<std::string>(&argument))
            value.l = toJava(env, *text);
        else if (const auto* number = std::get_if<int>(&argument))
            value.i = *number;
        else if (const auto* flag = std::get_if<bool>(&argument))
            value.z = *flag;
        return value;
    }
};

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    JavaHost* host = immortal<JavaHost>();
    // Set before the host is announced, because call() uses the pointer without testing it.
    host->m_Vm = vm;
    setHost(host);
    return kJniVersion;
}

// The VM finds these functions by name, which spells out the Java package, class and method.
// Renaming any of those on the Java side breaks the link unless the name here follows.
JNIEXPORT void JNICALL Java_com_brivanta_quorbit_AppActivity_onAdsCallback(JNIEnv* env, jclass, jstring placement,
                                                                           jint event, jboolean rewarded,
                                                                           jboolean spare)
{
    native::onAdsCallback(fromJava(env, placement), event, fromJava(rewarded), fromJava(spare));
}

JNIEXPORT void JNICALL Java_com_brivanta_quorbit_AppActivity_onSignCallback(JNIEnv*, jclass, jboolean signedIn)
{
    native::onSignCallback(fromJava(signedIn));
}

JNIEXPORT void JNICALL Java_com_brivanta_quorbit_AppActivity_onPurchaseCallback(JNIEnv* env, jclass, jint event,
                                                                                jstring text)
{
    native::onPurchaseCallback(event, fromJava(env, text));
}

JNIEXPORT void JNICALL Java_com_brivanta_quorbit_AppActivity_onFacebookCallback(JNIEnv* env, jclass, jboolean ok,
                                                                                jstring text)
{
    native::onFacebookCallback(fromJava(ok), fromJava(env, text));
}

} // extern "C"

} // namespace velmora
