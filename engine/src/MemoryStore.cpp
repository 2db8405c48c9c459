#include <engine/Store.h>

namespace engine {
namespace {
template <class T>
T read(const std::map<std::string, Store::Value>& values, const std::string& key, T fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    return std::visit([&](const auto& v) -> T {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string> || std::is_same_v<T, std::string>) {
            if constexpr (std::is_same_v<V, T>) return v;
            else return fallback;
        } else {
            return T(v);
        }
    }, it->second);
}
} // namespace

int MemoryStore::getInt(const std::string& key, int fallback) { return read(values_, key, fallback); }
bool MemoryStore::getBool(const std::string& key, bool fallback) { return read(values_, key, fallback); }
float MemoryStore::getFloat(const std::string& key, float fallback) { return read(values_, key, fallback); }
double MemoryStore::getDouble(const std::string& key, double fallback) { return read(values_, key, fallback); }
std::string MemoryStore::getString(const std::string& key, const std::string& fallback) { return read(values_, key, fallback); }

} // namespace engine
