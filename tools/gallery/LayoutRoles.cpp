#include "LayoutRoles.h"

#include <array>
#include <string_view>

namespace gallery {
namespace {

// A button no larger than a third of the canvas across and a quarter up: room for a caption or a
// list entry, not for a whole panel (a picture drawn that large is a panel, not a button).
constexpr LayoutRole kButton{"button", 768.0f / 3 + 64, 1024.0f / 4, false};
constexpr LayoutRole kBackdrop{"backdrop", 768, 1024, true};
// The mini-game list scrolls its two columns of tiles up to the end of the list, under the status
// bar and past the top edge.
constexpr LayoutRole kListTile{"list tile", 768.0f / 3 + 64, 1024.0f / 4, false, true};

struct Named {
    std::string_view picture;
    const LayoutRole* role;
};
constexpr std::array kNamed{
    Named{"PopUp_Bg.png", &kBackdrop},
};

} // namespace

const LayoutRole& roleOf(const std::string& picture) {
    for (const auto& n : kNamed)
        if (picture == n.picture) return *n.role;
    if (picture.starts_with("Zub_Minigame_")) return kListTile;
    return kButton;
}

bool isDecoration(const std::string& picture) { return picture == "Zub_rais.png"; }

bool isRoomFrame(const std::string& picture) { return picture == "Zub_Panel_All_View.png" || picture == "Zub_Up_Panel.png"; }

} // namespace gallery
