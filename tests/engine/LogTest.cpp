// Log lines stay bounded however long the text handed in: a name of a megabyte from outside must
// not become a megabyte line.
#include <engine/Log.h>
#include <gtest/gtest.h>

#include <string>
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

} // namespace
