#pragma once
// JSON pictures of the running game for maintainers: the scene tree and the store.
#include <engine/Node.h>
#include <engine/Store.h>

#include <string>

namespace runner {

// The tree under root: class, tag, position, anchor, scale, rotation, z, visible, opacity,
// colour, content size, picture (sprites), text (labels) and children.
std::string treeJson(const engine::Node& root);
// Every key of the store with its value, typed as stored.
std::string storeJson(engine::Store& store);

// Writes text to a file; false when it cannot.
bool writeFile(const std::string& path, const std::string& text);

} // namespace runner
