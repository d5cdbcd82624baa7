/*
 * Carries calls both ways between the game and Java. Outward, `call` finds an environment for the
 * current thread and invokes a static method whose signature is derived from the request. Inward,
 * the exported functions copy their arguments into a callback, and the registered bridge posts it
 * to the main thread. The registration is shared between threads and guarded by a mutex.
 */
#include "platform/java_bridge.h"

#include <mutex>
#include <utility>

#include "engine/log.h"

namespace velor {
namespace {

constexpr const char* kMainClass = "com/velorian/quel/strovan/velorian";
// Enough for one call, which makes at most five: the main class, the byte array, the String class,
// the charset name and the new string.
constexpr jint kLocalReferences = 8;

/// The bridge that the exported callbacks reach, from whichever thread Java calls them.
std::mutex receiverMutex;
// Null while no bridge exists; callbacks from Java are then dropped.
const Bridge* receiver = nullptr;

void setReceiver(const Bridge* bridge) {
    const std::scoped_lock lock(receiverMutex);
    receiver = bridge;
}

void notifyGame(std::function<void(HostListener&)> callback) {
    // Held throughout `notify`, so that a bridge being destroyed waits in setReceiver until the
    // callback has been posted.
    const std::scoped_lock lock(receiverMutex);
    if (receiver) receiver->notify(std::move(callback));
}

/// This thread's JNI environment; a thread without one is attached for as long as the object lives.
class ThreadEnvironment {
public:
    explicit ThreadEnvironment(JavaVM& vm) : vm_(vm) {
        // A thread that already has an environment keeps `attached_` false, so the destructor does
        // not detach a thread that something else attached.
        if (vm.GetEnv(&env_, JNI_VERSION_1_6) == JNI_OK) return;
        attached_ = vm.AttachCurrentThread(&env_, nullptr) == JNI_OK;
        // Lets `get` return null after a failed attachment, which `call` checks for.
        if (!attached_) env_ = nullptr;
    }
    ~ThreadEnvironment() {
        if (attached_) vm_.DetachCurrentThread();
    }
    ThreadEnvironment(const ThreadEnvironment&) = delete;
    ThreadEnvironment& operator=(const ThreadEnvironment&) = delete;

    JNIEnv* get() const { return static_cast<JNIEnv*>(env_); }

private:
    JavaVM& vm_;
    void* env_ = nullptr;
    bool attached_ = false;
};

// JNI's own string functions speak a modified UTF-8 that mangles emoji, so text crosses as bytes.
jobject toJava(JNIEnv& env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env.NewByteArray(length);
    // The failed allocation leaves an exception pending, and `invoke` checks for that before it
    // calls the method.
    if (!bytes) return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env.FindClass("java/lang/String");
    jmethodID constructor = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    return env.NewObject(type, constructor, bytes, env.NewStringUTF("UTF-8"));
}

// Copies the text out as UTF-8 bytes; a null string gives an empty one.
std::string fromJava(JNIEnv& env, jstring text) {
    if (!text) return {};
    jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF("UTF-8")));
    if (env.ExceptionCheck()) return {};
    std::string result(static_cast<size_t>(env.GetArrayLength(bytes)), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

// Numbers come first, then the text: four numbers give "(IIII)V", one text gives
// "(Ljava/lang/String;)V", and no arguments give "()V".
std::string signatureOf(const HostCall& request) {
    return "(" + std::string(request.numbers.size(), 'I') + (request.text ? "Ljava/lang/String;" : "") + ")V";
}

/// Any step that fails leaves a Java exception pending.
void invoke(JNIEnv& env, const HostCall& request) {
    jclass mainClass = env.FindClass(kMainClass);
    if (!mainClass) return;
    jmethodID method = env.GetStaticMethodID(mainClass, request.method.c_str(), signatureOf(request).c_str());
    if (!method) return;

    std::vector<jvalue> arguments;
    // The order must match signatureOf, because the array itself carries no types that Java could
    // check.
    for (const int number : request.numbers) arguments.push_back({.i = number});
    if (request.text) arguments.push_back({.l = toJava(env, *request.text)});
    // JNI forbids calling a method while an exception is pending, as it is when toJava has failed.
    if (!env.ExceptionCheck()) env.CallStaticVoidMethodA(mainClass, method, arguments.data());
}

}  // namespace

JavaBridge::JavaBridge(JavaVM& vm, PostToMain post) : Bridge(std::move(post)), vm_(vm) {
    setReceiver(this);
}

JavaBridge::~JavaBridge() {
    // Runs before the members of Bridge are destroyed, so no Java thread can reach a
    // half-destroyed bridge.
    setReceiver(nullptr);
}

void JavaBridge::call(const HostCall& request) {
    const ThreadEnvironment thread(vm_);
    JNIEnv* env = thread.get();
    if (!env) {
        logText("java: no environment to call %s", request.method);
        return;
    }
    // The main thread never returns to Java, so nothing else would release the call's references.
    if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
        invoke(*env, request);
        env->PopLocalFrame(nullptr);
    }
    // Also covers a failed PushLocalFrame. Left pending, the exception would spoil the next JNI
    // call on this thread.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        logText("java: %s is missing or failed", request.method);
    }
}

extern "C" {

// Java finds these functions by name, which spells out the class path in `kMainClass` and the
// method; a change to one needs the same change to the other.
JNIEXPORT void JNICALL Java_com_velorian_quel_strovan_velorian_setLangugeCppFunction(JNIEnv*, jclass, jint language) {
    notifyGame([language](HostListener& game) { game.setLanguge(language); });
}

JNIEXPORT void JNICALL Java_com_velorian_quel_strovan_velorian_setActCppFunction(JNIEnv*, jclass, jint act) {
    notifyGame([act](HostListener& game) { game.setAct(act); });
}

JNIEXPORT void JNICALL Java_com_velorian_quel_strovan_velorian_addFacebookCppFunction(JNIEnv*, jclass, jint value) {
    notifyGame([value](HostListener& game) { game.updateFacebook(value); });
}

JNIEXPORT void JNICALL Java_com_velorian_quel_strovan_velorian_addSaveCppFunction(JNIEnv*, jclass) {
    notifyGame([](HostListener& game) { game.updateSave(); });
}

JNIEXPORT void JNICALL Java_com_velorian_quel_strovan_velorian_addFacebookLoginCppFunction(JNIEnv* env, jclass,
                                                                                           jint value, jstring first,
                                                                                           jstring second) {
    // The strings are copied here, on Java's thread, because the environment and the references
    // are not valid in the later task.
    notifyGame([value, firstText = fromJava(*env, first), secondText = fromJava(*env, second)](HostListener& game) {
        game.updateFacebookLogin(value, firstText, secondText);
    });
}

}  // extern "C"

}  // namespace velor
