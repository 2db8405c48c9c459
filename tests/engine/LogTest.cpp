// Log lines stay bounded however long the text handed in: a name of a megabyte from outside must
// not become a megabyte line.
#include <engine/Log.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> logged(const std::string& text) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    engine::log("%s", text.c_str());
    engine::setLogSink({});
    return lines;
}

TEST(LogTest, LongLinesAreCutAtAWholeCharacterWithTheirSizeNoted) {
    const std::size_t limit = engine::kMaxLogLine;
    const std::string e = "\xC3\xA9";   // é, two bytes
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {"short", "short"},
        {std::string(limit, 'a'), std::string(limit, 'a')},
        {std::string(limit + 1, 'a'), std::string(limit, 'a') + "... (" + std::to_string(limit + 1) + " bytes)"},
        // é would straddle the limit: the line ends before it.
        {std::string(limit - 1, 'a') + e + "b", std::string(limit - 1, 'a') + "... (" + std::to_string(limit + 2) + " bytes)"},
        {std::string(1 << 20, 'n'), std::string(limit, 'n') + "... (1048576 bytes)"},
    };
    for (const Case& c : cases) {
        auto lines = logged(c.text);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.expected) << "a line of " << c.text.size() << " bytes";
    }
}

// The level travels beside the line, never in it: a levelled sink sees Info for log() and Warning
// for warn(), and a plain sink, as scripts and tests use, sees both lines unchanged.
TEST(LogTest, EachLineCarriesItsLevelBesideItsText) {
    std::vector<std::pair<engine::LogLevel, std::string>> levelled;
    engine::setLevelledLogSink([&](engine::LogLevel level, const std::string& line) { levelled.emplace_back(level, line); });
    engine::log("value of var_get_key is=%d", 0);
    engine::warn("store: write of \"%s\" failed", "Coins");
    std::vector<std::string> plain;
    engine::setLogSink([&](const std::string& line) { plain.push_back(line); });
    engine::log("info");
    engine::warn("warning");
    engine::setLogSink({});
    const std::vector<std::pair<engine::LogLevel, std::string>> expected = {
        {engine::LogLevel::Info, "value of var_get_key is=0"},
        {engine::LogLevel::Warning, "store: write of \"Coins\" failed"},
    };
    EXPECT_EQ(levelled, expected);
    EXPECT_EQ(plain, (std::vector<std::string>{"info", "warning"}));
}

} // namespace
