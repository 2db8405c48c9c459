#pragma once
// The mini-game list's marks: each game's own symbol (platforms climbed by the pet, a ball and its
// hoop, a wrong face among the right ones, a sliding puzzle, ...), for its thumbnail.
#include "Foods.h"

#include <map>
#include <string>

namespace assets {

// Painters by game ("climb", "basketball", ..., "flappyfruit"); they bring their own colours.
const std::map<std::string, ItemPainter>& gameMarks();

} // namespace assets
