#pragma once
// The kitchen's 33 foods, each drawn as itself (a loaf, a glass of water, a banana, a cupcake with
// a strawberry on top, ...), so that no two foods share an outline and each reads by its shape and
// the entry's colour.
#include "Pen.h"

#include <functional>
#include <map>
#include <string>

namespace assets {

using ItemPainter = std::function<void(const Pen&, Rgb)>;

// Painters by kind ("bread", "banana", "vanillaicecream", ...).
const std::map<std::string, ItemPainter>& foodItems();

} // namespace assets
