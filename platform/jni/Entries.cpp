// What libgamehall.so exports; docs/java.md has the Java declarations. The Java thread that calls `nativeInit` is
// the engine's main thread, and makes all the other calls of `AppActivity`.
#include "base/Log.h"
#include "desktop/Host.h"
#include "engine/Audio.h"
#include "jni/JavaText.h"
#include "jni/JniBridge.h"

#include <mutex>
#include <shared_mutex>

using namespace engine;

namespace {

constexpr const char* kPackage = "com/kavo5/lobby";
constexpr const char* kExternalStorage = "/mnt/sdcard";

/// Never destroyed: Java may end the process on any thread, in the middle of a frame.
std::optional<Host>& host = *std::make_unique<std::optional<Host>>().release();
/// Keeps the application from coming or going under a WeChat callback.
std::shared_mutex hostMutex;
bool launched = false;

std::vector<std::string> textsOf(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> texts;
    for (jsize index = 0; array && index < env->GetArrayLength(array); ++index) {
        const jobject text = env->GetObjectArrayElement(array, index);
        texts.push_back(fromJava(env, static_cast<jstring>(text)));
        env->DeleteLocalRef(text);
    }
    return texts;
}

void refuse(JNIEnv* env, const std::string& reason) {
    if (const jclass exception = env->FindClass("java/lang/IllegalStateException"))
        env->ThrowNew(exception, reason.c_str());
}

void endApplication() {
    launched = false;
    host.reset();
    JavaBridge::install(nullptr);
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_kavo5_lobby_AppActivity_nativeInit(JNIEnv* env, jclass, jobjectArray resourceFolders,
                                                                   jstring dataFolder) {
    base::log("main: {}", __func__);
    const std::lock_guard lock(hostMutex);
    if (host)
        return refuse(env, "The application exists already.");
    host.emplace(Director::Folders{textsOf(env, resourceFolders), fromJava(env, dataFolder), kExternalStorage},
                 openSoundDevice(), std::make_unique<JniBridge>(env, kPackage));
    if (const auto problem = host->findProblem()) {
        endApplication();
        refuse(env, *problem);
    }
}

JNIEXPORT jboolean JNICALL Java_com_kavo5_lobby_AppActivity_nativeLaunch(JNIEnv*, jclass) {
    if (host && !launched)
        launched = host->application().onLaunch();
    return launched;
}

JNIEXPORT jboolean JNICALL Java_com_kavo5_lobby_AppActivity_nativeFrame(JNIEnv*, jclass, jdouble seconds) {
    if (!launched)
        return false;
    host->application().runFrame(seconds, Application::WhileStopped::Return);
    return !director().hasEnded();
}

JNIEXPORT void JNICALL Java_com_kavo5_lobby_AppActivity_nativeSetInBackground(JNIEnv*, jclass, jboolean inBackground) {
    if (launched)
        host->application().setInBackground(inBackground);
}

JNIEXPORT void JNICALL Java_com_kavo5_lobby_AppActivity_nativeEnd(JNIEnv*, jclass) {
    const std::lock_guard lock(hostMutex);
    endApplication();
}

JNIEXPORT void JNICALL Java_com_kavo5_lobby_wxapi_WXEntryActivity_wxLogin(JNIEnv* env, jobject, jstring accessToken,
                                                                          jstring openID) {
    // WeChat may answer a process that was started anew while the player was away.
    const std::shared_lock lock(hostMutex);
    if (host)
        AppShell::onWeChatAuthorised(fromJava(env, accessToken), fromJava(env, openID));
}

} // extern "C"
