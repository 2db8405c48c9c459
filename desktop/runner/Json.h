#pragma once
// The few JSON pieces the dumps need.
#include <string>

namespace runner {

// A JSON string literal (quotes included) of UTF-8 text.
std::string jsonString(const std::string& text);
// A number as JSON (finite; non-finite values become null).
std::string jsonNumber(double value);

} // namespace runner
