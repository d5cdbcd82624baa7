/*
 * Tests both ways in which the game talks to its host, the desktop one and the one that calls
 * Java. Calls go out directly, while answers are posted as tasks that runFrame() hands to the
 * listener, standing in for the main thread. The mock listener is strict, so an answer that comes
 * too early or after its host has gone fails the test. The Java tests share a single VM and read
 * back what arrived there as one string.
 */
#include <cstdlib>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop_host.h"
#include "platform/java_bridge.h"

// Lets `System.loadLibrary("velor")` find the native functions in this very program, by their exported names.
extern "C" JNIEXPORT jint JNI_OnLoad_velor(JavaVM*, void*) {
    // A library linked into the program itself must report at least version 1.8 from this
    // function, or the VM does not accept it.
    return JNI_VERSION_1_8;
}
// A Java VM never frees what it allocates.
extern "C" JNIEXPORT int __lsan_is_turned_off() {
    return 1;
}

namespace velor {
namespace {

struct MockListener : HostListener {
    MOCK_METHOD(void, setLanguge, (int), (override));
    MOCK_METHOD(void, setAct, (int), (override));
    MOCK_METHOD(void, updateSave, (), (override));
    MOCK_METHOD(void, updateFacebook, (int), (override));
    MOCK_METHOD(void, updateFacebookLogin, (int, const std::string&, const std::string&), (override));
    MOCK_METHOD(void, showExitDialog, (std::function<void()>), (override));
};

class HostTest : public testing::Test {
protected:
    Bridge::PostToMain poster() {
        // May be called from a Java thread, hence the lock. The task is only stored here and runs
        // when the test asks for a frame.
        return [this](std::function<void()> task) {
            const std::scoped_lock lock(mutex_);
            tasks_.push_back(std::move(task));
        };
    }

    void runFrame() {
        // Empties the queue before running it, so a task posted meanwhile waits for the next frame
        // and does not disturb the loop.
        for (const auto& task : std::exchange(tasks_, {})) task();
    }

    testing::StrictMock<MockListener> listener;

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

using Desktop = HostTest;

TEST_F(Desktop, AnswersTheLanguageInALaterFrameAndHasTheGameAskBeforeItQuits) {
    int quits = 0;
    DesktopHost host(poster(), 1, [&] { ++quits; });
    host.setListener(&listener);
    // Asked before any call is expected: an answer given on the spot would be an unexpected call
    // and fail. The video ad must likewise bring no call at all.
    host.getLanguge();
    host.showVideoAd();
    EXPECT_CALL(listener, setLanguge(1));
    runFrame();
    EXPECT_EQ(quits, 0);

    std::function<void()> quit;
    // Keeps the function that the dialog receives. The host quits only when the game calls it, not
    // when the exit is asked for.
    EXPECT_CALL(listener, showExitDialog).WillOnce(testing::SaveArg<0>(&quit));
    host.exitGame();
    runFrame();
    EXPECT_EQ(quits, 0);
    ASSERT_TRUE(quit);
    quit();
    EXPECT_EQ(quits, 1);
}

TEST_F(Desktop, DropsAnAnswerThatOutlivesTheHost) {
    {
        DesktopHost host(poster(), 0, [] {});
        host.setListener(&listener);
        host.getLanguge();
    }
    // The task is still queued although its host is destroyed; it must neither touch the host nor
    // reach the listener.
    runFrame();
}

TEST(Locale, TheFirstVariableThatIsSetDecides) {
    struct Case {
        const char* all;
        const char* lang;
        int code;
    };
    unsetenv("LC_MESSAGES");
    // An empty variable counts as unset, so LANG decides in the first row, while "C" in LC_ALL
    // wins over a Vietnamese LANG. "vic_US" shows that beginning with vi is not enough.
    for (const Case& row : {Case{"", "vi_VN.UTF-8", 1}, Case{"C", "vi_VN", 0}, Case{"vi", "en_US", 1},
                            Case{"", "vic_US", 0}, Case{"", "", 0}}) {
        setenv("LC_ALL", row.all, 1);
        setenv("LANG", row.lang, 1);
        EXPECT_EQ(localeLanguageCode(), row.code) << row.all << " " << row.lang;
    }
}

/// A process can start only one Java VM.
JavaVM& javaVm() {
    static JavaVM* const vm = [] {
        std::string classPath = "-Djava.class.path=" VELOR_TEST_JAR;
        // Makes the VM check the arguments and the state of each JNI call.
        std::string strict = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath.data(), nullptr}, {strict.data(), nullptr}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
        JavaVM* created = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&created, &env, &arguments) != JNI_OK) std::abort();
        return created;
    }();
    return *vm;
}

