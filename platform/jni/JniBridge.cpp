/*
 * Forwards the application's platform calls to Java through JNI. The bridge holds the Java VM and
 * global references to two classes; for each request it builds a short-lived `Call`, which
 * collects arguments, looks the method up and invokes it. `onClass` calls a static method, while
 * `onActivity` first asks Java for the current activity and calls a method on that object.
 * Failures do not reach the caller as exceptions: it gets an empty text, zero or false, and the
 * log names the method.
 */
#include "jni/JniBridge.h"

#include "base/Log.h"
#include "jni/JavaText.h"

#include <span>
#include <vector>

namespace {

/// Null on a thread that Java does not know.
JNIEnv* environmentOf(JavaVM* vm) {
    void* env = nullptr;
    return vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

jclass findClass(JNIEnv* env, const std::string& name) {
    const jclass local = env->FindClass(name.c_str());
    if (!local) {
        // A failed FindClass leaves an exception pending, which has to go before further JNI
        // calls. The null answered here makes later calls on this class fail in `findStatic`.
        env->ExceptionClear();
        base::logError("The Java class {} is missing", name);
        return nullptr;
    }
    // A local reference would die when the native method returns to Java, but the bridge keeps the
    // class for its whole life.
    const auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

/// One call of a Java method. It leaves neither a local reference nor an exception behind. Once a step has failed,
/// the later ones do nothing and answer null or zero.
class Call {
public:
    // The initialisers build on one another in the order in which the members are declared: the
    // frame needs the environment, and `m_failed` needs the frame. On a thread without an
    // environment the call thus starts out failed.
    Call(JavaVM* vm, const char* method, const char* signature)
        : m_env(environmentOf(vm)), m_method(method), m_signature(signature),
          m_hasFrame(m_env && m_env->PushLocalFrame(kMostReferences) == JNI_OK), m_failed(!m_hasFrame) {}

    ~Call() {
        // The exception's text stays out of the log: it may quote an order.
        if (m_failed)
            base::logError("The Java method {} is missing or has failed", m_method);
        if (m_env)
            m_env->ExceptionClear();
        // Releases the local references made during the call, so an object result must be copied
        // while the `Call` still lives, as `textOf` does.
        if (m_hasFrame)
            m_env->PopLocalFrame(nullptr);
    }

    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    Call& with(float number) {
        m_arguments.push_back({.f = number});
        return *this;
    }

    Call& with(std::span<const std::string> texts) {
        for (const std::string& text : texts)
            m_arguments.push_back({.l = need([&] { return toJava(m_env, text); })});
        return *this;
    }

    template <class Result>
    Result onClass(jclass owner, Result (JNIEnv::*invoke)(jclass, jmethodID, const jvalue*)) {
        const jmethodID method = findStatic(owner, m_method, m_signature);
        // Uses `step` and not `need`, since null, zero or false can be a proper answer of the
        // method itself.
        return step([&] { return (m_env->*invoke)(owner, method, m_arguments.data()); });
    }

    template <class Result>
    Result onActivity(jclass owner, Result (JNIEnv::*invoke)(jobject, jmethodID, const jvalue*)) {
        const jmethodID getter = findStatic(owner, "getJavaActivity", "()Ljava/lang/Object;");
        const jobject activity = need([&] { return m_env->CallStaticObjectMethod(owner, getter); });
        // The getter is declared to return a plain Object, so its class is checked before a method
        // id of `owner` is used on it. IsInstanceOf would accept null, but the previous step has
        // already refused that.
        need([&] { return m_env->IsInstanceOf(activity, owner); });
        const jmethodID method = need([&] { return m_env->GetMethodID(owner, m_method, m_signature); });
        return step([&] { return (m_env->*invoke)(activity, method, m_arguments.data()); });
    }

    std::string textOf(jobject result) const { return fromJava(m_env, static_cast<jstring>(result)); }

private:
    // A payment holds the most: four strings and the activity, five references.
    static constexpr jint kMostReferences = 8;

    /// Fails the call when `action` throws in Java.
    template <class Action, class Result = std::invoke_result_t<Action>>
    Result step(Action action) {
        if (m_failed)
            return Result();
        if constexpr (std::is_void_v<Result>) {
            // A void result cannot be stored in a variable, hence the separate branch.
            action();
            m_failed = m_env->ExceptionCheck();
        } else {
            const Result result = action();
            // Checked after each action, because most JNI functions must not be called while an
            // exception is pending.
            m_failed = m_env->ExceptionCheck();
            return m_failed ? Result() : result;
        }
    }

    /// The same, and also when it answers null or false.
    template <class Action, class Result = std::invoke_result_t<Action>>
    Result need(Action action) {
        const Result result = step(action);
        // Cannot clear an earlier failure: a skipped or failed step answers `Result()`, which is
        // null or false and sets the flag again.
        m_failed = !result;
        return result;
    }

    jmethodID findStatic(jclass owner, const char* name, const char* signature) {
        // Covers a class that `findClass` did not find, as JNI must not be given a null class
        // here.
        return need([&] { return owner ? m_env->GetStaticMethodID(owner, name, signature) : nullptr; });
    }

    JNIEnv* m_env;
    const char* m_method;
    const char* m_signature;
    bool m_hasFrame;
    bool m_failed;
    std::vector<jvalue> m_arguments;
};

} // namespace

JniBridge::JniBridge(JNIEnv* env, const std::string& package)
    : m_common(findClass(env, package + "/GameCommon")), m_activity(findClass(env, package + "/AppActivity")) {
    // An environment belongs to one thread, so the VM is kept and each `Call` asks it for the
    // environment of the thread it runs on.
    env->GetJavaVM(&m_vm);
}

JniBridge::~JniBridge() {
    // There is no environment when the bridge goes with the process, and then nothing is left to release.
    if (JNIEnv* env = environmentOf(m_vm))
        for (const jclass held : {m_common, m_activity})
            env->DeleteGlobalRef(held);
}

std::string JniBridge::askText(const char* method) {
    Call call(m_vm, method, "()Ljava/lang/String;");
    // The named `call` keeps its frame open until the text is copied. After a failure the result
    // is null, and `fromJava` answers the empty text without touching the environment, which may
    // be null.
    return call.textOf(call.onClass(m_common, &JNIEnv::CallStaticObjectMethodA));
}

float JniBridge::getScreenBrightness() {
    return Call(m_vm, "getScreenBrightness", "()F").onClass(m_common, &JNIEnv::CallStaticFloatMethodA);
}

void JniBridge::setScreenBrightness(float brightness) {
    Call(m_vm, "setScreenBrightness", "(F)V").with(brightness).onClass(m_common, &JNIEnv::CallStaticVoidMethodA);
}

void JniBridge::setClipboard(const std::string& text) {
    Call call(m_vm, "setClipboard", "(Ljava/lang/String;)V");
    // Wraps the single text as a span of one, without copying it.
    call.with({&text, 1}).onActivity(m_activity, &JNIEnv::CallVoidMethodA);
}

void JniBridge::pay(const char* method, const Order& order) {
    Call call(m_vm, method, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    // The signature promises Java four strings, so `order` has to supply exactly that many.
    call.with(order).onActivity(m_activity, &JNIEnv::CallVoidMethodA);
}

bool JniBridge::WXlogin() {
    return Call(m_vm, "WXlogin", "()Z").onActivity(m_activity, &JNIEnv::CallBooleanMethodA);
}
