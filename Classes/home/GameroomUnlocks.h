#pragma once
// The levels that open the game room's three activities. An activity opens once the pet's level
// is above its entry here, and its lock label reads the first level at which it is open, so the
// level-up, the start of a home and the label all follow the one table.
#include <array>
#include <cstddef>
#include <string>

namespace gameroom {

inline constexpr int kActivityCount = 3;
// Activity a (1 wool ball, 2 rope, 3 trampoline) opens above Unlock_Above[a - 1].
inline constexpr std::array<int, kActivityCount> Unlock_Above{1, 6, 14};

inline bool Is_Activity(int activity) { return activity >= 1 && activity <= kActivityCount; }

// False for a number that names no activity.
inline bool Is_Open_At(int activity, int level) {
    return Is_Activity(activity) && level > Unlock_Above[std::size_t(activity - 1)];
}

// What the lock of an activity reads: "2", "7", "15"; empty for a number that names none.
inline std::string Lock_Label(int activity) {
    return Is_Activity(activity) ? std::to_string(Unlock_Above[std::size_t(activity - 1)] + 1) : std::string();
}

} // namespace gameroom
