#pragma once
// The geometry strings of sprite-sheet property lists: "{x,y}" and "{{x,y},{w,h}}".
#include <engine/Geometry.h>
#include <optional>
#include <string>

namespace engine::sheet {

// Null when the text does not hold exactly the numbers the shape needs.
std::optional<Vec2> parsePoint(const std::string& text);
std::optional<Size> parseSize(const std::string& text);
std::optional<Rect> parseRect(const std::string& text);

} // namespace engine::sheet
