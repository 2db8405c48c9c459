#pragma once
// The script language's commands with the arguments each takes.
#include <string>

namespace runner {

enum class ArgKind { Number, Integer, Word, Rest };

struct CommandSpec {
    const char* name;
    // Argument kinds in order; the last Rest one takes the remainder of the line.
    ArgKind kinds[5];
    int required;       // arguments that must be present
    int count;          // arguments in all
    // Whether the game must be running (launched on demand before it runs).
    bool needsGame;
};

// The spec of a command, or null for an unknown name.
const CommandSpec* findCommand(const std::string& name);

} // namespace runner
