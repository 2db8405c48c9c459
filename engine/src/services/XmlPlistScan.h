#pragma once
// A pre-check of XML property lists: the system's list library recurses once per level of
// nesting, so input nested deeper than the engine accepts is turned away before it is parsed.
#include <string_view>

namespace engine::xmlplist {

// True when <array> and <dict> elements nest deeper than maxDepth (comments and CDATA skipped).
bool nestsDeeperThan(std::string_view xml, int maxDepth);

} // namespace engine::xmlplist
