#pragma once
// Ids (ad units, tracking ids, device ids) never reach the log in full.
#include <string>

namespace engine {

// The text itself when it does not look like an id; else its first four characters and "***".
// An id here is anything of eight characters or more holding at least four digits.
std::string maskIfId(const std::string& text);

} // namespace engine
