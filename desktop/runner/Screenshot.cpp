#include "Screenshot.h"

namespace runner {

std::optional<std::string> saveScreenshot(const std::string& file) {
    return "cannot write " + file + ": no offscreen renderer in this build";
}

} // namespace runner
