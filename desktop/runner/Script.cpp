/*
 * Turns the text of a flow script into a list of checked commands, or into the first error with
 * its line number. parseScript splits the text into lines, parseLine cuts each into a name and
 * arguments as the command table directs, and checkValues then applies limits that belong to
 * single commands. Arguments stay strings: the runner converts them again later and relies on
 * these checks having passed. readScriptText only supplies the text, so parsing itself touches no
 * files.
 */
#include "Script.h"

#include "ClockSetting.h"
#include "CommandTable.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <iostream>
#include <iterator>
#include <sstream>

namespace runner {
namespace {

constexpr const char* kBlank = " \t";

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(kBlank);
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(kBlank);
    return s.substr(b, e - b + 1);
}

// Looser than isNumber, and used only to word the message: 1e39 is number text but beyond a float,
// so it is reported as out of range, while "abc" is not a number.
bool isNumberText(const std::string& s) {
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return !s.empty() && *end == '\0';
}

// A number every command can take: finite and within a float's range, as the runner uses it.
bool isNumber(const std::string& s) {
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    return !s.empty() && *end == '\0' && std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

std::optional<long long> wholeNumber(const std::string& s) {
    // from_chars takes no leading plus, so it is stepped over here; "+-5" keeps its plus and is
    // therefore rejected.
    const char* begin = s.data() + (s.size() > 1 && s[0] == '+' && s[1] != '-' ? 1 : 0);  // "+5" as before
    long long v = 0;
    auto [end, ec] = std::from_chars(begin, s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Integers are ints, except a seed, which may be any 64-bit number.
bool isInteger(const std::string& s) { return wholeNumber(s).has_value(); }
// 3000000000 is a whole number but above the int limit of 2147483647, so it passes isInteger and
// fails here.
bool fitsInt(const std::string& s) {
    auto v = wholeNumber(s);
    return v && *v >= std::numeric_limits<int>::min() && *v <= std::numeric_limits<int>::max();
}

// An argument as a message quotes it: printable characters only, and not a page of them.
std::string shown(const std::string& s) {
    constexpr std::size_t kShown = 40;
    std::string out = "'";
    for (std::size_t i = 0; i < s.size() && i < kShown; ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            // Room for the backslash, the x, two hex digits and the terminating zero; a tab comes
            // out as \x09.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    if (s.size() > kShown) out += "...";
    return out + "'";
}

// Splits off the next blank-separated word of `rest`.
std::string nextWord(std::string& rest) {
    rest = trim(rest);
    auto end = rest.find_first_of(kBlank);
    // With no blank left, end is npos and the whole remainder is the word; an empty remainder
    // gives an empty word, which parseLine takes as a missing argument.
    std::string word = rest.substr(0, end);
    rest = end == std::string::npos ? std::string() : rest.substr(end);
    return word;
}

// Upper bounds that keep a run finite: a frame step of 1 ms at the least, an hour of game time
// in one wait or drag, a million frames in one go, the wall clock a century ahead at a time.
constexpr double kMinStep = 0.001, kMaxStep = 1, kMaxWait = 3600, kMaxFrames = 1000000, kMaxClockJump = 100 * 366 * 86400.0;

double numberAt(const Command& c, std::size_t i) { return std::strtod(c.args[i].c_str(), nullptr); }

// Checks that go beyond the argument kinds.
std::optional<std::string> checkValues(const Command& c, const CommandSpec& spec) {
    // parseLine calls this last, once the kinds are checked and the required arguments are
    // present, so args can be indexed by position.
    if (c.name != "seed") {
        for (std::size_t i = 0; i < c.args.size(); ++i)
            if (spec.kinds[i] == ArgKind::Integer && !fitsInt(c.args[i])) return c.name + ": " + shown(c.args[i]) + " is out of range";
    }
    if (c.name == "dt" && !(numberAt(c, 0) >= kMinStep && numberAt(c, 0) <= kMaxStep))
        return "dt: the frame step must be above 0, from 0.001 to 1 second";
    // The duration is the last argument: index 0 for wait, index 4 for drag after its two points.
    if ((c.name == "wait" || c.name == "drag") && !(numberAt(c, c.args.size() - 1) >= 0 && numberAt(c, c.args.size() - 1) <= kMaxWait))
        return c.name + ": the duration must be from 0 to 3600 seconds";
    if (c.name == "frames" && !(numberAt(c, 0) >= 0 && numberAt(c, 0) <= kMaxFrames)) return "frames: the count must be from 0 to 1000000";
    if (c.name == "clock") {
        // The absolute form has no limit here. The negated <= would also turn away a NaN, which
        // fails every comparison.
        auto setting = parseClockSetting(c.args[0]);
        if (!setting || (setting->relative && !(setting->seconds <= kMaxClockJump)))
            return "clock: expected YYYY-MM-DDTHH:MM:SS or +SECONDS (up to a century)";
    }
    if (c.name == "store-set") {
        const std::string& type = c.args[1];
        // The value may be left out: that stores an empty string for type string and is an error
        // for the other types.
        const std::string value = c.args.size() > 2 ? c.args[2] : std::string();
        // The runner passes this text to std::stoi, which throws on text that is no number or is
        // past the int range, so both cases have to stop here.
        if (type == "int" && !isInteger(value)) return "store-set: " + shown(value) + " is not an int";
        if (type == "int" && !fitsInt(value)) return "store-set: " + shown(value) + " is out of range for an int";
        if (type == "float" && !isNumber(value))
            return "store-set: " + shown(value) + (isNumberText(value) ? " is out of range for a float" : " is not a float");
        if (type == "bool" && value != "true" && value != "false" && value != "1" && value != "0")
            return "store-set: " + shown(value) + " is not a bool";
        if (type != "int" && type != "float" && type != "bool" && type != "string")
            return "store-set: type must be int, bool, float or string";
    }
    return std::nullopt;
}

std::optional<std::string> parseLine(const std::string& body, Command& out) {
    std::string rest = body;
    out.name = nextWord(rest);
    const CommandSpec* spec = findCommand(out.name);
    if (!spec) return "unknown command " + shown(out.name);
    for (int i = 0; i < spec->count; ++i) {
        ArgKind kind = spec->kinds[i];
        // From "  Hello world " a Rest argument takes "Hello world", inner blanks included, while
        // any other kind takes just "Hello".
        std::string arg = kind == ArgKind::Rest ? trim(rest) : nextWord(rest);
        if (kind == ArgKind::Rest) rest.clear();
        if (arg.empty()) {
            // Arguments past the required count may be absent; args then ends up shorter than
            // spec->count, and handlers must allow for that.
            if (i < spec->required) return out.name + ": missing argument " + std::to_string(i + 1);
            break;
        }
        if (kind == ArgKind::Number && !isNumber(arg))
            return out.name + ": " + shown(arg) + (isNumberText(arg) ? " is out of range" : " is not a number");
        if (kind == ArgKind::Integer && !isInteger(arg)) return out.name + ": " + shown(arg) + " is not an integer";
        out.args.push_back(arg);
    }
    if (!trim(rest).empty()) return out.name + ": unexpected " + shown(trim(rest));
    return checkValues(out, *spec);
}

} // namespace

ParseResult parseScript(const std::string& text) {
    ParseResult result;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and comments are skipped, so messages give the line number an
        // editor shows.
        ++number;
        // getline leaves the carriage return of a CRLF line, and trim does not strip it; it would
        // otherwise stick to the last argument.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string body = trim(raw);
        if (body.empty() || body[0] == '#') continue;
        Command command;
        command.line = number;
        command.text = body;
        if (auto problem = parseLine(body, command)) {
            // Commands parsed before the error stay in result.script, so a caller must look at
            // error first.
            result.error = ParseError{number, *problem};
            return result;
        }
        result.script.commands.push_back(std::move(command));
    }
    return result;
}

std::optional<std::string> readScriptText(const std::string& path, std::string* why) {
    // Reads standard input to its end before returning; an empty input is a valid script with no
    // commands, not a failure.
    if (path == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    // A file or a pipe; a folder or a device (which may never end) is no script.
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    auto refuse = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (ec) return refuse(ec.message());
    if (fs::is_directory(status)) return refuse("it is a folder");
    if (!fs::is_regular_file(status) && !fs::is_fifo(status)) return refuse("it is not a file");
    std::ifstream file(path, std::ios::binary);
    if (!file) return refuse("it cannot be opened");
    std::string text((std::istreambuf_iterator<char>(file)), {});
    if (file.bad()) return refuse("it cannot be read");
    return text;
}

} // namespace runner
