#pragma once
// A flow script: one command per line, parsed up front so a script that cannot be read fails
// before the game starts. The last argument of a command is the rest of its line.
#include <optional>
#include <string>
#include <vector>

namespace runner {

struct Command {
    std::string name;
    std::vector<std::string> args;
    int line = 0;
    // The command as written, for failure messages.
    std::string text;
};

struct Script {
    std::vector<Command> commands;
};

struct ParseError {
    int line = 0;
    std::string message;
};

// Parses a whole script. Unknown commands, missing or malformed arguments are errors.
// Lines whose first non-blank character is '#' are comments; so are blank lines.
struct ParseResult {
    Script script;
    std::optional<ParseError> error;
};
ParseResult parseScript(const std::string& text);

// Reads a script from a file (or a pipe), or from standard input for "-". Empty when it cannot be
// read (a folder, a device, a missing file), with the reason in why.
std::optional<std::string> readScriptText(const std::string& path, std::string* why = nullptr);

} // namespace runner
