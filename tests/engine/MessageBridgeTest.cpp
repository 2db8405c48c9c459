/*
 * Checks that a bridge hands a JSON text unchanged to the receiver registered under its name, and
 * that deliver() returns false, with one log line, for malformed JSON or an unknown name.
 */
#include <engine/Log.h>
#include <engine/MessageBridge.h>

#include <gtest/gtest.h>

using namespace engine;

TEST(MessageBridge, DeliversWellFormedMessagesToTheirReceiver) {
    MessageBridge bridge;
    std::vector<std::string> got;
    bridge.addReceiver("purchase", [&](const std::string& json) { got.push_back(json); });
    EXPECT_TRUE(bridge.deliver("purchase", R"({"item": 3})"));
    EXPECT_EQ(got, (std::vector<std::string>{R"({"item": 3})"}));
    bridge.removeReceiver("purchase");
    EXPECT_FALSE(bridge.deliver("purchase", "{}"));
}

TEST(MessageBridge, RejectsMalformedOrUnknownMessagesWithALogLine) {
    MessageBridge bridge;
    int calls = 0;
    bridge.addReceiver("known", [&](const std::string&) { ++calls; });
    std::vector<std::string> lines;
    setLogSink([&](const std::string& l) { lines.push_back(l); });
    struct Case { const char* name; std::string json; };
    for (const Case& c : {Case{"known", "{\"a\": "}, Case{"known", ""}, Case{"known", "{} trailing"},
                          Case{"known", std::string("{\"a\":\"\0\"}", 9)}, Case{"unknown", "{}"}}) {
        EXPECT_FALSE(bridge.deliver(c.name, c.json)) << c.json;
    }
    // The sink refers to the local lines, so it is taken out before they go.
    setLogSink({});
    EXPECT_EQ(calls, 0);
    // One line per case, in order: index 4 is the unknown name.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find("malformed"), std::string::npos) << lines[0];
    EXPECT_NE(lines[4].find("\"unknown\""), std::string::npos) << lines[4];
}
