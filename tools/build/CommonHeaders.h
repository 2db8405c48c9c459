// The headers nearly every file of the engine, the game and the tests includes, precompiled once
// per target in the builds that set MYVUM_PCH.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include <box2d/box2d.h>
