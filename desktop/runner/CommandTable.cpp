/*
 * Holds the fixed table of script commands and looks them up by exact, case-sensitive name. The
 * table has static storage, so a returned pointer stays valid for the whole run.
 */
#include "CommandTable.h"

#include <array>

namespace runner {
namespace {
using K = ArgKind;
constexpr K N = K::Number, I = K::Integer, W = K::Word, R = K::Rest;

// Each row gives the name, argument kinds, required count, total count and whether the game must
// be running. Unlisted kinds are zero-filled and read as Number, so only the first count entries
// mean anything. Where the two counts differ, the last argument is optional: down takes 2 or 3. A
// Rest kind must stay last in its row, since it takes the remainder of the line. The drag row
// already fills all five kind slots.
constexpr std::array kCommands{
    CommandSpec{"dt", {N}, 1, 1, false},
    CommandSpec{"wait", {N}, 1, 1, true},
    CommandSpec{"frames", {I}, 1, 1, true},
    CommandSpec{"tap", {N, N}, 2, 2, true},
    CommandSpec{"down", {N, N, I}, 2, 3, true},
    CommandSpec{"move", {N, N, I}, 2, 3, true},
    CommandSpec{"up", {N, N, I}, 2, 3, true},
    CommandSpec{"drag", {N, N, N, N, N}, 5, 5, true},
    CommandSpec{"back", {}, 0, 0, true},
    CommandSpec{"tilt", {N, N, N}, 3, 3, true},
    CommandSpec{"background", {}, 0, 0, true},
    CommandSpec{"foreground", {}, 0, 0, true},
    CommandSpec{"clock", {W}, 1, 1, false},
    CommandSpec{"lang", {W}, 1, 1, false},
    CommandSpec{"seed", {I}, 1, 1, false},
    CommandSpec{"store-set", {W, W, R}, 2, 3, false},
    CommandSpec{"launch", {}, 0, 0, false},
    CommandSpec{"restart", {}, 0, 0, false},
    CommandSpec{"expect-store", {W, R}, 1, 2, true},
    CommandSpec{"expect-scene", {W}, 1, 1, true},
    CommandSpec{"expect-text", {R}, 1, 1, true},
    CommandSpec{"expect-no-text", {R}, 1, 1, true},
    CommandSpec{"expect-texture", {R}, 1, 1, true},
    CommandSpec{"expect-no-texture", {R}, 1, 1, true},
    CommandSpec{"expect-log", {R}, 1, 1, true},
    CommandSpec{"expect-sound", {R}, 1, 1, true},
    CommandSpec{"expect-host", {W}, 1, 1, true},
    CommandSpec{"expect-host-count", {W, I}, 2, 2, true},
    CommandSpec{"expect-host-arg", {W, R}, 2, 2, true},
    CommandSpec{"expect-url", {R}, 1, 1, true},
    CommandSpec{"dump-tree", {R}, 1, 1, true},
    CommandSpec{"dump-store", {R}, 1, 1, false},
    CommandSpec{"screenshot", {R}, 1, 1, true},
};
} // namespace

const CommandSpec* findCommand(const std::string& name) {
    for (const auto& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

} // namespace runner
