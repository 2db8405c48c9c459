/*
 * Reads a stored variant value as whichever type the caller asks for. The readers test the
 * alternatives one by one and treat whatever is left as text, except toString, which tests text
 * first and ends with double. Text counts as a number only when parseWhole consumes all of it, and
 * numbers bound for int pass through clampToInt. What cannot be read that way gives the caller's
 * fallback.
 */
#include "StoreValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <limits>

namespace engine::storevalue {
namespace {
template <class T>
bool parseWhole(const std::string& s, T& out) {
    // from_chars skips no leading spaces and takes no plus sign, so " 5", "+5" and "5px" all fail
    // here.
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && !s.empty();
}

int clampToInt(double d, int fallback) {
    if (std::isnan(d)) return fallback;
    d = std::trunc(d);
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined. 3e9 becomes the largest int, and -2.7 has already been cut to -2.
    if (d >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(d);
}
} // namespace

int toInt(const Store::Value& v, int fallback) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* f = std::get_if<float>(&v)) return clampToInt(*f, fallback);
    if (auto* d = std::get_if<double>(&v)) return clampToInt(*d, fallback);
    const auto& s = std::get<std::string>(v);
    long long whole = 0;
    // Integers are tried first, then reals: "12.7" stops at the dot, parses as a double and gives
    // 12. Twenty nines overflow long long, parse as a double and clamp to the largest int.
    if (parseWhole(s, whole)) return clampToInt(double(whole), fallback);
    double real = 0;
    if (parseWhole(s, real)) return clampToInt(real, fallback);
    return fallback;
}

double toDouble(const Store::Value& v, double fallback) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* d = std::get_if<double>(&v)) return *d;
    double real = 0;
    return parseWhole(std::get<std::string>(v), real) ? real : fallback;
}

bool toBool(const Store::Value& v, bool fallback) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    if (auto* f = std::get_if<float>(&v)) return std::isnan(*f) ? fallback : *f != 0;
    if (auto* d = std::get_if<double>(&v)) return std::isnan(*d) ? fallback : *d != 0;
    const auto& s = std::get<std::string>(v);
    // Only the stored text is lowered, so `word` must be given in lower case. The unsigned char
    // cast is needed because tolower is undefined for negative char values.
    auto is = [&s](std::string_view word) {
        return s.size() == word.size() &&
               std::equal(s.begin(), s.end(), word.begin(), [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    long long whole = 0;
    // Only whole numbers count here, so the text "0.5" gives the fallback although a stored double
    // 0.5 is true.
    return parseWhole(s, whole) ? whole != 0 : fallback;
}

std::string toString(const Store::Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    char buffer[64];
    std::to_chars_result r{};
    // Each type goes to its own overload: a float 0.1 prints as "0.1", where widening it to double
    // first would print its rounding error too.
    if (auto* i = std::get_if<int>(&v)) r = std::to_chars(buffer, buffer + sizeof buffer, *i);
    else if (auto* f = std::get_if<float>(&v)) r = std::to_chars(buffer, buffer + sizeof buffer, *f);
    else r = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(v));
    // to_chars writes no terminating zero, so r.ptr marks where the text ends.
    return std::string(buffer, r.ptr);
}

} // namespace engine::storevalue
