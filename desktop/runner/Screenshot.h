#pragma once
// A PNG of the 768 x 1024 canvas as the running scene looks now (headless: drawn only for this).
#include <optional>
#include <string>

namespace runner {

// Null when written; otherwise why not.
std::optional<std::string> saveScreenshot(const std::string& file);

} // namespace runner
