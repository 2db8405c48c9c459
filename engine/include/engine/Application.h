#pragma once
// The application object: lifecycle callbacks the game implements, and the platform's few
// services around it (open-URL, the device language).
#include <string>
#include <vector>

namespace engine {

class Application {
public:
    virtual ~Application() = default;
    // Once, after the first surface is ready. Returns whether launching succeeded.
    virtual bool launchFinished() = 0;
    virtual void enteredBackground() = 0;
    virtual void willEnterForeground() = 0;

    // Asks the platform to open a URL (the host also takes requests this way). Every call is recorded.
    void openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return opened_; }
    // Two-letter code of the device language, e.g. "en", "fr" ("en" unless set).
    const std::string& languageCode() const { return language_; }
    void setLanguageCode(std::string code) { language_ = std::move(code); }

private:
    std::vector<std::string> opened_;
    std::string language_ = "en";
};

} // namespace engine
