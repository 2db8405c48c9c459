#pragma once
// How a stored value reads when it is asked for as another type (private to the stores).
#include <engine/Store.h>

namespace engine::storevalue {

// Numbers convert into each other (doubles truncated toward zero and clamped for int),
// bool as 0/1, text when the whole text is a number; anything else gives the fallback.
int toInt(const Store::Value& v, int fallback);
double toDouble(const Store::Value& v, double fallback);
// True only for a bool written true: a 1 stored as an int is not a yes.
bool toBool(const Store::Value& v);
// Numbers as the shortest decimal text that reads back the same, bools as "true"/"false".
std::string toString(const Store::Value& v);

} // namespace engine::storevalue
