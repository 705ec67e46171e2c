#include "Jvm.h"

#include <cstdarg>
#include <mutex>
#include <utility>

// The JVM takes segmentation faults in its ordinary work, and keeps much of its memory where the leak checker does
// not look. With the sanitizer's runtime linked into this program, the client's library needs no preload.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:use_sigaltstack=0:detect_leaks=0";
}

namespace {

std::mutex complaintsMutex;
std::string complaints;

jint JNICALL collectComplaint(FILE*, const char* format, va_list arguments) {
    char text[1024];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    std::fputs(text, stderr); // a fatal one ends the process
    const std::lock_guard lock(complaintsMutex);
    complaints += text;
    return length;
}

JNIEnv* startJvm() {
    std::string settings[] = {"vfprintf",
                              "-Xcheck:jni",
                              "-Xss8m",
                              "-Xmx64m",
                              "-XX:+UseSerialGC",
                              "-XX:-UsePerfData",
                              "-Djava.class.path=" HALL_TEST_JAR,
                              "-Djava.library.path=" HALL_LIBRARY_DIR};
    std::vector<JavaVMOption> options;
    for (std::string& setting : settings)
        options.push_back({setting.data(), nullptr});
    options.front().extraInfo = reinterpret_cast<void*>(collectComplaint);

    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK)
        throw std::runtime_error("the JVM did not start");
    return static_cast<JNIEnv*>(env);
}

/// A process can start only one JVM.
JNIEnv* sharedJvm() {
    static JNIEnv* const env = startJvm();
    return env;
}

} // namespace

JvmTest::JvmTest() : env(sharedJvm()) {
    script("reset");
}

JvmTest::~JvmTest() {
    const std::lock_guard lock(complaintsMutex);
    EXPECT_EQ(std::exchange(complaints, {}), "");
}

std::string JvmTest::script(const char* step, const std::vector<std::string>& arguments) {
    EXPECT_FALSE(env->ExceptionCheck()) << "an exception was left pending";
    env->PushLocalFrame(16);
    const jobjectArray texts =
        env->NewObjectArray(static_cast<jsize>(arguments.size()), env->FindClass("java/lang/String"), nullptr);
    for (jsize index = 0; const std::string& argument : arguments)
        env->SetObjectArrayElement(texts, index++, env->NewStringUTF(argument.c_str()));

    const jclass owner = env->FindClass("testing/Script");
    const jmethodID run =
        env->GetStaticMethodID(owner, "run", "(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;");
    const auto result = static_cast<jstring>(env->CallStaticObjectMethod(owner, run, env->NewStringUTF(step), texts));
    if (env->ExceptionCheck())
        throw std::logic_error(std::string("the script cannot run ") + step);

    std::string answer(env->GetStringUTFLength(result), '\0');
    env->GetStringUTFRegion(result, 0, env->GetStringLength(result), answer.data());
    env->PopLocalFrame(nullptr);
    return answer;
}
