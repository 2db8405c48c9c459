#pragma once
// The application object: lifecycle callbacks the game implements, and the platform's few
// services around it (open-URL, the device language).
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Application {
public:
    // The language starts as the desktop locale's (see languageFromLocale).
    Application();
    virtual ~Application() = default;
    // Once, after the first surface is ready. Returns whether launching succeeded.
    virtual bool launchFinished() = 0;
    virtual void enteredBackground() = 0;
    virtual void willEnterForeground() = 0;

    // Asks the platform to open a URL (the host also takes requests this way). Every call is recorded.
    // Then hands the URL to the platform's hook, when one is installed.
    void openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return opened_; }
    using URLHook = std::function<void(const std::string& url)>;
    void setOpenURLHook(URLHook hook) { openHook_ = std::move(hook); }
    // Two-letter code of the device language, e.g. "en", "fr" ("en" unless set).
    const std::string& languageCode() const { return language_; }
    void setLanguageCode(std::string code) { language_ = std::move(code); }

private:
    std::vector<std::string> opened_;
    URLHook openHook_;
    std::string language_;
};

// The two-letter language of a POSIX locale value ("fr_FR.UTF-8" gives "fr"); "en" when the
// value is empty, "C"/"POSIX" or does not start with two letters.
std::string languageFromLocale(const char* value);
// The language of the process environment: LC_ALL, then LC_MESSAGES, then LANG (first one set).
std::string desktopLanguage();

} // namespace engine
