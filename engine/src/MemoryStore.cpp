/*
 * Answers typed reads from a map in memory. Each getter looks up the key, returns the fallback if
 * it is absent, and otherwise leaves the conversion to the storevalue helpers.
 */
#include <engine/Store.h>

#include "services/StoreValue.h"

namespace engine {
namespace {
// Null means absent, which keeps a stored zero or empty string distinct from a missing key. The
// pointer refers into the map and is valid while that entry exists.
const Store::Value* find(const std::map<std::string, Store::Value>& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}
} // namespace

// The same conversions as the store on disk, so a test twin reads what a device would.
int MemoryStore::getInt(const std::string& key, int fallback) {
    auto* v = find(values_, key);
    return v ? storevalue::toInt(*v, fallback) : fallback;
}
bool MemoryStore::getBool(const std::string& key, bool fallback) {
    auto* v = find(values_, key);
    return v ? storevalue::toBool(*v, fallback) : fallback;
}
float MemoryStore::getFloat(const std::string& key, float fallback) {
    auto* v = find(values_, key);
    return v ? float(storevalue::toDouble(*v, fallback)) : fallback;
}
double MemoryStore::getDouble(const std::string& key, double fallback) {
    auto* v = find(values_, key);
    return v ? storevalue::toDouble(*v, fallback) : fallback;
}
std::string MemoryStore::getString(const std::string& key, const std::string& fallback) {
    auto* v = find(values_, key);
    // The string conversion takes no fallback, so the fallback serves missing keys alone.
    return v ? storevalue::toString(*v) : fallback;
}

} // namespace engine
