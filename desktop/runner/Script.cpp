#include "Script.h"

#include "ClockSetting.h"
#include "CommandTable.h"

#include <cstdlib>
#include <fstream>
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

bool isNumber(const std::string& s) {
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return !s.empty() && *end == '\0';
}

bool isInteger(const std::string& s) {
    char* end = nullptr;
    std::strtol(s.c_str(), &end, 10);
    return !s.empty() && *end == '\0';
}

// Splits off the next blank-separated word of `rest`.
std::string nextWord(std::string& rest) {
    rest = trim(rest);
    auto end = rest.find_first_of(kBlank);
    std::string word = rest.substr(0, end);
    rest = end == std::string::npos ? std::string() : rest.substr(end);
    return word;
}

// Checks that go beyond the argument kinds.
std::optional<std::string> checkValues(const Command& c) {
    if (c.name == "dt" && std::strtod(c.args[0].c_str(), nullptr) <= 0) return "dt: the frame step must be above 0";
    if ((c.name == "wait" || c.name == "drag") && std::strtod(c.args.back().c_str(), nullptr) < 0)
        return c.name + ": the duration must not be negative";
    if (c.name == "frames" && std::strtol(c.args[0].c_str(), nullptr, 10) < 0) return "frames: the count must not be negative";
    if (c.name == "clock" && !parseClockSetting(c.args[0])) return "clock: expected YYYY-MM-DDTHH:MM:SS or +SECONDS";
    if (c.name == "store-set") {
        const std::string& type = c.args[1];
        const std::string value = c.args.size() > 2 ? c.args[2] : std::string();
        if (type == "int" && !isInteger(value)) return "store-set: '" + value + "' is not an int";
        if (type == "float" && !isNumber(value)) return "store-set: '" + value + "' is not a float";
        if (type == "bool" && value != "true" && value != "false" && value != "1" && value != "0")
            return "store-set: '" + value + "' is not a bool";
        if (type != "int" && type != "float" && type != "bool" && type != "string")
            return "store-set: type must be int, bool, float or string";
    }
    return std::nullopt;
}

std::optional<std::string> parseLine(const std::string& body, Command& out) {
    std::string rest = body;
    out.name = nextWord(rest);
    const CommandSpec* spec = findCommand(out.name);
    if (!spec) return "unknown command '" + out.name + "'";
    for (int i = 0; i < spec->count; ++i) {
        ArgKind kind = spec->kinds[i];
        std::string arg = kind == ArgKind::Rest ? trim(rest) : nextWord(rest);
        if (kind == ArgKind::Rest) rest.clear();
        if (arg.empty()) {
            if (i < spec->required) return out.name + ": missing argument " + std::to_string(i + 1);
            break;
        }
        if (kind == ArgKind::Number && !isNumber(arg)) return out.name + ": '" + arg + "' is not a number";
        if (kind == ArgKind::Integer && !isInteger(arg)) return out.name + ": '" + arg + "' is not an integer";
        out.args.push_back(arg);
    }
    if (!trim(rest).empty()) return out.name + ": unexpected '" + trim(rest) + "'";
    return checkValues(out);
}

} // namespace

ParseResult parseScript(const std::string& text) {
    ParseResult result;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string body = trim(raw);
        if (body.empty() || body[0] == '#') continue;
        Command command;
        command.line = number;
        command.text = body;
        if (auto problem = parseLine(body, command)) {
            result.error = ParseError{number, *problem};
            return result;
        }
        result.script.commands.push_back(std::move(command));
    }
    return result;
}

std::optional<std::string> readScriptText(const std::string& path) {
    if (path == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(file)), {});
    if (file.bad()) return std::nullopt;
    return text;
}

} // namespace runner
