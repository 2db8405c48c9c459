#pragma once
// A pre-check of binary property lists. The system's list library aborts the process on a
// string or key that holds a NUL byte, so such input must be turned away before it is parsed.
#include <string_view>

namespace engine::bplist {

// True when the input is a binary list whose object table holds a string with a NUL character.
// Input that is not a well-formed binary list is left for the parser to refuse (false).
bool hasStringWithNul(std::string_view bytes);

} // namespace engine::bplist
