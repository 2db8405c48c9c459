#include <engine/FileSystem.h>
#include <engine/Log.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace {
namespace fs = std::filesystem;

// A name stays inside the roots when it is relative and never steps up a folder.
bool staysInside(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    // Compares whole parts between slashes: "a/../b" is refused, but "a..b/c" passes because no
    // part of it is exactly "..".
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::string join(const std::string& root, const std::string& name) {
    if (root.empty()) return name;
    return root.back() == '/' ? root + name : root + "/" + name;
}
} // namespace

void FileSystem::setAssetRoots(std::vector<std::string> roots) {
    roots_ = std::move(roots);
    // The remembered paths were built from the old roots and could name files outside the new
    // ones.
    cache_.clear();
}

std::string FileSystem::fullPath(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    if (!staysInside(name)) {
        warn("files: refused asset name \"%s\" (absolute or leaves the asset folders)", name.c_str());
        return {};
    }
    for (const auto& root : roots_) {
        std::string candidate = join(root, name);
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) {
            cache_[name] = candidate;
            return candidate;
        }
    }
    missing_.insert(name);
    return {};
}

std::optional<std::string> FileSystem::readAsset(const std::string& name) {
    std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        warn("files: cannot read \"%s\"", path.c_str());
        return std::nullopt;
    }
    // In one read of the size the file has (not character by character); a file that grows or
    // shrinks meanwhile gives what could be read.
    std::streamoff size = in.tellg();
    std::string bytes;
    if (size > 0) {
        bytes.resize(std::size_t(size));
        in.seekg(0);
        in.read(bytes.data(), size);
        bytes.resize(std::size_t(in.gcount()));
    }
    return bytes;
}

void FileSystem::setWritablePath(std::string dir) {
    if (dir.empty()) dir = "./";
    if (dir.back() != '/') dir += '/';
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A file in the folder's place: "File exists" would hide what is wrong with it.
    std::error_code ignored;
    if (ec && fs::exists(dir.substr(0, dir.size() - 1), ignored) && !fs::is_directory(dir, ignored))
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) warn("files: cannot create the writable folder \"%s\" (%s)", dir.c_str(), ec.message().c_str());
    writable_ = std::move(dir);
}

FileSystem::~FileSystem() { finishWrites(); }

namespace {
bool finish(std::pair<std::string, std::future<std::string>>& write) {
    std::string problem = write.second.get();
    if (problem.empty()) return true;
    log("Cannot write %s: %s", write.first.c_str(), problem.c_str());
    return false;
}
} // namespace

void FileSystem::writeInBackground(const std::string& path, std::function<std::string()> write) {
    // Finished writes are collected here too, so a failure is logged without anyone waiting.
    for (auto it = writes_.begin(); it != writes_.end();) {
        bool samePath = it->first == path;
        if (samePath || it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            if (samePath && waitingForWrite_) waitingForWrite_(path);
            finish(*it);
            it = writes_.erase(it);
        } else {
            ++it;
        }
    }
    writes_.emplace_back(path, std::async(std::launch::async, std::move(write)));
}

bool FileSystem::finishWrites() {
    bool ok = true;
    for (auto& write : writes_) ok = finish(write) && ok;
    writes_.clear();
    return ok;
}

} // namespace engine
