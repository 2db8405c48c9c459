/*
 * Covers the two host bridges, which stand in for calls into Java code. The logging bridge writes
 * one line for each call, with identifiers masked, and the recording bridge stores the calls so
 * that a test can inspect them. The masking rule also has a test of its own, with plain arguments
 * that must pass through unchanged.
 */
#include <engine/HostBridge.h>
#include <engine/Log.h>
#include <engine/RecordingHostBridge.h>

#include <engine/MaskId.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {
const std::string kHost = "com/plorvane/MyVum/MyVum";
// A JNI signature: no arguments, returning an object of the host class.
const std::string kGetter = "()Lcom/plorvane/MyVum/MyVum;";
} // namespace

TEST(HostBridge, LoggingBridgeLogsEachCallAndMasksIds) {
    std::vector<std::string> lines;
    setLogSink([&](const std::string& l) { lines.push_back(l); });
    auto bridge = makeLoggingHostBridge();
    bridge->callStatic(kHost, "showMore", kGetter);
    bridge->callStatic(kHost, "call_multilang", "(Ljava/lang/String;)V", "11");
    bridge->callStatic(kHost, "report", "(Ljava/lang/String;)V", "ca-app-pub-3940256099942544/1033173712");
    bridge->callOnInstance(kHost, "getAd", kGetter, "adshow", "()V");
    // The sink refers to the local vector, so it is removed before the first ASSERT, which could
    // leave the test early.
    setLogSink({});

    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "host: com/plorvane/MyVum/MyVum.showMore ()Lcom/plorvane/MyVum/MyVum;");
    EXPECT_EQ(lines[1], "host: com/plorvane/MyVum/MyVum.call_multilang (Ljava/lang/String;)V \"11\"");
    EXPECT_EQ(lines[2].find("3940256099942544"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("getAd"), std::string::npos);
    EXPECT_NE(lines[3].find("adshow ()V"), std::string::npos);
}

TEST(HostBridge, MaskHidesOnlyWhatLooksLikeAnId) {
    struct Case { std::string in, out; };
    for (const Case& c : {Case{"11", "11"}, Case{"0", "0"}, Case{"MainScreen", "MainScreen"},
                          Case{"UA-12345678-1", "UA-1***"}, Case{"ca-app-pub-39402560/10331", "ca-a***"},
                          Case{"1234567", "1234567"}}) {
        // A masked value keeps its first four characters and gains "***", so "UA-12345678-1"
        // becomes "UA-1***". Seven digits alone stay readable.
        EXPECT_EQ(maskIfId(c.in), c.out) << c.in;
    }
}

TEST(HostBridge, RecordingBridgeKeepsCallsInOrder) {
    RecordingHostBridge bridge;
    bridge.callStatic(kHost, "mainScreenFalse", kGetter);
    bridge.callStatic(kHost, "call_multilang", "(Ljava/lang/String;)V", "0");
    bridge.callOnInstance(kHost, "getAd", kGetter, "adshow", "()V");
    // A call on an instance is listed as getter and method joined by a dot.
    EXPECT_EQ(bridge.methods(), (std::vector<std::string>{"mainScreenFalse", "call_multilang", "getAd.adshow"}));
    // The last two fields belong to instance calls and stay empty for a static one.
    EXPECT_EQ(bridge.calls()[1], (HostCall{kHost, "call_multilang", "(Ljava/lang/String;)V", "0", "", ""}));
    EXPECT_EQ(bridge.calls()[2].getterSignature, kGetter);
}
