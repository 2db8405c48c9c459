#include "ImageCodec.h"
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

bool writePngFileWhole(const Image& image, const std::string& path, std::string* error, bool onWorker) {
    // Beside the file, so the rename stays within one file system and replaces it in one step.
    const std::string temporary = path + ".part";
    bool written = onWorker ? writePngFileOnWorker(image, temporary, error) : writePngFile(image, temporary, error);
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    if (written && error) *error = std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
}

} // namespace engine
