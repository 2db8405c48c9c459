#pragma once
// Pre-checks of binary property lists, for input the system's list library cannot survive: it
// aborts the process on a string or key that holds a NUL byte, recurses once per level of
// nesting, and copies an object once for every reference to it (so a few hundred bytes of shared
// references can unfold into gigabytes). Such input is turned away before it is parsed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::bplist {

// True when the input is a binary list whose object table holds a string with a NUL character.
// Input that is not a well-formed binary list is left for the parser to refuse (false).
bool hasStringWithNul(std::string_view bytes);

// Why the tree, unfolded from its top object, would be too deep (more than maxDepth levels of
// containers), too large (more than maxNodes values) or circular; nothing when it is fine or
// when the input is not a well-formed binary list (left for the parser to refuse).
std::optional<std::string> shapeProblem(std::string_view bytes, int maxDepth, std::uint64_t maxNodes);

} // namespace engine::bplist
