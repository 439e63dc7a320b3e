#include "framework/platform/JavaPlatform.h"

#include "engine/core/Log.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr char kBridgeClass[] = "kv/utils/KVUtils";

// JNI's own "UTF" is not UTF-8 beyond the basic plane, so java.lang.String converts in both directions.
constexpr char kStringClass[] = "java/lang/String";
constexpr char kEncoding[] = "UTF-8";

/// Frees the local references made while it lives. The engine's thread may never return to Java to have them freed.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env), m_isOpen(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    ~LocalFrame() {
        if (m_isOpen) m_env->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* m_env;
    bool m_isOpen;
};

/// Whether Java has thrown. The exception is dropped, since no other call may be made while one is pending.
bool hasThrown(JNIEnv* env, const char* during) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    logWarning("The Java side failed in %s", during);
    return true;
}

jstring toJava(JNIEnv* env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    if (!bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));

    jclass stringClass = env->FindClass(kStringClass);
    jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env->NewObject(stringClass, constructor, bytes, env->NewStringUTF(kEncoding)));
}

std::string fromJava(JNIEnv* env, jobject text) {
    if (!text) return {};
    jmethodID getBytes = env->GetMethodID(env->FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF(kEncoding)));
    if (hasThrown(env, "getBytes")) return {};

    const jsize size = env->GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(size), '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

/// Looks a static method of the bridge class up and has `invoke(env, class, method, text)` call it.
template <class Invoke>
void callBridge(JavaVM* vm, const char* name, const char* signature, const std::string& data, Invoke invoke) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) {
        logWarning("%s was called on a thread that Java doesn't know", name);
        return;
    }

    const LocalFrame frame(env);
    jclass bridge = env->FindClass(kBridgeClass);
    jmethodID method = bridge ? env->GetStaticMethodID(bridge, name, signature) : nullptr;
    jstring text = method ? toJava(env, data) : nullptr;
    if (hasThrown(env, name)) return;
    invoke(env, bridge, method, text);
    hasThrown(env, name);
}

}  // namespace

void JavaPlatform::perform(PlatformAction action, const std::string& data) {
    callBridge(m_vm, "cpp_actionvoid", "(ILjava/lang/String;)V", data,
               [&](JNIEnv* env, jclass bridge, jmethodID method, jstring text) {
                   env->CallStaticVoidMethod(bridge, method, static_cast<jint>(action), text);
               });
}

void JavaPlatform::performWithCallback(PlatformAction action, int tag, const std::string& data) {
    callBridge(m_vm, "cpp_actionvoid_callback", "(IILjava/lang/String;)V", data,
               [&](JNIEnv* env, jclass bridge, jmethodID method, jstring text) {
                   env->CallStaticVoidMethod(bridge, method, static_cast<jint>(action), tag, text);
               });
}

std::string JavaPlatform::ask(PlatformAction action, const std::string& data) {
    std::string answer;
    callBridge(m_vm, "cpp_action_retstring", "(ILjava/lang/String;)Ljava/lang/String;", data,
               [&](JNIEnv* env, jclass bridge, jmethodID method, jstring text) {
                   jobject reply = env->CallStaticObjectMethod(bridge, method, static_cast<jint>(action), text);
                   if (!env->ExceptionCheck()) answer = fromJava(env, reply);
               });
    return answer;
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    static JavaPlatform s_platform(vm);
    KVUtils::setPlatform(&s_platform);
    return kJniVersion;
}

/// Java must call this on the engine's thread.
extern "C" JNIEXPORT void JNICALL Java_kv_utils_KVUtils_cppcallback(JNIEnv* env, jclass /*bridge*/, jint result,
                                                                    jstring text, jint type) {
    KVUtils::onPlatformAnswer(result, fromJava(env, text), type);
}

}  // namespace hollimo
