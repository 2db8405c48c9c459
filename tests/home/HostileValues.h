#pragma once
// The values a damaged or edited store may hold under any key, for the tests that start the game
// on one: -1, 0, INT_MAX, INT_MIN, a word and an empty text.
#include <engine/Store.h>

#include <climits>
#include <string>

struct Hostile_Value {
    const char* name;
    engine::Store::Value value;
    int read;   // what the store's int read gives for it (a text that is no number reads 0)
};

inline const Hostile_Value kHostileValues[] = {
    {"-1", -1, -1}, {"0", 0, 0}, {"INT_MAX", INT_MAX, INT_MAX}, {"INT_MIN", INT_MIN, INT_MIN},
    {"a word", std::string("abc"), 0}, {"an empty text", std::string(), 0},
};

// Writes the value under `key` with the store's setter of its type.
inline void putHostile(engine::Store& store, const std::string& key, const engine::Store::Value& value) {
    if (auto* i = std::get_if<int>(&value)) store.setInt(key, *i);
    else store.setString(key, std::get<std::string>(value));
}