JNIEnv* environment() {
    // Stays null when the calling thread is not attached to the VM, which the thread test relies
    // on.
    void* env = nullptr;
    javaVm().GetEnv(&env, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(env);
}

std::string takeCalls() {
    JNIEnv& env = *environment();
    jclass app = env.FindClass("com/velorian/quel/strovan/velorian");
    jmethodID take = env.GetStaticMethodID(app, "takeCalls", "()Ljava/lang/String;");
    auto* calls = static_cast<jstring>(env.CallStaticObjectMethod(app, take));
    // A pending Java exception becomes plain text, so it shows up in the comparison.
    return env.ExceptionCheck() ? "exception" : env.GetStringUTFChars(calls, nullptr);
}

using Java = HostTest;

TEST_F(Java, EachCallArrivesWithItsArguments) {
    JavaBridge bridge(javaVm(), poster());
    bridge.openDialogShare(42, 1);
    bridge.openDialogInvite();
    bridge.openAuto(true);
    // The last character lies beyond U+FFFF, which Java stores as two units. It must arrive as one
    // code point: the expected text has length 3 and ends in 1f5e1.
    bridge.postMessageToFB("đi\U0001F5E1");
    bridge.addInterstitialAd();
    bridge.showInterstitialAd();
    bridge.addAds();
    bridge.addAds2();
    bridge.removeAds();
    bridge.exitGame();
    EXPECT_EQ(takeCalls(),
              "share 0 0 42 1;invite;auto 1;post 3 1f5e1;prepare;interstitial;banner;banner2;no banner;exit;");
}

TEST_F(Java, AMissingOrThrowingMethodLeavesNoExceptionBehind) {
    JavaBridge bridge(javaVm(), poster());
    bridge.showVideoAd();
    EXPECT_FALSE(environment()->ExceptionCheck());
    bridge.starGame();
    EXPECT_FALSE(environment()->ExceptionCheck());
    // An exception left pending would spoil this next call, so its arrival proves that the earlier
    // ones were cleared.
    bridge.exitGame();
    EXPECT_EQ(takeCalls(), "exit;");
}

TEST_F(Java, AnUnknownThreadIsAttachedOnlyForItsCall) {
    JavaBridge bridge(javaVm(), poster());
    std::thread([&] {
        bridge.openAuto(false);
        // Checked on the same thread right after the call, when it must be detached again.
        EXPECT_EQ(environment(), nullptr);
    }).join();
    EXPECT_EQ(takeCalls(), "auto 0;");
}

TEST_F(Java, CallbacksFromAJavaThreadWaitForTheMainThread) {
    JavaBridge bridge(javaVm(), poster());
    bridge.setListener(&listener);
    bridge.getLanguge();

    const testing::InSequence inOrder;
    EXPECT_CALL(listener, setLanguge(1));
    EXPECT_CALL(listener, setAct(99));
    EXPECT_CALL(listener, updateFacebook(7));
    EXPECT_CALL(listener, updateFacebookLogin(3, "Việt \U0001F5E1", ""));
    EXPECT_CALL(listener, updateSave());
    runFrame();
}

}  // namespace
}  // namespace velor
