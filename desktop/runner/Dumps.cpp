/*
 * Writes a scene tree and a store as JSON text, and saves text to a file. The tree dump is a
 * depth-first walk: a node appends its own fields to one string shared by the whole walk, then its
 * children append theirs inside its "children" array. The store dump goes once over the keys and
 * turns each typed value into the matching JSON type. Both return text that ends in a newline, and
 * saving it is left to the caller.
 */
#include "Dumps.h"

#include "Json.h"

#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>
#include <engine/TouchDispatcher.h>

#include <fstream>
#include <type_traits>

namespace runner {
namespace {

std::string pair(double a, double b) { return "[" + jsonNumber(a) + ", " + jsonNumber(b) + "]"; }

// Appends one node and, by recursion, all below it. The opening brace gets no indent, since the
// text before it ("[" or ", ") already stands on that line; indent is for the closing brace, and
// the fields sit two spaces deeper.
void node(const engine::Node& n, const std::string& indent, std::string& out) {
    std::string in = indent + "  ";
    auto c = n.color();
    out += "{\n";
    out += in + "\"class\": " + jsonString(engine::className(n)) + ",\n";
    out += in + "\"tag\": " + std::to_string(n.tag()) + ",\n";
    out += in + "\"position\": " + pair(n.positionX(), n.positionY()) + ",\n";
    out += in + "\"anchor\": " + pair(n.anchorPoint().x, n.anchorPoint().y) + ",\n";
    out += in + "\"scale\": " + pair(n.scaleX(), n.scaleY()) + ",\n";
    out += in + "\"rotation\": " + jsonNumber(n.rotation()) + ",\n";
    out += in + "\"z\": " + std::to_string(n.zOrder()) + ",\n";
    out += in + "\"visible\": " + (n.isVisible() ? "true" : "false") + ",\n";
    out += in + "\"opacity\": " + std::to_string(n.opacity()) + ",\n";
    out += in + "\"color\": [" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + "],\n";
    out += in + "\"size\": " + pair(n.contentSize().width, n.contentSize().height) + ",\n";
    // Where the content lies on the canvas (x, y, width, height; y up): what a layout check reads.
    engine::Rect box = n.nodeToWorldTransform().applyRect({0, 0, n.contentSize().width, n.contentSize().height});
    out += in + "\"box\": [" + jsonNumber(box.origin.x) + ", " + jsonNumber(box.origin.y) + ", " + jsonNumber(box.size.width) +
           ", " + jsonNumber(box.size.height) + "],\n";
    // Fields that depend on the node's type. Each may be left out, and each ends in a comma
    // because "children" always follows.
    if (auto* menu = dynamic_cast<const engine::Menu*>(&n)) out += in + "\"enabled\": " + (menu->isEnabled() ? "true" : "false") + ",\n";
    if (auto* item = dynamic_cast<const engine::MenuItem*>(&n)) out += in + "\"enabled\": " + (item->isEnabled() ? "true" : "false") + ",\n";
    // A cross-cast: the node may also be a touch delegate. One that is not registered with the
    // dispatcher at this moment gets no "touch" field.
    if (auto* handler = dynamic_cast<const engine::TouchDelegate*>(&n)) {
        if (auto r = engine::Director::get().touchDispatcher().registration(handler))
            out += in + "\"touch\": {\"targeted\": " + (r->targeted ? "true" : "false") + ", \"priority\": " +
                   std::to_string(r->priority) + ", \"swallows\": " + (r->swallows ? "true" : "false") +
                   ", \"order\": " + std::to_string(r->order) + "},\n";
    }
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&n)) out += in + "\"texture\": " + jsonString(sprite->pictureName()) + ",\n";
    if (auto* label = dynamic_cast<const engine::Label*>(&n)) out += in + "\"text\": " + jsonString(label->string()) + ",\n";
    // Written for every node and always last, so it is the one field without a comma after it. A
    // leaf gives "children": [].
    out += in + "\"children\": [";
    const auto& children = n.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        out += i ? ", " : "";
        node(*children[i], in, out);
    }
    out += "]\n" + indent + "}";
}

std::string value(const engine::Store::Value& v) {
    return std::visit([](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        // The branch is picked at compile time because std::to_string would not compile for a
        // string. A bool needs its own branch: std::to_string(true) would give 1 and lose the
        // type.
        if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
        else if constexpr (std::is_same_v<T, std::string>) return jsonString(x);
        else if constexpr (std::is_same_v<T, int>) return std::to_string(x);
        else return jsonNumber(x);
    }, v);
}

} // namespace

std::string treeJson(const engine::Node& root) {
    std::string out;
    node(root, "", out);
    return out + "\n";
}

std::string storeJson(engine::Store& store) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, v] : store.all()) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += jsonString(key) + ": " + value(v);
    }
    // An empty store gives {} on one line; otherwise the closing brace goes on its own line.
    return out + (first ? "}\n" : "\n}\n");
}

// Replaces a file that is already there. If it cannot be opened, the stream is in a failed state,
// the write does nothing and the result is false.
bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return bool(file);
}

} // namespace runner
