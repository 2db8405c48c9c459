#pragma once
// Breaking text into lines: at every '\n', and between words where a line would pass the width.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// measure(text) gives a run's width; width <= 0 breaks at '\n' only. A word wider than the
// whole width stays on a line of its own.
std::vector<std::string> wrapText(const std::string& text, float width, const std::function<float(const std::string&)>& measure);

} // namespace engine
