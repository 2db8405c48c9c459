/*
 * Checks that calls from native code reach the Java host class in order, and that a call which
 * cannot be made is skipped without harm. The Java side records each method it enters, and taking
 * the record returns the names joined by bars and empties it, so each check sees just the calls
 * since the last one. Missing classes, methods and objects are tried next to valid calls, to show
 * that a failure doesn't disturb what follows.
 */
#include "JniHostBridge.h"
#include "JvmSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

const std::string kHost = "com/plorvane/MyVum/MyVum";
// JNI signatures: this one takes nothing and returns a host object, the next takes a string and
// returns nothing. A method is found only if both its name and its signature match.
const std::string kGetter = "()Lcom/plorvane/MyVum/MyVum;";
const std::string kString = "(Ljava/lang/String;)V";

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

class JniHostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        vm_ = jvmtest::startVm();
        ASSERT_NE(vm_, nullptr);
        // 0x10004 is JNI_VERSION_1_4, the version the library asks the VM for.
        ASSERT_EQ(JNI_OnLoad(vm_, nullptr), 0x10004);
        takeCalls();
    }

    std::string takeCalls() { return jvmtest::takeCalls(kHost); }

    bool exceptionPending() { return jni::env()->ExceptionCheck(); }

    JavaVM* vm_ = nullptr;
    jni::JniHostBridge bridge_;
};

} // namespace

TEST_F(JniHostBridgeTest, OnLoadKeepsTheVm) {
    EXPECT_EQ(jni::vm(), vm_);
    EXPECT_NE(jni::env(), nullptr);
}

TEST_F(JniHostBridgeTest, StaticCallsArriveInOrderAndMissingOnesAreSkipped) {
    bridge_.callStatic(kHost, "showMore", kGetter, std::nullopt);
    bridge_.callStatic(kHost, "noSuchMethod", kGetter, std::nullopt);
    bridge_.callStatic(kHost, "call_multilang", kString, "11");
    bridge_.callStatic(kHost, "mainScreenTrue", "()V", std::nullopt);                 // wrong signature
    bridge_.callStatic("com/plorvane/MyVum/Nowhere", "showMore", kGetter, std::nullopt);   // missing class
    bridge_.callStatic(kHost, "call_multilang", kString, "0");
    bridge_.callStatic(kHost, "mainScreenFalse", kGetter, std::nullopt);
    bridge_.callStatic(kHost, "getInstance", kGetter, std::nullopt);
    // A failed class or method lookup raises a Java exception, which must be cleared before
    // further JNI calls are made; otherwise the valid calls after it would be at risk.
    EXPECT_FALSE(exceptionPending());
    EXPECT_EQ(takeCalls(), "showMore()|call_multilang(11)|call_multilang(0)|mainScreenFalse()|getInstance()");
}

TEST_F(JniHostBridgeTest, ArgumentAndSignatureMustAgree) {
    // Both methods exist, so the lookup alone would succeed. The call is dropped because the
    // argument given and the one in the signature disagree.
    bridge_.callStatic(kHost, "call_multilang", kString, std::nullopt);   // a string method with no string
    bridge_.callStatic(kHost, "showMore", kGetter, "extra");              // no-argument method with one
    EXPECT_FALSE(exceptionPending());
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(JniHostBridgeTest, GetAdThenAdshowOnTheReturnedObject) {
    bridge_.callOnInstance(kHost, "getAd", kGetter, "adshow", "()V");
    EXPECT_EQ(takeCalls(), "getAd()|adshow()");
    bridge_.callOnInstance(kHost, "getAd", kGetter, "adhide", "()V");
    EXPECT_EQ(takeCalls(), "getAd()") << "a missing instance method skips only the second call";
    bridge_.callOnInstance(kHost, "noGetAd", kGetter, "adshow", "()V");
    EXPECT_EQ(takeCalls(), "") << "a missing getter skips both";
    // The getter itself runs and is recorded, but returns null, so there is no object to call
    // adshow on.
    bridge_.callOnInstance(kHost, "getNothing", kGetter, "adshow", "()V");
    EXPECT_EQ(takeCalls(), "getNothing()") << "no object, no instance call";
    EXPECT_FALSE(exceptionPending());
}

TEST_F(JniHostBridgeTest, AThrowingHostMethodLeavesNoPendingException) {
    bridge_.callStatic(kHost, "fail", kGetter, std::nullopt);
    EXPECT_FALSE(exceptionPending());
    // A normal call after the throwing one shows that the bridge still works, not just that the
    // exception is gone.
    bridge_.callStatic(kHost, "hideMore", kGetter, std::nullopt);
    EXPECT_EQ(takeCalls(), "fail()|hideMore()");
}

TEST_F(JniHostBridgeTest, AThreadNotYetAttachedIsAttachedForTheCall) {
    std::thread other([this] {
        JNIEnv* unused = nullptr;
        // The state is read before the bridge is used, because the call attaches the thread and
        // would hide that it started out detached.
        bool wasAttached = vm_->GetEnv(reinterpret_cast<void**>(&unused), JNI_VERSION_1_4) == JNI_OK;
        jni::JniHostBridge bridge;
        bridge.callStatic(kHost, "showMore", kGetter, std::nullopt);
        EXPECT_FALSE(wasAttached);
    });
    // Joining first makes sure the call has been recorded before the record is taken.
    other.join();
    EXPECT_EQ(takeCalls(), "showMore()");
}
