/*
 * Records the URLs it is asked to open and works out a two-letter language code from the locale
 * variables of the environment.
 */
#include <engine/Application.h>

#include <cctype>
#include <cstdlib>

namespace engine {

Application::Application() : language_(desktopLanguage()) {}

void Application::openURL(const std::string& url) {
    opened_.push_back(url);
    if (openHook_) openHook_(url);
}

std::string languageFromLocale(const char* value) {
    if (!value) return "en";
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    std::string v = value;
    // "C" and "POSIX" name no language; a third letter means a three-letter code we cannot shorten.
    if (v.size() < 2 || !letter(v[0]) || !letter(v[1]) || (v.size() > 2 && letter(v[2])) || v == "POSIX")
        return "en";
    // Just the first two letters are kept, in lower case: "pt_BR.UTF-8" gives "pt".
    return {char(std::tolower(static_cast<unsigned char>(v[0]))), char(std::tolower(static_cast<unsigned char>(v[1])))};
}

std::string desktopLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // An empty variable counts as unset and the search goes on. The first non-empty one
        // decides, even if it names no language and so yields "en".
        if (v && *v) return languageFromLocale(v);
    }
    return "en";
}

} // namespace engine
