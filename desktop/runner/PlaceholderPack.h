#pragma once
// Where the build put the generated placeholder assets.
#include <string>

namespace runner {

// The pack folder: the build tree's, else one next to the executable; "" when neither exists.
std::string placeholderPackDir();

} // namespace runner
