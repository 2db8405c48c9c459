#pragma once
// The top-level keys of a plist dictionary as text (numbers and booleans written out): enough
// for flat files such as particle settings.
#include <map>
#include <optional>
#include <string>

namespace engine {

// Nothing when the text is no plist with a dictionary at its root (a damaged file is logged,
// naming source).
std::optional<std::map<std::string, std::string>> readFlatPlist(const std::string& text, const std::string& source);

} // namespace engine
