#pragma once
// Reading the scene trees the headless runner's dump-tree writes (JSON, boxes on the 768 x 1024
// canvas, y up): what the layout and text checks share.
#include <jansson.h>

#include <memory>
#include <string>

namespace gallery {

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float right() const { return x + w; }
    float top() const { return y + h; }
};

constexpr Box kScreen{0, 0, 768, 1024};
// Boxes come from float transforms; a unit of slack keeps rounding from reading as a fault.
constexpr float kSlack = 1;

struct JsonFree {
    void operator()(json_t* j) const { json_decref(j); }
};
using Json = std::unique_ptr<json_t, JsonFree>;

// The parsed tree, or null with `error` set when the text is no dumped tree.
Json parseTree(const std::string& treeJson, std::string* error);

// A string member ("" when missing), a boolean member (`otherwise` when missing), the "box" member.
std::string text(json_t* node, const char* key);
bool flag(json_t* node, const char* key, bool otherwise);
Box boxOf(json_t* node);

Box intersection(const Box& a, const Box& b);
// The two share more than the slack in both directions.
bool meets(const Box& a, const Box& b);
// `inner` lies within `outer`, give or take the slack.
bool contains(const Box& outer, const Box& inner);
// "[x 10..20, y 30..40]"
std::string boxText(const Box& b);

} // namespace gallery
