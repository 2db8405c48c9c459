#pragma once
// The symbols buttons, cards and tiles show for what they do, by name (left, close, pause, ...).
#include <string>

namespace assets {

// The text of the symbol `name` (a glyph of the free font); throws std::runtime_error on a name
// it does not know.
std::string symbol(const std::string& name);
bool isSymbol(const std::string& name);

} // namespace assets
