/*
 * Reads members of dumped nodes and does the box arithmetic the checks share. Nodes are borrowed
 * from the tree, so the Json that parseTree() returns must be kept while they are in use.
 */
#include "SceneTree.h"

#include <algorithm>
#include <cstdio>

namespace gallery {

Json parseTree(const std::string& treeJson, std::string* error) {
    json_error_t why;
    Json root(json_loads(treeJson.c_str(), 0, &why));
    if (!root || !json_is_object(root.get()) || !json_is_string(json_object_get(root.get(), "class"))) {
        // The parser fills in its message only when parsing fails, so valid JSON of the wrong
        // shape gets its own.
        if (error) *error = root ? "not a scene tree" : why.text;
        return nullptr;
    }
    return root;
}

std::string text(json_t* node, const char* key) {
    const char* s = json_string_value(json_object_get(node, key));
    return s ? s : "";
}

bool flag(json_t* node, const char* key, bool otherwise) {
    json_t* v = json_object_get(node, key);
    return json_is_boolean(v) ? json_is_true(v) : otherwise;
}

Box boxOf(json_t* node) {
    json_t* b = json_object_get(node, "box");
    // A missing box or entry reads as 0.
    auto at = [b](std::size_t i) { return float(json_number_value(json_array_get(b, i))); };
    return {at(0), at(1), at(2), at(3)};
}

Box intersection(const Box& a, const Box& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.right(), b.right()), y1 = std::min(a.top(), b.top());
    // Boxes that are apart would give negative sizes; these become 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool meets(const Box& a, const Box& b) {
    Box i = intersection(a, b);
    // Widths spanning 0..100 and 99..200 share just 1 unit, which is not enough.
    return i.w > kSlack && i.h > kSlack;
}

bool contains(const Box& outer, const Box& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.top() <= outer.top() + kSlack;
}

std::string boxText(const Box& b) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "[x %.0f..%.0f, y %.0f..%.0f]", b.x, b.right(), b.y, b.top());
    return buffer;
}

} // namespace gallery
