/*
 * Checks that an application records the addresses it is asked to open and takes its starting
 * language from the environment.
 */
#include <engine/Application.h>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {
struct App : Application {
    bool launchFinished() override { return true; }
    void enteredBackground() override {}
    void willEnterForeground() override {}
};
} // namespace

TEST(Application, OpenURLRecordsEveryCallThenCallsTheHook) {
    App app;
    std::vector<std::string> hooked;
    app.openURL("https://example.org");
    // Set after the first call, so the hook hears only the second one while the record has both.
    app.setOpenURLHook([&](const std::string& url) { hooked.push_back(url); });
    app.openURL("admobunit-1");
    EXPECT_EQ(app.openedURLs(), (std::vector<std::string>{"https://example.org", "admobunit-1"}));
    EXPECT_EQ(hooked, (std::vector<std::string>{"admobunit-1"}));
}

TEST(Application, LanguageFromLocaleValues) {
    struct Case { const char* value; const char* code; };
    // Only a first part of two letters counts, in either case; other shapes, such as fil_PH or 1x,
    // and missing values give en.
    for (Case c : {Case{"fr_FR.UTF-8", "fr"}, Case{"de", "de"}, Case{"ZH_cn", "zh"}, Case{"pt-BR", "pt"},
                   Case{"C", "en"}, Case{"C.UTF-8", "en"}, Case{"POSIX", "en"}, Case{"", "en"},
                   Case{nullptr, "en"}, Case{"fil_PH", "en"}, Case{"1x", "en"}}) {
        EXPECT_EQ(languageFromLocale(c.value), c.code) << (c.value ? c.value : "(null)");
    }
}

TEST(Application, LanguageStartsFromTheEnvironmentAndIsSettable) {
    const char* saved = std::getenv("LC_ALL");
    // Copied now, because the setenv below may invalidate the pointer getenv returned.
    std::string keep = saved ? saved : "";
    ::setenv("LC_ALL", "es_ES.UTF-8", 1);
    App app;
    EXPECT_EQ(app.languageCode(), "es");
    app.setLanguageCode("ja");
    EXPECT_EQ(app.languageCode(), "ja");
    if (saved) ::setenv("LC_ALL", keep.c_str(), 1);
    else ::unsetenv("LC_ALL");
}
