/*
 * Finds the painter for a kind's name and runs it on a surface in the colour given. The names come
 * from three tables, the general items here, then the foods, then the mini-game marks, and
 * painterOf is the one place that searches them. isItemKind and paintItem both go through it, so a
 * kind reported as known is one that can be painted. Painters keep no state: they take a Pen over
 * the surface and a colour, measure in fractions with y downwards, and paint back to front.
 */
#include "Items.h"

#include "Foods.h"
#include "Games.h"
#include "Pen.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace assets {
namespace {

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. A key listed twice would not be reported: the map keeps just one of
// the two painters.
const std::map<std::string, ItemPainter>& items() {
    static const std::map<std::string, ItemPainter> table = {
        {"meal", [](const Pen& p, Rgb c) {
             p.ellipse(0.5f, 0.72f, 0.46f, 0.2f, kWhite);
             p.ellipse(0.5f, 0.55f, 0.32f, 0.3f, c);
         }},
        {"drink", [](const Pen& p, Rgb c) {
             // The straw goes first so that the glass, which starts at y = 0.2, hides its lower
             // part and only the top sticks out.
             p.line(0.58f, 0.05f, 0.5f, 0.5f, 0.06f, {240, 80, 80});
             p.polygon({{0.22f, 0.2f}, {0.78f, 0.2f}, {0.68f, 0.95f}, {0.32f, 0.95f}}, {220, 235, 245});
             // The drink is inset from the glass on all sides and starts lower, at 0.38, which
             // leaves an empty strip under the brim.
             p.polygon({{0.26f, 0.38f}, {0.74f, 0.38f}, {0.66f, 0.9f}, {0.34f, 0.9f}}, c);
         }},
        {"fruit", [](const Pen& p, Rgb c) {
             p.ellipse(0.5f, 0.58f, 0.4f, 0.38f, c);
             p.line(0.5f, 0.24f, 0.54f, 0.06f, 0.06f, kBrown);
             p.ellipse(0.66f, 0.14f, 0.14f, 0.07f, kGreen);
         }},
        {"veggie", [](const Pen& p, Rgb c) {
             p.ellipse(0.4f, 0.16f, 0.1f, 0.15f, kGreen);
             p.ellipse(0.6f, 0.16f, 0.1f, 0.15f, kGreen);
             p.polygon({{0.2f, 0.28f}, {0.8f, 0.28f}, {0.5f, 0.97f}}, c);
         }},
        {"sweet", [](const Pen& p, Rgb c) {
             p.line(0.5f, 0.5f, 0.5f, 0.98f, 0.08f, kWhite);
             p.ellipse(0.5f, 0.36f, 0.34f, 0.32f, c);
             // A factor above 1 lightens and one below 1 darkens, so details stay tied to the
             // entry's colour. Here a light ring between two areas of the plain colour makes the
             // swirl.
             p.ellipse(0.5f, 0.36f, 0.18f, 0.17f, shade(c, 1.35f), false);
             p.ellipse(0.5f, 0.36f, 0.07f, 0.07f, c, false);
         }},
        {"hat", [](const Pen& p, Rgb c) {
             // The brim is drawn first because the crown's base, at y = 0.8, runs through its
             // middle and must cover its far edge.
             p.ellipse(0.5f, 0.8f, 0.48f, 0.16f, shade(c, 0.8f));
             p.polygon({{0.25f, 0.8f}, {0.75f, 0.8f}, {0.68f, 0.1f}, {0.32f, 0.1f}}, c);
             p.box(0.27f, 0.58f, 0.73f, 0.68f, kWhite, false);
         }},
        {"glasses", [](const Pen& p, Rgb c) {
             for (float x : {0.27f, 0.73f}) {
                 // The rims meet exactly in the middle, 0.27 + 0.23 = 0.73 - 0.23 = 0.5. The
                 // smaller lens drawn over each leaves a frame 0.07 wide at the sides.
                 p.ellipse(x, 0.5f, 0.23f, 0.38f, c);
                 p.ellipse(x, 0.5f, 0.16f, 0.26f, {200, 230, 255}, false);
             }
             p.line(0.45f, 0.45f, 0.55f, 0.45f, 0.08f, c);
         }},
        {"mustache", [](const Pen& p, Rgb c) {
             p.ellipse(0.3f, 0.5f, 0.28f, 0.3f, c);
             p.ellipse(0.7f, 0.5f, 0.28f, 0.3f, c);
         }},
        {"scarf", [](const Pen& p, Rgb c) {
             p.box(0.04f, 0.2f, 0.96f, 0.55f, c);
             p.box(0.6f, 0.45f, 0.8f, 0.96f, shade(c, 0.85f));
             for (float x : {0.25f, 0.5f, 0.75f}) p.line(x, 0.22f, x, 0.53f, 0.05f, kWhite);
         }},
        {"wings", [](const Pen& p, Rgb c) {
             p.ellipse(0.22f, 0.45f, 0.2f, 0.4f, c);
             p.ellipse(0.78f, 0.45f, 0.2f, 0.4f, c);
         }},
        {"tail", [](const Pen& p, Rgb c) {
             p.line(0.2f, 0.85f, 0.45f, 0.45f, 0.18f, c);
             p.line(0.45f, 0.45f, 0.7f, 0.2f, 0.18f, c);
             p.ellipse(0.74f, 0.18f, 0.16f, 0.14f, shade(c, 1.3f));
         }},
        {"costume", [](const Pen& p, Rgb c) {
             p.polygon({{0.2f, 0.1f}, {0.8f, 0.1f}, {0.95f, 0.95f}, {0.05f, 0.95f}}, c);
             p.ellipse(0.5f, 0.1f, 0.2f, 0.1f, shade(c, 1.3f));
             for (float y : {0.4f, 0.6f, 0.8f}) p.ellipse(0.5f, y, 0.04f, 0.04f, kWhite, false);
         }},
        {"pattern", [](const Pen& p, Rgb c) {
             // Dots alone, with nothing painted between them: the pet look lays this picture over
             // a coloured body, which has to show through. The index runs row by row, so i = 5 is
             // centred at (0.8, 0.5).
             for (int i = 0; i < 9; ++i) p.ellipse(0.2f + 0.3f * (i % 3), 0.2f + 0.3f * (i / 3), 0.07f, 0.08f, c, false);
         }},
        {"hair", [](const Pen& p, Rgb c) {
             // Bases are 0.36 wide but only 0.25 apart, so the tufts overlap into one mass at the
             // bottom and part towards their tips.
             for (float x : {0.25f, 0.5f, 0.75f}) p.polygon({{x - 0.18f, 0.95f}, {x + 0.18f, 0.95f}, {x + 0.05f, 0.05f}}, c);
         }},
        {"lashes", [](const Pen& p, Rgb c) {
             // The upper end moves away from the middle in proportion to its distance from it,
             // which fans the lashes out: x = 0.2 ends at 0.08 and x = 0.6 at 0.64.
             for (float x : {0.2f, 0.4f, 0.6f, 0.8f}) p.line(x, 0.8f, x + (x - 0.5f) * 0.4f, 0.2f, 0.08f, c);
         }},
        {"ears", [](const Pen& p, Rgb c) {
             p.ellipse(0.5f, 0.5f, 0.45f, 0.47f, c);
             p.ellipse(0.5f, 0.55f, 0.25f, 0.3f, shade(c, 1.35f), false);
         }},
        {"rug", [](const Pen& p, Rgb c) {
             p.ellipse(0.5f, 0.5f, 0.49f, 0.46f, c);
             p.ellipse(0.5f, 0.5f, 0.34f, 0.3f, shade(c, 1.3f));
             p.ellipse(0.5f, 0.5f, 0.18f, 0.15f, c, false);
         }},
        {"walldeco", [](const Pen& p, Rgb c) {
             p.box(0.04f, 0.04f, 0.96f, 0.96f, c);
             p.box(0.15f, 0.15f, 0.85f, 0.85f, {170, 215, 250}, false);
             p.polygon({{0.15f, 0.85f}, {0.45f, 0.4f}, {0.7f, 0.85f}}, kGreen);
             p.ellipse(0.7f, 0.32f, 0.08f, 0.08f, kGold, false);
         }},
        {"floordeco", [](const Pen& p, Rgb c) {
             p.ellipse(0.5f, 0.32f, 0.4f, 0.3f, kGreen);
             p.ellipse(0.5f, 0.3f, 0.16f, 0.14f, c, false);
             // The pot's top, at 0.6, lies just above the foliage's lowest point, at 0.62, so
             // drawing it last leaves no gap between them.
             p.polygon({{0.25f, 0.6f}, {0.75f, 0.6f}, {0.65f, 0.97f}, {0.35f, 0.97f}}, c);
         }},
        {"windowdeco", [](const Pen& p, Rgb c) {
             p.box(0.12f, 0.08f, 0.88f, 0.92f, {170, 215, 250});
             p.polygon({{0.04f, 0.04f}, {0.42f, 0.04f}, {0.2f, 0.96f}, {0.04f, 0.96f}}, c);
             p.polygon({{0.58f, 0.04f}, {0.96f, 0.04f}, {0.96f, 0.96f}, {0.8f, 0.96f}}, c);
             // The rod comes last, to cover the top edges of both curtains and of the pane.
             p.box(0.0f, 0.0f, 1.0f, 0.07f, shade(c, 0.7f));
         }},
        {"ball", [](const Pen& p, Rgb c) {
             p.ellipse(0.5f, 0.5f, 0.48f, 0.48f, c);
             p.line(0.04f, 0.5f, 0.96f, 0.5f, 0.08f, shade(c, 0.5f));
             p.line(0.5f, 0.04f, 0.5f, 0.96f, 0.08f, shade(c, 0.5f));
         }},
        {"teddy", [](const Pen& p, Rgb c) {
             p.ellipse(0.22f, 0.22f, 0.16f, 0.16f, c);
             p.ellipse(0.78f, 0.22f, 0.16f, 0.16f, c);
             p.ellipse(0.5f, 0.55f, 0.42f, 0.42f, c);
             p.ellipse(0.36f, 0.48f, 0.06f, 0.07f, kDark, false);
             p.ellipse(0.64f, 0.48f, 0.06f, 0.07f, kDark, false);
             p.ellipse(0.5f, 0.7f, 0.14f, 0.1f, kWhite, false);
             p.ellipse(0.5f, 0.66f, 0.05f, 0.04f, kDark, false);
         }},
        {"bomb", [](const Pen& p, Rgb c) {
             p.line(0.6f, 0.3f, 0.78f, 0.08f, 0.07f, kBrown);
             p.ellipse(0.82f, 0.07f, 0.07f, 0.06f, {255, 150, 0}, false);
             // The body follows the fuse because the fuse's lower end lies inside it and should
             // disappear there.
             p.ellipse(0.46f, 0.6f, 0.4f, 0.38f, c);
             p.ellipse(0.34f, 0.48f, 0.08f, 0.07f, shade(c, 2.5f), false);
         }},
        {"clock", [](const Pen& p, Rgb c) {
             p.ellipse(0.5f, 0.5f, 0.47f, 0.47f, c);
             p.ellipse(0.5f, 0.5f, 0.37f, 0.37f, kWhite, false);
             p.line(0.5f, 0.5f, 0.5f, 0.22f, 0.07f, kDark);
             p.line(0.5f, 0.5f, 0.7f, 0.55f, 0.07f, kDark);
         }},
        {"coin", [](const Pen& p, Rgb c) {
             p.ellipse(0.5f, 0.5f, 0.47f, 0.47f, c);
             p.ellipse(0.5f, 0.5f, 0.3f, 0.3f, shade(c, 1.2f));
         }},
        {"cloud", [](const Pen& p, Rgb c) {
             // The three puffs overlap and share one colour, so they merge into a single
             // silhouette.
             p.ellipse(0.3f, 0.6f, 0.26f, 0.3f, c, false);
             p.ellipse(0.55f, 0.45f, 0.3f, 0.38f, c, false);
             p.ellipse(0.75f, 0.62f, 0.23f, 0.28f, c, false);
         }},
        {"bubble", [](const Pen& p, Rgb c) {
             p.ellipse(0.5f, 0.5f, 0.48f, 0.48f, c);
             p.ellipse(0.35f, 0.32f, 0.12f, 0.09f, kWhite, false);
         }},
        {"potion", [](const Pen& p, Rgb c) {
             p.box(0.38f, 0.04f, 0.62f, 0.38f, {220, 235, 245});
             p.box(0.34f, 0.0f, 0.66f, 0.08f, kBrown, false);
             p.ellipse(0.5f, 0.66f, 0.44f, 0.32f, c);
             p.ellipse(0.36f, 0.58f, 0.08f, 0.07f, kWhite, false);
         }},
        {"gift", [](const Pen& p, Rgb c) {
             p.box(0.08f, 0.3f, 0.92f, 0.96f, c);
             p.box(0.42f, 0.3f, 0.58f, 0.96f, kGold, false);
             p.ellipse(0.34f, 0.2f, 0.16f, 0.1f, kGold);
             p.ellipse(0.66f, 0.2f, 0.16f, 0.1f, kGold);
         }},
        {"poo", [](const Pen& p, Rgb c) {
             p.ellipse(0.5f, 0.8f, 0.46f, 0.18f, c);
             p.ellipse(0.5f, 0.55f, 0.34f, 0.16f, c);
             p.ellipse(0.5f, 0.32f, 0.2f, 0.14f, c);
         }},
        {"crate", [](const Pen& p, Rgb c) {
             p.box(0.02f, 0.02f, 0.98f, 0.98f, c);
             for (float y : {0.34f, 0.66f}) p.line(0.05f, y, 0.95f, y, 0.05f, shade(c, 0.6f));
         }},
        {"soap", [](const Pen& p, Rgb c) {
             p.ellipse(0.5f, 0.55f, 0.46f, 0.36f, c);
             p.ellipse(0.4f, 0.45f, 0.14f, 0.1f, kWhite, false);
         }},
        {"basket", [](const Pen& p, Rgb c) {
             p.polygon({{0.02f, 0.3f}, {0.98f, 0.3f}, {0.82f, 0.98f}, {0.18f, 0.98f}}, c);
             for (float x : {0.3f, 0.5f, 0.7f}) p.line(x, 0.32f, x, 0.96f, 0.05f, shade(c, 0.6f));
         }},
        {"badge", [](const Pen& p, Rgb c) {
             // A five-pointed star round a disc: the number the game writes in its middle lies on
             // one colour.
             auto star = [](float reach) {
                 // The inner function outlives this call, so it takes reach by value; a reference
                 // would dangle once star returns.
                 return [reach](float x, float y) {
                     // Adding a quarter turn makes angle 0 point straight up, since y grows
                     // downwards, so one tip of the star is at the top.
                     float dx = x - 0.5f, dy = y - 0.52f, angle = std::atan2(dy, dx) + 1.5708f;
                     // The full turn added first keeps fmod's argument positive. t is then the
                     // position within one fifth of the circle, from 0 up to 1.
                     float t = std::fmod(angle + 6.2832f, 1.2566f) / 1.2566f;
                     // The edge is farthest out at t = 0, a tip, and nearest at t = 0.5, a valley:
                     // reach 0.5 gives radii of 0.5 and 0.21.
                     float radius = reach * (0.42f + 0.58f * std::abs(t - 0.5f) * 2);
                     return dx * dx + dy * dy <= radius * radius;
                 };
             };
             p.fill(star(0.5f), shade(c, 0.55f));
             p.fill(star(0.44f), c);
             // With radius 0.24 the disc reaches past the valleys of both stars, 0.21 and about
             // 0.185, so no dark rim comes nearer to the centre than that.
             p.ellipse(0.5f, 0.52f, 0.24f, 0.24f, c, false);
         }},
        {"smile", [](const Pen& p, Rgb) {
             // A face's marks alone, small on transparency: the tinted body under them shows.
             for (float x : {0.36f, 0.64f}) p.ellipse(x, 0.4f, 0.06f, 0.08f, kDark, false);
             // The mouth is a row of dots along a parabola: y is 0.62 at both ends and 0.70 at x =
             // 0.5, lower in the picture, hence a smile. The step of 0.02 is smaller than a dot's
             // radius of 0.025, so they join into one stroke.
             for (float x = 0.34f; x <= 0.66f; x += 0.02f) p.ellipse(x, 0.62f + (1 - Pen::sq((x - 0.5f) / 0.16f)) * 0.08f, 0.025f, 0.025f, kDark, false);
         }},
        {"idcard", [](const Pen& p, Rgb c) {
             // An identity card: a face on the left, lines of text on the right.
             p.box(0.06f, 0.14f, 0.94f, 0.86f, kWhite);
             p.ellipse(0.28f, 0.5f, 0.14f, 0.2f, c);
             for (float y : {0.36f, 0.5f, 0.64f}) p.line(0.5f, y, 0.84f, y, 0.06f, kDark);
         }},
        {"card", [](const Pen& p, Rgb c) {
             p.box(0.03f, 0.03f, 0.97f, 0.97f, kWhite);
             p.box(0.1f, 0.08f, 0.9f, 0.92f, c, false);
         }},
        {"cardback", [](const Pen& p, Rgb c) {
             p.box(0.03f, 0.03f, 0.97f, 0.97f, c);
             // Each stripe moves 0.9 to the right on its way down, so the loop has to start left
             // of the picture for the lower left corner to get stripes: t = -0.6 comes in at the
             // left edge and ends at x = 0.3.
             for (float t = -1; t < 1; t += 0.2f) p.line(t, 0.05f, t + 0.9f, 0.95f, 0.04f, shade(c, 1.3f));
         }},
        {"flash", [](const Pen& p, Rgb c) {
             p.polygon({{0.5f, 0.02f}, {0.62f, 0.38f}, {0.98f, 0.5f}, {0.62f, 0.62f}, {0.5f, 0.98f}, {0.38f, 0.62f}, {0.02f, 0.5f}, {0.38f, 0.38f}}, c);
         }},
        {"platform", [](const Pen& p, Rgb c) {
             p.box(0.0f, 0.3f, 1.0f, 0.9f, c);
             p.box(0.0f, 0.2f, 1.0f, 0.42f, kGreen);
         }},
        {"pipe", [](const Pen& p, Rgb c) {
             p.box(0.1f, 0.0f, 0.9f, 1.0f, c);
             p.box(0.0f, 0.0f, 1.0f, 0.06f, shade(c, 0.8f));
             p.box(0.0f, 0.94f, 1.0f, 1.0f, shade(c, 0.8f));
         }},
        {"missile", [](const Pen& p, Rgb c) {
             p.polygon({{0.3f, 0.2f}, {0.7f, 0.2f}, {0.7f, 0.98f}, {0.3f, 0.98f}}, c);
             p.polygon({{0.3f, 0.2f}, {0.7f, 0.2f}, {0.5f, 0.0f}}, {230, 60, 50});
         }},
        {"backboard", [](const Pen& p, Rgb c) {
             p.box(0.02f, 0.02f, 0.98f, 0.98f, kWhite);
             p.box(0.3f, 0.3f, 0.7f, 0.75f, c);
             p.box(0.36f, 0.36f, 0.64f, 0.69f, kWhite, false);
         }},
        {"rimback", [](const Pen& p, Rgb c) {
             // The far half of the ring, level with the mouth (63 % up the picture).
             p.fill([](float x, float y) {
                 // d is the squared distance from the centre, scaled so that 1 is the outer edge.
                 // The bound of 0.45 leaves a hole about 0.67 as wide as the ring: (0.5, 0.27)
                 // gives 0.69 and is painted, (0.5, 0.33) gives 0.11 and stays clear. The net's
                 // front half uses the same ellipse and bounds, so change both together or the
                 // halves no longer meet.
                 float d = Pen::sq((x - 0.5f) / 0.48f) + Pen::sq((y - 0.37f) / 0.12f);
                 return d <= 1 && d >= 0.45f && y <= 0.37f;
             }, shade(c, 0.7f));
         }},
        {"net", [](const Pen& p, Rgb c) {
             // The bound is a little over 1 because repeated adding of 0.2f can overshoot 1
             // slightly, which would lose the sixth and last strand.
             for (float t = 0; t <= 1.001f; t += 0.2f) {
                 p.line(0.04f + 0.92f * t, 0.4f, 0.25f + 0.5f * t, 0.97f, 0.04f, kWhite);
                 // The same upper end runs to the mirrored lower end, which makes the mesh: for t
                 // = 0 the first strand goes from 0.04 to 0.25 and this one from 0.04 to 0.75.
                 p.line(0.04f + 0.92f * t, 0.4f, 0.25f + 0.5f * (1 - t), 0.97f, 0.03f, {220, 220, 220});
             }
             // The near half of the ring, painted after the strands so that it passes in front of
             // them. Whatever is drawn between the rimback picture and this one appears to go
             // through the hoop.
             p.fill([](float x, float y) {
                 float d = Pen::sq((x - 0.5f) / 0.48f) + Pen::sq((y - 0.37f) / 0.12f);
                 return d <= 1 && d >= 0.45f && y >= 0.37f;
             }, c);
         }},
        {"mountain", [](const Pen& p, Rgb c) {
             p.polygon({{0.0f, 1.0f}, {0.45f, 0.1f}, {0.9f, 1.0f}}, c);
             // The snow follows the slopes: 0.2 below the peak the mountain extends 0.45 * 0.2 /
             // 0.9 = 0.1 to each side, which gives 0.35 and 0.55.
             p.polygon({{0.35f, 0.3f}, {0.45f, 0.1f}, {0.55f, 0.3f}}, kWhite);
             p.polygon({{0.4f, 1.0f}, {0.75f, 0.4f}, {1.0f, 1.0f}}, shade(c, 0.8f));
         }},
        {"hoop", [](const Pen& p, Rgb c) {
             p.fill([](float x, float y) {
                 // Unlike the rimback and net rings this one is whole and nearly round, with a
                 // hole about 0.77 of its outer size that stays transparent.
                 float d = Pen::sq((x - 0.5f) / 0.48f) + Pen::sq((y - 0.5f) / 0.45f);
                 return d <= 1 && d >= 0.6f;
             }, c);
         }},
    };
    return table;
}

// Returns a pointer into one of the tables, which the caller does not own, or null when none has
// the kind.
const ItemPainter* painterOf(const std::string& kind) {
    // The first match wins, so a food or a game sharing a key with an item here, such as "fruit",
    // could never be reached.
    for (const auto* table : {&items(), &foodItems(), &gameMarks()}) {
        auto found = table->find(kind);
        if (found != table->end()) return &found->second;
    }
    return nullptr;
}

} // namespace

// Lets a caller choose another drawing before painting, as tile does when it falls back to a
// button's glyph.
bool isItemKind(const std::string& kind) { return painterOf(kind) != nullptr; }

void paintItem(SDL_Surface* s, const std::string& kind, Rgb color) {
    const ItemPainter* painter = painterOf(kind);
    // Checked before a Pen is made, so an unknown kind leaves the surface as it was.
    if (!painter) throw std::runtime_error("unknown item kind " + kind);
    (*painter)(Pen(s), color);
}

} // namespace assets
