/*
 * Maps each mini-game's name to a function that draws its mark. A painter works in fractions of
 * the surface, x to the right and y downwards, and paints back to front, so the order of its calls
 * decides what covers what. The colour parameter is left unnamed because the marks use the fixed
 * palette below, so the colour asked for changes nothing here. Lookups arrive through painterOf in
 * Items.cpp, which tries this table last.
 */
#include "Games.h"

#include <utility>

namespace assets {
namespace {

constexpr Rgb kPet{104, 211, 255}, kOrange{255, 140, 30}, kRed{220, 40, 50}, kPink{255, 110, 180}, kYellow{255, 215, 40},
    kBlue{60, 120, 255}, kPurple{150, 70, 220}, kGrey{150, 150, 160}, kWood{170, 110, 60};

// The pet as a small round face.
void pet(const Pen& p, float cx, float cy, float r, Rgb c = kPet) {
    p.ellipse(cx, cy, r, r, c);
    // Eye offsets and sizes are all multiples of r, so the face keeps its proportions at any size:
    // r = 0.2 puts the eyes 0.07 to each side and 0.03 above the centre.
    for (float side : {-1.0f, 1.0f}) p.ellipse(cx + side * r * 0.35f, cy - r * 0.15f, r * 0.14f, r * 0.18f, kDark, false);
}

// A key must equal the mark that a thumbnail's detail names before its slash; a key found in no
// table makes paintItem throw.
const std::map<std::string, ItemPainter> kGames = {
    {"climb", [](const Pen& p, Rgb) {
         // The first pair is spelled out so that the element type can be deduced; the bare braces
         // after it then convert to that type.
         for (auto [x, y] : {std::pair{0.1f, 0.82f}, {0.45f, 0.6f}, {0.12f, 0.38f}}) {
             p.box(x, y, x + 0.42f, y + 0.1f, kWood);
             p.box(x, y, x + 0.42f, y + 0.04f, kGreen, false);
         }
         pet(p, 0.72f, 0.26f, 0.14f);
         p.line(0.72f, 0.46f, 0.72f, 0.56f, 0.04f, kWhite);
     }},
    {"basketball", [](const Pen& p, Rgb) {
         p.box(0.55f, 0.04f, 0.96f, 0.4f, kWhite);
         p.line(0.5f, 0.4f, 0.86f, 0.4f, 0.05f, kRed);
         // The ball comes after the board and rim because it overlaps their lower left corner and
         // has to stay in front.
         p.ellipse(0.4f, 0.64f, 0.32f, 0.32f, kOrange);
         p.line(0.1f, 0.64f, 0.7f, 0.64f, 0.04f, kDark);
         p.line(0.4f, 0.33f, 0.4f, 0.95f, 0.04f, kDark);
     }},
    {"oddoneout", [](const Pen& p, Rgb) {
         pet(p, 0.22f, 0.3f, 0.17f);
         pet(p, 0.78f, 0.3f, 0.17f);
         pet(p, 0.22f, 0.74f, 0.17f);
         // Drawn before the pink face and 0.05 wider, so it is left showing as a ring round the
         // odd one.
         p.ellipse(0.78f, 0.74f, 0.22f, 0.22f, kYellow, false);
         pet(p, 0.78f, 0.74f, 0.17f, kPink);
     }},
    {"slide", [](const Pen& p, Rgb) {
         // Eight tiles for nine cells: i = 7 lands in column 1, row 2, which leaves the last cell,
         // from 0.67 to 0.95 both ways, free for the arrow.
         for (int i = 0; i < 8; ++i) {
             float x = 0.05f + 0.31f * (i % 3), y = 0.05f + 0.31f * (i / 3);
             p.box(x, y, x + 0.28f, y + 0.28f, i % 2 ? kPet : kWhite);
         }
         p.line(0.73f, 0.78f, 0.9f, 0.78f, 0.05f, kDark);
         p.polygon({{0.9f, 0.7f}, {0.98f, 0.78f}, {0.9f, 0.86f}}, kDark);
     }},
    {"bubblegum", [](const Pen& p, Rgb) {
         pet(p, 0.5f, 0.72f, 0.24f);
         // The bubble reaches down to 0.62 and the pet's eyes begin at about 0.64, so it covers
         // the top of the face without hiding them.
         p.ellipse(0.5f, 0.34f, 0.3f, 0.28f, kPink);
         p.ellipse(0.4f, 0.24f, 0.08f, 0.06f, kWhite, false);
     }},
    {"teddyattack", [](const Pen& p, Rgb) {
         p.ellipse(0.24f, 0.22f, 0.14f, 0.14f, kWood);
         p.ellipse(0.76f, 0.22f, 0.14f, 0.14f, kWood);
         p.ellipse(0.5f, 0.55f, 0.4f, 0.38f, kWood);
         p.ellipse(0.36f, 0.48f, 0.06f, 0.07f, kDark, false);
         p.ellipse(0.64f, 0.48f, 0.06f, 0.07f, kDark, false);
         p.ellipse(0.5f, 0.7f, 0.13f, 0.09f, kWhite, false);
         // A tap on it.
         p.polygon({{0.78f, 0.62f}, {0.98f, 0.7f}, {0.86f, 0.74f}, {0.9f, 0.96f}}, kYellow);
     }},
    {"bowling", [](const Pen& p, Rgb) {
         for (float x : {0.52f, 0.7f, 0.88f}) {
             p.ellipse(x, 0.26f, 0.07f, 0.08f, kWhite);
             p.ellipse(x, 0.5f, 0.09f, 0.17f, kWhite);
             // The band hides the seam where the head, ending at 0.34, meets the body, starting at
             // 0.33.
             p.box(x - 0.06f, 0.32f, x + 0.06f, 0.36f, kRed, false);
         }
         p.ellipse(0.26f, 0.72f, 0.22f, 0.22f, kBlue);
         for (auto [x, y] : {std::pair{0.2f, 0.64f}, {0.3f, 0.62f}, {0.26f, 0.72f}}) p.ellipse(x, y, 0.03f, 0.03f, kDark, false);
     }},
    {"fruitbounce", [](const Pen& p, Rgb) {
         p.ellipse(0.5f, 0.3f, 0.2f, 0.2f, kRed);
         p.ellipse(0.58f, 0.1f, 0.08f, 0.04f, kGreen, false);
         for (float y : {0.56f, 0.64f}) p.line(0.3f, y, 0.7f, y + 0.04f, 0.03f, kWhite);
         p.box(0.15f, 0.78f, 0.85f, 0.88f, kGrey);
         for (float x : {0.2f, 0.8f}) p.line(x, 0.88f, x, 0.98f, 0.05f, kDark);
     }},
    {"sortthetool", [](const Pen& p, Rgb) {
         // A hammer and a wrench, crossed.
         p.line(0.2f, 0.9f, 0.62f, 0.26f, 0.08f, kWood);
         p.polygon({{0.46f, 0.16f}, {0.82f, 0.38f}, {0.76f, 0.48f}, {0.4f, 0.26f}}, kGrey);
         p.line(0.82f, 0.9f, 0.36f, 0.3f, 0.08f, kGrey);
         p.ellipse(0.32f, 0.24f, 0.12f, 0.12f, kGrey);
         // The notch reaches just past the head's upper edge, so the wrench's jaw looks open. It
         // is painted black, not cut out to transparency.
         p.ellipse(0.3f, 0.18f, 0.06f, 0.06f, {0, 0, 0}, false);
     }},
    {"cardswap", [](const Pen& p, Rgb) {
         p.box(0.06f, 0.18f, 0.46f, 0.82f, kWhite);
         p.ellipse(0.26f, 0.5f, 0.1f, 0.12f, kRed, false);
         p.box(0.54f, 0.18f, 0.94f, 0.82f, kBlue);
         p.line(0.3f, 0.08f, 0.7f, 0.08f, 0.04f, kWhite);
         p.polygon({{0.7f, 0.02f}, {0.78f, 0.08f}, {0.7f, 0.14f}}, kWhite);
         p.line(0.3f, 0.92f, 0.7f, 0.92f, 0.04f, kWhite);
         p.polygon({{0.3f, 0.86f}, {0.22f, 0.92f}, {0.3f, 0.98f}}, kWhite);
     }},
    {"tilematching", [](const Pen& p, Rgb) {
         // Read row by row: i = 5, a blue, goes to column 2, row 1, at x = 0.67, y = 0.36.
         const Rgb tiles[] = {kRed, kYellow, kYellow, kPurple, kRed, kBlue, kBlue, kPurple, kGreen};
         for (int i = 0; i < 9; ++i) {
             float x = 0.05f + 0.31f * (i % 3), y = 0.05f + 0.31f * (i / 3);
             p.box(x, y, x + 0.28f, y + 0.28f, tiles[i]);
         }
     }},
    {"bubbleshooter", [](const Pen& p, Rgb) {
         const Rgb bubbles[] = {kRed, kBlue, kYellow, kGreen, kPurple};
         for (int i = 0; i < 5; ++i) p.ellipse(0.14f + 0.18f * i, 0.14f, 0.09f, 0.09f, bubbles[i]);
         // Shifted by half the 0.18 spacing, so each bubble sits between two of the row above.
         for (int i = 0; i < 4; ++i) p.ellipse(0.23f + 0.18f * i, 0.3f, 0.09f, 0.09f, bubbles[(i + 2) % 5]);
         p.line(0.5f, 0.92f, 0.62f, 0.52f, 0.06f, kWhite);
         p.ellipse(0.5f, 0.86f, 0.1f, 0.1f, kRed);
     }},
    {"fruitbasket", [](const Pen& p, Rgb) {
         p.ellipse(0.5f, 0.16f, 0.13f, 0.13f, kRed);
         p.ellipse(0.28f, 0.34f, 0.1f, 0.1f, kYellow);
         p.polygon({{0.06f, 0.52f}, {0.94f, 0.52f}, {0.8f, 0.96f}, {0.2f, 0.96f}}, kWood);
         for (float x : {0.35f, 0.5f, 0.65f}) p.line(x, 0.54f, x, 0.94f, 0.04f, shade(kWood, 0.6f));
     }},
    {"flappyfruit", [](const Pen& p, Rgb) {
         p.box(0.74f, 0.0f, 0.96f, 0.3f, kGreen);
         p.box(0.74f, 0.66f, 0.96f, 1.0f, kGreen);
         p.ellipse(0.36f, 0.5f, 0.22f, 0.22f, kOrange);
         p.ellipse(0.26f, 0.4f, 0.14f, 0.08f, kWhite);
         p.ellipse(0.46f, 0.44f, 0.04f, 0.05f, kDark, false);
     }},
};

} // namespace

const std::map<std::string, ItemPainter>& gameMarks() { return kGames; }

} // namespace assets
