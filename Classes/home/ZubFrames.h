#pragma once
// Frame animations and single frames of the pet's parts, from the character sheet.
#include <engine/ActionInterval.h>
#include <engine/Node.h>

#include <string>
#include <vector>

namespace zubframes {

// "Zub_EyeAnim_%d.png" style names for each number in order.
std::vector<std::string> numbered(const std::string& prefix, std::initializer_list<int> numbers,
                                  const std::string& suffix = ".png");
// The named frames of the character sheet, `delay` seconds each, `loops` times; `restore` puts
// back the frame shown before. Frames missing from the sheet are skipped; with none found the
// result is a wait of the same length, so timings and forever-loops stay sound.
engine::ActionInterval* frames(const std::vector<std::string>& names, float delay, bool restore = false,
                                 unsigned loops = 1);
// An animation of the picture files stem1.png..stemN.png (first..last), `delay` seconds each;
// missing files are skipped, and with none found it is a wait of the same length.
engine::ActionInterval* files(const std::string& stem, int first, int last, float delay);
// Shows one frame of the character sheet on a sprite part; other nodes and missing frames are left.
void show(engine::Node* part, const std::string& name);

} // namespace zubframes
