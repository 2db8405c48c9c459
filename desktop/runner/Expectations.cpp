/*
 * Checks script expectations against the store, the running scene, the recordings and the opened
 * URLs. Each check gathers what is there, compares it, and returns the verdict with both sides in
 * words, whether or not it holds. Nothing waits for a condition to come true: a check sees the
 * state at the moment of the call. A null scene counts as showing no texts or pictures.
 */
#include "Expectations.h"

#include "CanvasQuery.h"
#include "Json.h"

#include <engine/Layer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace runner {
namespace {

// Up to a dozen items, quoted, for a "found" line.
std::string listOf(const std::vector<std::string>& items, const std::string& none) {
    if (items.empty()) return none;
    std::string out;
    std::size_t shown = std::min<std::size_t>(items.size(), 12);
    for (std::size_t i = 0; i < shown; ++i) out += (i ? ", " : "") + jsonString(items[i]);
    // With 15 items the first 12 are listed, then ", ... (15 in all)".
    if (items.size() > shown) out += ", ... (" + std::to_string(items.size()) + " in all)";
    return out;
}

bool parseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole text must be used up: "3x" fails because end stops at the x. Empty text needs its
    // own test, since there end would point at the terminator.
    return !text.empty() && *end == '\0';
}

// The stored type decides how the wanted text is read. A stored int 1 matches "1.0", but a stored
// string "1" does not, and a stored true matches both "true" and "1".
bool matches(const engine::Store::Value& stored, const std::string& wanted) {
    return std::visit([&](const auto& v) -> bool {
        using T = std::decay_t<decltype(v)>;
        double number = 0;
        if constexpr (std::is_same_v<T, std::string>) return v == wanted;
        else if constexpr (std::is_same_v<T, bool>) return wanted == (v ? "true" : "false") || wanted == (v ? "1" : "0");
        else if constexpr (std::is_same_v<T, int>) return parseNumber(wanted, number) && number == v;
        else return parseNumber(wanted, number) && std::fabs(number - double(v)) <= 0.001;
    }, stored);
}

std::string describe(const engine::Store::Value& v) {
    return std::visit([](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        // The type suffix tells an int 1 from a float 1, which print the same digits.
        if constexpr (std::is_same_v<T, std::string>) return jsonString(x) + " (string)";
        else if constexpr (std::is_same_v<T, bool>) return std::string(x ? "true" : "false") + " (bool)";
        else if constexpr (std::is_same_v<T, int>) return std::to_string(x) + " (int)";
        else return jsonNumber(x) + " (float)";
    }, v);
}

} // namespace

Outcome expectStore(engine::Store& store, const std::string& key, const std::string& value) {
    Outcome o;
    o.expected = key + " = " + jsonString(value);
    // Held in a local so that the iterator from find stays valid below.
    auto all = store.all();
    auto it = all.find(key);
    if (it == all.end()) {
        double number = 1;
        // Any spelling of zero will do for a missing key, such as "0" or "0.0".
        o.ok = value.empty() || value == "false" || (parseNumber(value, number) && number == 0);
        o.found = "never written";
    } else {
        o.ok = matches(it->second, value);
        o.found = describe(it->second);
    }
    return o;
}

Outcome expectScene(const engine::Scene* scene, const std::string& className) {
    Outcome o{false, "scene " + className, "no running scene"};
    if (!scene) return o;
    // The found text is refined as the search gets further: no scene, no layer, then the class of
    // the layer.
    o.found = "no layer in the running scene";
    for (const engine::Node* child : scene->children())
        if (dynamic_cast<const engine::Layer*>(child)) {
            o.found = "scene " + engine::className(*child);
            o.ok = engine::className(*child) == className;
            // The first layer decides, so a later one of the wanted class does not count.
            break;
        }
    return o;
}

Outcome expectText(const engine::Scene* scene, const std::string& text, bool shown) {
    auto texts = scene ? visibleTexts(*scene) : std::vector<std::string>{};
    // The whole label text must be equal; a part of it is not enough.
    bool present = std::find(texts.begin(), texts.end(), text) != texts.end();
    // One comparison serves both senses: with shown false the check holds when the text is absent,
    // which includes having no scene.
    return {present == shown, (shown ? "a visible label showing " : "no visible label showing ") + jsonString(text),
            "visible texts: " + listOf(texts, "none")};
}

Outcome expectTexture(const engine::Scene* scene, const std::string& name, bool shown) {
    auto pictures = scene ? visiblePictures(*scene) : std::vector<std::string>{};
    // Names are compared whole, as the sprite reports them.
    bool present = std::find(pictures.begin(), pictures.end(), name) != pictures.end();
    return {present == shown, (shown ? "a visible node showing " : "no visible node showing ") + jsonString(name),
            "visible pictures: " + listOf(pictures, "none")};
}

Outcome expectLog(const Recordings& r, const std::string& text) {
    // Every recorded line is searched, though the message shows only the last ones.
    bool present = std::any_of(r.logLines.begin(), r.logLines.end(),
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
    // The min keeps the start from falling before begin() when fewer than 12 lines exist. With 30
    // lines the tail starts at index 18.
    std::vector<std::string> tail(r.logLines.end() - std::min<std::ptrdiff_t>(r.logLines.size(), 12), r.logLines.end());
    return {present, "a log line containing " + jsonString(text), "last log lines: " + listOf(tail, "none")};
}

Outcome expectSound(const Recordings& r, const std::string& file) {
    bool present = std::find(r.sounds.begin(), r.sounds.end(), file) != r.sounds.end();
    return {present, "sound " + jsonString(file) + " played", "played: " + listOf(r.sounds, "nothing")};
}

Outcome expectHostCount(const Recordings& r, const std::string& method, int count, bool exactly) {
    int calls = int(std::count_if(r.hostCalls.begin(), r.hostCalls.end(), [&](const HostCall& c) { return c.method == method; }));
    std::vector<std::string> methods;
    for (const auto& c : r.hostCalls) methods.push_back(c.method);
    // Without exactly, count is a lower bound: 3 calls satisfy a count of 1, but fail when exactly
    // 1 is wanted.
    return {exactly ? calls == count : calls >= count,
            method + (exactly ? " called " + std::to_string(count) + " times" : " called"),
            std::to_string(calls) + " calls; host calls: " + listOf(methods, "none")};
}

Outcome expectHostArg(const Recordings& r, const std::string& method, const std::string& argument) {
    bool present = false;
    std::vector<std::string> arguments;
    for (const auto& c : r.hostCalls)
        if (c.method == method) {
            arguments.push_back(c.argument.value_or("(no argument)"));
            // A call without an argument equals no string, so it never matches, not even the text
            // "(no argument)" that is listed for it.
            present = present || c.argument == argument;
        }
    return {present, method + " called with " + jsonString(argument), "arguments: " + listOf(arguments, "no call")};
}

Outcome expectUrl(const engine::Application* app, const std::string& prefix) {
    std::vector<std::string> urls = app ? app->openedURLs() : std::vector<std::string>{};
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. An empty prefix still needs at least one opened URL.
    bool present = std::any_of(urls.begin(), urls.end(), [&](const std::string& u) { return u.rfind(prefix, 0) == 0; });
    return {present, "an opened URL starting with " + jsonString(prefix), "opened: " + listOf(urls, "none")};
}

} // namespace runner
