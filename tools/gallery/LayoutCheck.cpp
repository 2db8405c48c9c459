/*
 * Finds badly placed touchable items and panels in one dumped scene tree. A single recursive pass
 * gathers items, touch-swallowing layers and panel pictures, carrying visibility and the enclosing
 * menu's registration down from parent to child. Items are weighed against the layers only once
 * the whole tree is gathered, since a layer met late in the walk can cover an item met early. The
 * items left are then checked for size, screen edges and overlap in pairs, the panels for screen
 * edges alone.
 */
#include "LayoutCheck.h"

#include "LayoutRoles.h"

#include <algorithm>
#include <cstdio>

namespace gallery {
namespace {

struct Registration {
    bool targeted = false, swallows = false;
    long long priority = 0, order = 0;
    // Served before `other`: lower priority first, among equals the one registered last.
    bool servedBefore(const Registration& other) const {
        // Priority -10 is served before 0; with equal priorities, order 7 is served before order
        // 5. Two equal registrations give false both ways.
        return priority != other.priority ? priority < other.priority : order > other.order;
    }
};

struct Item {
    std::string name;
    std::string picture;
    Box box;
    // Copied from the enclosing menu, because it is the menu's place in the touch order that
    // decides whether a layer gets the touch first.
    Registration menu;
};

struct Blocker {
    Box box;
    Registration touch;
};

struct Walk {
    std::vector<Item> items;
    std::vector<Blocker> blockers;
    std::vector<std::pair<std::string, Box>> panels;
};

// An empty result means the node has no touch object; a touch object with members missing still
// counts, and reads them as false or 0.
std::optional<Registration> registrationOf(json_t* node) {
    json_t* t = json_object_get(node, "touch");
    if (!json_is_object(t)) return std::nullopt;
    Registration r;
    r.targeted = flag(t, "targeted", false);
    r.swallows = flag(t, "swallows", false);
    r.priority = json_integer_value(json_object_get(t, "priority"));
    r.order = json_integer_value(json_object_get(t, "order"));
    return r;
}

// What a player would call the item: the picture its first image shows, else its caption.
std::string pictureOf(json_t* item) {
    std::string own = text(item, "texture");
    if (!own.empty()) return own;
    json_t* children = json_object_get(item, "children");
    for (std::size_t i = 0; i < json_array_size(children); ++i) {
        std::string p = text(json_array_get(children, i), "texture");
        if (!p.empty()) return p;
    }
    return "";
}

// Searches depth first at any depth, unlike pictureOf(), which stops at the direct children.
std::string captionOf(json_t* node) {
    std::string own = text(node, "text");
    if (!own.empty()) return own;
    json_t* children = json_object_get(node, "children");
    for (std::size_t i = 0; i < json_array_size(children); ++i) {
        std::string c = captionOf(json_array_get(children, i));
        if (!c.empty()) return c;
    }
    return "";
}

bool isPanelPicture(std::string picture) {
    // Has to come before the change to lower case, as isRoomFrame() compares exact names.
    if (isRoomFrame(picture)) return false;
    std::transform(picture.begin(), picture.end(), picture.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (picture.find("food_on_panel") != std::string::npos) return false;   // foods drawn for a panel
    return picture.find("panel") != std::string::npos || picture.find("popup") != std::string::npos;
}

// `path` names the node by class and place among its parent's children: "Scene/Menu[3]/MenuItemImage[0]".
void walk(json_t* node, const std::string& path, bool visible, const std::optional<Registration>& menu, bool menuEnabled,
          bool insideItem, Walk& out) {
    std::string cls = text(node, "class");
    const std::string& here = path;
    visible = visible && flag(node, "visible", true);
    auto touch = registrationOf(node);
    std::optional<Registration> itemsMenu = menu;
    if (cls == "Menu") {
        // Replaces the registration from above even when this one is empty, so the items of a menu
        // without one are not collected.
        itemsMenu = touch;
        menuEnabled = flag(node, "enabled", true);
    } else if (touch && touch->targeted && touch->swallows && cls.find("MenuItem") == std::string::npos) {
        // A layer taking touches one by one and keeping them: whatever is served after it is under it.
        out.blockers.push_back({boxOf(node), *touch});
    }
    bool isItem = cls.find("MenuItem") != std::string::npos;
    if (isItem) {
        std::string picture = pictureOf(node);
        std::string name = cls + " \"" + (picture.empty() ? captionOf(node) : picture) + "\" (" + here + ")";
        // Visibility has been combined over all parents by now, while menuEnabled is the nearest
        // menu's flag alone.
        if (visible && menuEnabled && flag(node, "enabled", true) && itemsMenu && itemsMenu->targeted)
            out.items.push_back({name, picture, boxOf(node), *itemsMenu});
    }
    // A panel's picture, or the photo the game draws itself; a button's own image is judged as the button.
    std::string picture = text(node, "texture");
    bool panel = (!picture.empty() && isPanelPicture(picture)) || cls == "RenderTexture";
    if (visible && panel && !insideItem) out.panels.emplace_back(cls + " \"" + picture + "\" (" + here + ")", boxOf(node));

    json_t* children = json_object_get(node, "children");
    for (std::size_t i = 0; i < json_array_size(children); ++i) {
        json_t* child = json_array_get(children, i);
        // The index counts all children whatever their class, so a path leads to one node of the
        // dump.
        walk(child, here + "/" + text(child, "class") + "[" + std::to_string(i) + "]", visible, itemsMenu, menuEnabled,
             insideItem || isItem, out);
    }
}

bool blocked(const Item& item, const std::vector<Blocker>& blockers) {
    // Judged by the part on the screen: an item at x -50..100 under a full-screen layer counts as
    // covered, though the layer does not reach -50. One layer has to cover that part alone; two
    // halves do not add up.
    Box onScreen = intersection(item.box, kScreen);
    return std::any_of(blockers.begin(), blockers.end(), [&](const Blocker& b) {
        return b.touch.servedBefore(item.menu) && contains(b.box, onScreen);
    });
}

// The status bar along the top of the home, which the game draws over the mini-game list.
bool inStatusBar(const Box& b) { return b.y >= 1024 - 160 - kSlack; }

} // namespace

std::string LayoutFault::text() const {
    std::string out = scene + ": ";
    switch (kind) {
    case Kind::Overlap: out += first + " " + boxText(firstBox) + " overlaps " + second + " " + boxText(secondBox); break;
    case Kind::TooLarge: out += first + " " + boxText(firstBox) + " is larger than " + detail; break;
    case Kind::OffScreen: out += first + " " + boxText(firstBox) + " reaches past the screen " + boxText(kScreen); break;
    }
    return out;
}

std::vector<LayoutFault> checkLayout(const std::string& scene, const std::string& treeJson, std::string* error) {
    Json root = parseTree(treeJson, error);
    if (!root) return {};
    Walk found;
    walk(root.get(), text(root.get(), "class"), true, std::nullopt, true, false, found);

    // Points into found.items, which must not grow or be moved from here on.
    std::vector<const Item*> touchable;
    for (const Item& item : found.items)
        if (meets(item.box, kScreen) && !blocked(item, found.blockers)) touchable.push_back(&item);

    std::vector<LayoutFault> faults;
    using Kind = LayoutFault::Kind;
    for (std::size_t i = 0; i < touchable.size(); ++i) {
        const Item& a = *touchable[i];
        const LayoutRole& role = roleOf(a.picture);
        // A plain button may be 320 x 256, so with the slack a width of 321 passes and 322 is a
        // fault.
        if (a.box.w > role.maxWidth + kSlack || a.box.h > role.maxHeight + kSlack) {
            char limit[64];
            std::snprintf(limit, sizeof limit, " (at most %.0f x %.0f)", role.maxWidth, role.maxHeight);
            faults.push_back({Kind::TooLarge, scene, a.name, a.box, "", {}, std::string("a ") + role.name + limit});
        }
        if (!role.scrolls && !contains(kScreen, a.box)) faults.push_back({Kind::OffScreen, scene, a.name, a.box, "", {}, ""});
        // Starting at i + 1 takes each pair once and never sets an item against itself.
        for (std::size_t j = i + 1; j < touchable.size(); ++j) {
            const Item& b = *touchable[j];
            const LayoutRole& other = roleOf(b.picture);
            // A backdrop on either side excuses the overlap, though its own size has been checked
            // above.
            if (role.mayLieUnder || other.mayLieUnder) continue;
            // A scrolled tile passes only under the status bar, never under another tile or button.
            if ((role.scrolls && !other.scrolls && inStatusBar(b.box)) || (other.scrolls && !role.scrolls && inStatusBar(a.box)))
                continue;
            // Clipped to the screen first, so two items that share only a part beyond its edge are
            // not reported.
            if (meets(intersection(a.box, kScreen), intersection(b.box, kScreen)))
                faults.push_back({Kind::Overlap, scene, a.name, a.box, b.name, b.box, ""});
        }
    }
    for (const auto& [name, box] : found.panels)
        if (meets(box, kScreen) && !contains(kScreen, box)) faults.push_back({Kind::OffScreen, scene, name, box, "", {}, ""});
    return faults;
}

} // namespace gallery
