// What the host hands the device entry is not to be trusted blindly: touch arrays that are missing
// or of unequal lengths are no touches (said in one line, never a crash), and a huge message name
// makes one short log line.
#include "JvmSupport.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

extern "C" {
// These are declared by hand and called as plain functions. With C linkage the symbol carries no
// parameter types, so the linker catches a wrong name but not a wrong signature: keep both in step
// with the definitions.
jint JNI_OnLoad(JavaVM* vm, void* reserved);
void Java_com_plorvane_engine_EngineRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint, jfloat, jfloat);
void Java_com_plorvane_engine_EngineRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint, jfloat, jfloat);
void Java_com_plorvane_engine_EngineRenderer_nativeTouchesMove(JNIEnv*, jclass, jintArray, jfloatArray, jfloatArray);
void Java_com_plorvane_engine_EngineRenderer_nativeTouchesCancel(JNIEnv*, jclass, jintArray, jfloatArray, jfloatArray);
jboolean Java_com_plorvane_engine_EngineRenderer_nativeMessage(JNIEnv*, jclass, jstring, jstring);
}

namespace {

// Each dispatch becomes a short text with its touch count, such as "moved 1". Begins and ends are
// not recorded, so the finger put down by a test leaves no entry here.
struct TouchRecorder : engine::StandardTouchDelegate {
    std::vector<std::string> seen;
    void onTouchesMoved(const engine::TouchSet& t) override { seen.push_back("moved " + std::to_string(t.size())); }
    void onTouchesCancelled(const engine::TouchSet& t) override { seen.push_back("cancelled " + std::to_string(t.size())); }
};

class NativeEntryInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(jvmtest::startVm(), nullptr);
        JNI_OnLoad(jvmtest::startVm(), nullptr);
        env_ = jni::env();
        engine::Director::reset();
        // The recorder is added after the reset, so that it is registered with the director the
        // test goes on to use.
        engine::Director::get().touchDispatcher().addStandard(&recorder_, 0);
        engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    // The log sink captures this fixture and the dispatcher was given a pointer to its recorder.
    // Both must be withdrawn here, since gtest destroys the fixture after each test.
    void TearDown() override {
        engine::setLogSink({});
        engine::Director::get().touchDispatcher().remove(&recorder_);
    }

    // An array of n copies of value, or null for n < 0, made and filled by the JNI calls of its type.
    template <class Array, class Value>
    Array filled(int n, Value value, Array (JNIEnv::*make)(jsize),
                 void (JNIEnv::*fill)(Array, jsize, jsize, const Value*)) {
        // A length of 0 still makes a real, empty array, so null and empty stay separate cases.
        if (n < 0) return nullptr;
        Array a = (env_->*make)(n);
        std::vector<Value> values(std::size_t(n), value);
        (env_->*fill)(a, 0, n, values.data());
        return a;
    }
    // The id 7 matches the finger that the touch test puts down, so a well-formed move refers to a
    // touch that exists.
    jintArray ids(int n) { return filled(n, jint(7), &JNIEnv::NewIntArray, &JNIEnv::SetIntArrayRegion); }
    jfloatArray points(int n) { return filled(n, jfloat(20), &JNIEnv::NewFloatArray, &JNIEnv::SetFloatArrayRegion); }

    JNIEnv* env_ = nullptr;
    TouchRecorder recorder_;
    std::vector<std::string> log_;
};

TEST_F(NativeEntryInputTest, MissingOrUnequalTouchArraysAreNoTouches) {
    // With finger 7 down, a malformed move or cancel that got through would have a touch to act on
    // and would show in the recorder.
    Java_com_plorvane_engine_EngineRenderer_nativeTouchesBegin(env_, nullptr, 7, 10, 10);
    struct Lengths {
        // The rows cover all three null, each one null alone, a coordinate array too short or too
        // long, and more ids than coordinates.
        int ids, xs, ys;   // -1: null
    } bad[] = {{-1, -1, -1}, {-1, 1, 1}, {1, -1, 1}, {1, 1, -1}, {1, 0, 1}, {1, 1, 2}, {2, 1, 1}};
    using Entry = void (*)(JNIEnv*, jclass, jintArray, jfloatArray, jfloatArray);
    for (Entry entry : {&Java_com_plorvane_engine_EngineRenderer_nativeTouchesMove,
                        &Java_com_plorvane_engine_EngineRenderer_nativeTouchesCancel}) {
        for (const Lengths& l : bad) {
            // Clearing before each call makes the count below mean one line per call.
            log_.clear();
            entry(env_, nullptr, ids(l.ids), points(l.xs), points(l.ys));
            EXPECT_FALSE(env_->ExceptionCheck());
            EXPECT_EQ(log_.size(), 1u) << l.ids << " ids, " << l.xs << " xs, " << l.ys << " ys";
        }
    }
    // The streamed front() is evaluated only when the expectation fails, and then the list is not
    // empty.
    EXPECT_TRUE(recorder_.seen.empty()) << recorder_.seen.front();
    // The finger is still down and still moves with arrays that agree.
    Java_com_plorvane_engine_EngineRenderer_nativeTouchesMove(env_, nullptr, ids(1), points(1), points(1));
    // A single entry also shows that none of the seven bad cancels took the finger away.
    EXPECT_EQ(recorder_.seen, std::vector<std::string>{"moved 1"});
    Java_com_plorvane_engine_EngineRenderer_nativeTouchesEnd(env_, nullptr, 7, 20, 20);
}

TEST_F(NativeEntryInputTest, AMegabyteMessageNameMakesOneShortLogLine) {
    // That is 1,048,576 bytes; the letter is ASCII, so the length in bytes equals the length in
    // characters.
    std::string name(1 << 20, 'n');
    jstring n = env_->NewStringUTF(name.c_str());
    jstring json = env_->NewStringUTF("{}");
    EXPECT_FALSE(Java_com_plorvane_engine_EngineRenderer_nativeMessage(env_, nullptr, n, json));
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_LE(log_[0].size(), engine::kMaxLogLine + 40);
    // Calling rfind with position 0 tests for a prefix: it can match only at the start and does
    // not scan the huge name.
    EXPECT_EQ(log_[0].rfind("message \"nnn", 0), 0u) << log_[0].substr(0, 60);
    EXPECT_TRUE(log_[0].ends_with(" bytes)")) << log_[0].substr(log_[0].size() - 60);
    env_->DeleteLocalRef(n);
    env_->DeleteLocalRef(json);
}

} // namespace
