#pragma once
// How a stored value reads when it is asked for as another type (private to the stores).
#include <engine/Store.h>

namespace engine::storevalue {

// Numbers convert into each other (doubles truncated toward zero and clamped for int),
// bool as 0/1, text when the whole text is a number; anything else gives the fallback.
int toInt(const Store::Value& v, int fallback);
double toDouble(const Store::Value& v, double fallback);
// A bool as written; a number is true when it is not zero (a 1 stored as an int is a yes);
// text "true"/"false" (any case) or a whole number in text; anything else gives the fallback.
bool toBool(const Store::Value& v, bool fallback);
// Numbers as the shortest decimal text that reads back the same, bools as "true"/"false".
std::string toString(const Store::Value& v);

} // namespace engine::storevalue
