#pragma once
// The physics games' random draws, all from the director's 32-bit source (seedable in tests).
#include <engine/Clock.h>
#include <engine/Director.h>

#include <cstdint>

namespace physicsgames {

inline std::uint32_t Draw32() { return engine::Director::get().random().arc4random(); }
// A draw divided by 2^32: in [0, 1).
inline float Unit_Draw() { return float(Draw32() / 4294967296.0); }
// A draw divided by 2^32 - 1: in [0, 1].
inline float Unit_Draw_Closed() { return float(Draw32() / 4294967295.0); }

} // namespace physicsgames
