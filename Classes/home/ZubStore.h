#pragma once
// The home's writes to the store: each one is flushed at once, so a mini-game or a killed process
// sees it.
#include <engine/Director.h>
#include <engine/Store.h>

#include <string>

namespace zubstore {

inline engine::Store& store() { return engine::Director::get().store(); }

inline void writeInt(const std::string& key, int value) {
    store().setInt(key, value);
    store().flush();
}
inline void writeBool(const std::string& key, bool value) {
    store().setBool(key, value);
    store().flush();
}
inline void writeString(const std::string& key, const std::string& value) {
    store().setString(key, value);
    store().flush();
}

} // namespace zubstore
