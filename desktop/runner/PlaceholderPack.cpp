/*
 * Probes the candidate folders in order and returns the first that is a directory; the error_code
 * overloads turn a missing path or unreadable link into a miss, not an exception.
 */
#include "PlaceholderPack.h"

#include <filesystem>

namespace runner {

std::string placeholderPackDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
#ifdef MYVUM_PLACEHOLDER_DIR
    if (fs::is_directory(MYVUM_PLACEHOLDER_DIR, ec)) return MYVUM_PLACEHOLDER_DIR;
#endif
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    for (const fs::path& candidate : {exe.parent_path() / "assets/placeholder", exe.parent_path().parent_path() / "assets/placeholder"})
        if (fs::is_directory(candidate, ec)) return candidate.string();
    return {};
}

} // namespace runner
