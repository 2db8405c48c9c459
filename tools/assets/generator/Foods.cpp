/*
 * Paints the food and drink pictures, looked up by item name. Every painter gets a pen and the
 * item's main colour, and works in fractions of the picture, with (0, 0) at the top left and y
 * growing downwards. The order of the calls is the layering, since later shapes cover earlier
 * ones, so moving a line can hide a part. Shapes shared by several items are helpers above the
 * table, and foodItems hands the table out.
 */
#include "Foods.h"

#include <tuple>
#include <utility>

namespace assets {
namespace {

constexpr Rgb kCream{255, 244, 214}, kRed{214, 30, 50}, kLeaf{60, 160, 60}, kChocolate{92, 52, 24}, kWafer{222, 170, 96},
    kGlass{215, 235, 248};

// A glass, its drink filling it up to `level` (a fraction from the top of the picture).
void glass(const Pen& p, Rgb drink, float level) {
    p.polygon({{0.24f, 0.18f}, {0.76f, 0.18f}, {0.68f, 0.96f}, {0.32f, 0.96f}}, kGlass);
    // The glass narrows by 0.08 on each side over its height of 0.78, and the inset follows that
    // slope down to the drink's surface. For level 0.36 it is 0.18 * 0.08 / 0.78, about 0.018, so
    // the drink starts at x = 0.288, just inside the wall at 0.258. The level has to lie between
    // the rim at 0.18 and the drink's bottom at 0.92.
    float inset = (level - 0.18f) * 0.08f / 0.78f;
    p.polygon({{0.27f + inset, level}, {0.73f - inset, level}, {0.66f, 0.92f}, {0.34f, 0.92f}}, drink);
}

void straw(const Pen& p) { p.line(0.6f, 0.04f, 0.52f, 0.5f, 0.06f, {240, 80, 80}); }

// A paper cup with pleats under a cupcake's top.
void cupcakeCup(const Pen& p, Rgb c) {
    p.polygon({{0.18f, 0.52f}, {0.82f, 0.52f}, {0.7f, 0.96f}, {0.3f, 0.96f}}, c);
    // The pleats lean towards the middle as the cup narrows: the one at 0.34 ends at 0.388, the
    // one at 0.66 at 0.612, and the middle one stays upright.
    for (float x : {0.34f, 0.5f, 0.66f}) p.line(x, 0.55f, x - (x - 0.5f) * 0.3f, 0.93f, 0.03f, shade(c, 0.7f));
}

// A wafer cone with its criss-cross under a scoop of ice cream.
void cone(const Pen& p) {
    p.polygon({{0.26f, 0.5f}, {0.74f, 0.5f}, {0.5f, 0.98f}}, kWafer);
    // Both lines end on the cone's edges. Its half width is 0.24 over a height of 0.48, so at
    // height t it is (0.98 - t) * 0.5: for t = 0.6 that is 0.19, and the line runs from 0.31 to
    // 0.69.
    for (float t : {0.6f, 0.72f}) p.line(0.5f - (0.98f - t) * 0.5f, t, 0.5f + (0.98f - t) * 0.5f, t, 0.025f, shade(kWafer, 0.7f));
}

// A triangle pointing down with a rounded top, then the leaves over it. It reaches from about r
// above the centre to 1.2 r below it, which callers need to allow for.
void strawberry(const Pen& p, float cx, float cy, float r) {
    p.polygon({{cx - r, cy - r * 0.4f}, {cx + r, cy - r * 0.4f}, {cx, cy + r * 1.2f}}, kRed);
    p.ellipse(cx, cy - r * 0.4f, r, r * 0.45f, kRed, false);
    p.ellipse(cx, cy - r * 0.75f, r * 0.6f, r * 0.3f, kLeaf, false);
}

// The stalk starts at the top of the fruit and is drawn first, so the fruit covers its lower end.
void cherryOn(const Pen& p, float cx, float cy, float r) {
    p.line(cx, cy - r, cx + r * 0.8f, cy - r * 2.6f, 0.03f, {90, 60, 30});
    p.ellipse(cx, cy, r, r, kRed);
}

// The keys are the names that items are looked up by, so renaming one loses its picture. What the
// colour is used for differs by item: mostly the food itself, but the cup in the red velvet
// cupcake and the cone in the candy cone.
const std::map<std::string, ItemPainter> kFoods = {
    // Meals.
    {"bread", [](const Pen& p, Rgb c) {
         p.box(0.1f, 0.45f, 0.9f, 0.88f, c);
         p.ellipse(0.5f, 0.45f, 0.42f, 0.28f, c);
         for (float x : {0.34f, 0.5f, 0.66f}) p.line(x - 0.05f, 0.32f, x + 0.05f, 0.5f, 0.04f, shade(c, 0.7f));
     }},
    {"egg", [](const Pen& p, Rgb c) {
         p.ellipse(0.5f, 0.56f, 0.44f, 0.34f, kWhite);
         p.ellipse(0.42f, 0.5f, 0.16f, 0.16f, c);
         p.ellipse(0.37f, 0.45f, 0.05f, 0.04f, kWhite, false);
     }},
    {"chicken", [](const Pen& p, Rgb c) {
         // The bone goes first: its inner end at (0.62, 0.62) lies within the meat drawn last, so
         // it seems to stick out of it.
         p.line(0.62f, 0.62f, 0.86f, 0.86f, 0.12f, kCream);
         p.ellipse(0.85f, 0.8f, 0.07f, 0.07f, kCream);
         p.ellipse(0.92f, 0.9f, 0.07f, 0.07f, kCream);
         p.ellipse(0.42f, 0.42f, 0.34f, 0.3f, c);
     }},
    {"burger", [](const Pen& p, Rgb c) {
         p.ellipse(0.5f, 0.36f, 0.44f, 0.24f, c);
         p.box(0.06f, 0.5f, 0.94f, 0.58f, kLeaf, false);
         // Starts at 0.57, a little above the lettuce's lower edge at 0.58, so no gap shows
         // between the layers.
         p.box(0.1f, 0.57f, 0.9f, 0.7f, kChocolate);
         p.box(0.08f, 0.7f, 0.92f, 0.84f, c);
         for (float x : {0.32f, 0.5f, 0.68f}) p.ellipse(x, 0.26f, 0.03f, 0.02f, kCream, false);
     }},
    {"pizza", [](const Pen& p, Rgb c) {
         p.polygon({{0.08f, 0.12f}, {0.92f, 0.12f}, {0.5f, 0.96f}}, c);
         p.box(0.06f, 0.06f, 0.94f, 0.2f, kWafer);
         // Only the first pair names its type; the list takes its type from it and the other
         // braces are converted.
         for (auto [x, y] : {std::pair{0.36f, 0.32f}, {0.62f, 0.34f}, {0.5f, 0.58f}}) p.ellipse(x, y, 0.07f, 0.06f, kRed);
     }},
    {"hotdog", [](const Pen& p, Rgb c) {
         p.ellipse(0.5f, 0.58f, 0.46f, 0.22f, kWafer);
         p.ellipse(0.5f, 0.48f, 0.48f, 0.11f, c);
         // Short strokes 0.16 apart, each rising to the right, make up the zigzag of sauce.
         for (float x = 0.18f; x < 0.82f; x += 0.16f) p.line(x, 0.5f, x + 0.08f, 0.44f, 0.03f, {255, 210, 0});
     }},
    // Drinks.
    {"water", [](const Pen& p, Rgb c) {
         glass(p, c, 0.34f);
         p.ellipse(0.42f, 0.55f, 0.03f, 0.03f, kWhite, false);
         p.ellipse(0.55f, 0.7f, 0.025f, 0.025f, kWhite, false);
     }},
    {"tea", [](const Pen& p, Rgb c) {
         p.ellipse(0.5f, 0.86f, 0.46f, 0.1f, kWhite);
         // The handle is drawn before the cup, which then covers the side where the two meet.
         p.ellipse(0.84f, 0.5f, 0.12f, 0.14f, kWhite);
         p.ellipse(0.84f, 0.5f, 0.06f, 0.07f, {0, 0, 0}, false);
         p.polygon({{0.14f, 0.3f}, {0.82f, 0.3f}, {0.7f, 0.82f}, {0.26f, 0.82f}}, kWhite);
         p.ellipse(0.48f, 0.34f, 0.3f, 0.06f, c, false);
     }},
    {"grapejuice", [](const Pen& p, Rgb c) {
         // The straw goes behind the glass, so only the part above the rim at 0.18 stays in view.
         straw(p);
         glass(p, c, 0.36f);
         for (auto [x, y] : {std::pair{0.2f, 0.14f}, {0.3f, 0.14f}, {0.25f, 0.23f}}) p.ellipse(x, y, 0.065f, 0.065f, shade(c, 1.4f));
     }},
    {"lemonjuice", [](const Pen& p, Rgb c) {
         glass(p, c, 0.36f);
         p.ellipse(0.76f, 0.2f, 0.17f, 0.17f, {255, 225, 40});
         p.ellipse(0.76f, 0.2f, 0.11f, 0.11f, {255, 245, 160}, false);
     }},
    {"strawberryjuice", [](const Pen& p, Rgb c) {
         straw(p);
         glass(p, c, 0.36f);
         strawberry(p, 0.24f, 0.17f, 0.1f);
     }},
    {"hotchocolate", [](const Pen& p, Rgb c) {
         // As with the tea, the handle comes first and the mug's side at x = 0.8 covers its inner
         // part.
         p.ellipse(0.86f, 0.58f, 0.12f, 0.16f, {200, 60, 60});
         p.ellipse(0.86f, 0.58f, 0.06f, 0.08f, {0, 0, 0}, false);
         p.box(0.14f, 0.34f, 0.8f, 0.94f, {200, 60, 60});
         p.ellipse(0.47f, 0.34f, 0.33f, 0.07f, c, false);
         p.ellipse(0.4f, 0.22f, 0.16f, 0.1f, kWhite);
         p.ellipse(0.56f, 0.2f, 0.14f, 0.12f, kWhite);
     }},
    // Fruits.
    {"greenapple", [](const Pen& p, Rgb c) {
         p.ellipse(0.36f, 0.58f, 0.3f, 0.36f, c);
         p.ellipse(0.64f, 0.58f, 0.3f, 0.36f, c);
         p.line(0.5f, 0.28f, 0.54f, 0.08f, 0.06f, kBrown);
         p.ellipse(0.68f, 0.14f, 0.14f, 0.07f, kLeaf);
     }},
    {"pear", [](const Pen& p, Rgb c) {
         p.ellipse(0.5f, 0.7f, 0.34f, 0.28f, c);
         p.ellipse(0.5f, 0.38f, 0.2f, 0.24f, c);
         // Lies across the join of the two ellipses in the same colour, so that they read as one
         // body.
         p.ellipse(0.5f, 0.6f, 0.3f, 0.2f, c, false);
         p.line(0.5f, 0.16f, 0.46f, 0.03f, 0.05f, kBrown);
     }},
    {"banana", [](const Pen& p, Rgb c) {
         // A crescent: a disc with a higher disc taken out of it.
         p.fill([](float x, float y) {
             // A point belongs to the crescent if it is inside the outer ellipse and outside the
             // inner one. On the middle line x = 0.5 that leaves y from 0.74 to 0.92.
             float outer = Pen::sq((x - 0.5f) / 0.46f) + Pen::sq((y - 0.36f) / 0.56f);
             float inner = Pen::sq((x - 0.5f) / 0.4f) + Pen::sq((y - 0.18f) / 0.56f);
             return outer <= 1 && inner > 1;
         }, shade(c, 0.7f));
         p.fill([](float x, float y) {
             // The lighter crescent leaves y from 0.74 to 0.88 on the middle line, so the darker
             // one below remains as a shaded lower edge.
             float outer = Pen::sq((x - 0.5f) / 0.43f) + Pen::sq((y - 0.36f) / 0.52f);
             float inner = Pen::sq((x - 0.5f) / 0.42f) + Pen::sq((y - 0.16f) / 0.58f);
             return outer <= 1 && inner > 1;
         }, c);
         p.ellipse(0.08f, 0.4f, 0.05f, 0.05f, kBrown, false);
     }},
    {"cherry", [](const Pen& p, Rgb c) {
         p.line(0.3f, 0.66f, 0.56f, 0.1f, 0.04f, kLeaf);
         p.line(0.72f, 0.7f, 0.56f, 0.1f, 0.04f, kLeaf);
         p.ellipse(0.66f, 0.1f, 0.12f, 0.06f, kLeaf, false);
         p.ellipse(0.3f, 0.74f, 0.2f, 0.2f, c);
         p.ellipse(0.72f, 0.76f, 0.2f, 0.2f, c);
     }},
    {"watermelon", [](const Pen& p, Rgb c) {
         // The test on y cuts the ellipse flat at 0.3. The rind reaches down to 0.92 and the flesh
         // over it to 0.82, which leaves a green rim of 0.1 at the bottom.
         p.fill([](float x, float y) { return y >= 0.3f && Pen::sq((x - 0.5f) / 0.48f) + Pen::sq((y - 0.3f) / 0.62f) <= 1; }, kLeaf);
         p.fill([](float x, float y) { return y >= 0.3f && Pen::sq((x - 0.5f) / 0.4f) + Pen::sq((y - 0.3f) / 0.52f) <= 1; }, c);
         for (auto [x, y] : {std::pair{0.35f, 0.45f}, {0.5f, 0.55f}, {0.65f, 0.45f}, {0.5f, 0.4f}}) p.ellipse(x, y, 0.025f, 0.04f, {30, 30, 30}, false);
     }},
    // Veggies.
    {"carrot", [](const Pen& p, Rgb c) {
         p.ellipse(0.4f, 0.16f, 0.1f, 0.15f, kLeaf);
         p.ellipse(0.6f, 0.16f, 0.1f, 0.15f, kLeaf);
         p.polygon({{0.2f, 0.28f}, {0.8f, 0.28f}, {0.5f, 0.97f}}, c);
         for (float y : {0.45f, 0.62f}) p.line(0.38f, y, 0.5f, y, 0.03f, shade(c, 0.7f));
     }},
    {"eggplant", [](const Pen& p, Rgb c) {
         p.fill([](float x, float y) {
             // Turns the point into the fruit's own axes, u along it and v across. As 0.8 and 0.6
             // squared add up to 1, this rotates without scaling, and the fruit slopes down to the
             // right.
             float u = (x - 0.55f) * 0.8f + (y - 0.58f) * 0.6f, v = -(x - 0.55f) * 0.6f + (y - 0.58f) * 0.8f;
             return Pen::sq(u / 0.42f) + Pen::sq(v / 0.24f) <= 1;
         }, c);
         // Covers the upper left end of the fruit, which lies near (0.21, 0.33).
         p.polygon({{0.14f, 0.2f}, {0.34f, 0.12f}, {0.4f, 0.32f}, {0.22f, 0.4f}}, kLeaf);
         p.line(0.2f, 0.2f, 0.1f, 0.06f, 0.06f, kLeaf);
     }},
    {"radish", [](const Pen& p, Rgb c) {
         p.ellipse(0.38f, 0.18f, 0.1f, 0.17f, kLeaf);
         p.ellipse(0.62f, 0.18f, 0.1f, 0.17f, kLeaf);
         p.line(0.5f, 0.7f, 0.5f, 0.98f, 0.03f, kCream);
         p.ellipse(0.5f, 0.56f, 0.3f, 0.26f, c);
         p.ellipse(0.5f, 0.74f, 0.12f, 0.06f, kWhite, false);
     }},
    {"broccoli", [](const Pen& p, Rgb c) {
         p.polygon({{0.4f, 0.5f}, {0.6f, 0.5f}, {0.64f, 0.96f}, {0.36f, 0.96f}}, shade(c, 1.4f));
         for (auto [x, y] : {std::pair{0.28f, 0.4f}, {0.5f, 0.28f}, {0.72f, 0.4f}, {0.4f, 0.5f}, {0.6f, 0.5f}}) p.ellipse(x, y, 0.2f, 0.18f, c);
     }},
    {"sugarcane", [](const Pen& p, Rgb c) {
         for (float x : {0.3f, 0.5f, 0.7f}) {
             p.line(x - 0.1f, 0.95f, x + 0.1f, 0.08f, 0.12f, c);
             // The joints follow the leaning stalk, with t running from its top to its foot. For
             // the stalk at x = 0.5 and t = 0.3 the joint is centred on x = 0.4 + 0.2 * 0.7 = 0.54
             // and y = 0.08 + 0.87 * 0.3 = 0.341.
             for (float t : {0.3f, 0.55f, 0.8f}) p.line(x - 0.1f + 0.2f * (1 - t) - 0.05f, 0.08f + 0.87f * t, x - 0.1f + 0.2f * (1 - t) + 0.05f, 0.08f + 0.87f * t, 0.03f, shade(c, 0.6f));
         }
         p.ellipse(0.8f, 0.1f, 0.14f, 0.06f, kLeaf, false);
     }},
    // Sweets.
    {"cookie", [](const Pen& p, Rgb c) {
         p.ellipse(0.5f, 0.5f, 0.46f, 0.46f, c);
         for (auto [x, y] : {std::pair{0.35f, 0.35f}, {0.62f, 0.3f}, {0.5f, 0.55f}, {0.3f, 0.65f}, {0.7f, 0.66f}}) p.ellipse(x, y, 0.06f, 0.05f, kChocolate, false);
     }},
    {"candycone", [](const Pen& p, Rgb c) {
         // k picks the sweet's colour below, so it must stay within 0 to 2.
         for (auto [x, y, k] : {std::tuple{0.32f, 0.28f, 0}, {0.5f, 0.2f, 1}, {0.68f, 0.28f, 2}}) {
             const Rgb sweets[] = {{255, 80, 120}, {80, 200, 255}, {255, 220, 60}};
             p.ellipse(x, y, 0.14f, 0.14f, sweets[k]);
         }
         // Drawn after the sweets, so that it hides their lower parts and they seem to sit inside.
         p.polygon({{0.14f, 0.34f}, {0.86f, 0.34f}, {0.5f, 0.98f}}, c);
         p.line(0.3f, 0.5f, 0.7f, 0.5f, 0.04f, kWhite);
     }},
    {"chocolatebar", [](const Pen& p, Rgb c) {
         p.box(0.2f, 0.06f, 0.8f, 0.6f, c);
         for (float x : {0.4f, 0.6f}) p.line(x, 0.08f, x, 0.58f, 0.03f, shade(c, 0.7f));
         for (float y : {0.24f, 0.42f}) p.line(0.22f, y, 0.78f, y, 0.03f, shade(c, 0.7f));
         // The wrapper starts at 0.52 and covers the bar's lower end at 0.6.
         p.box(0.16f, 0.52f, 0.84f, 0.96f, {200, 40, 60});
         p.box(0.16f, 0.66f, 0.84f, 0.74f, kGold, false);
     }},
    {"chocolatecupcake", [](const Pen& p, Rgb c) {
         cupcakeCup(p, {240, 170, 190});
         p.ellipse(0.5f, 0.48f, 0.36f, 0.12f, c);
         p.ellipse(0.5f, 0.36f, 0.26f, 0.1f, c);
         p.ellipse(0.5f, 0.25f, 0.15f, 0.08f, c);
         p.polygon({{0.44f, 0.2f}, {0.56f, 0.2f}, {0.5f, 0.06f}}, c);
     }},
    {"redvelvetcupcake", [](const Pen& p, Rgb c) {
         // Here the item's colour goes to the cup and the crumbs, while the icing is white; the
         // other cupcakes use it for the icing.
         cupcakeCup(p, c);
         p.ellipse(0.5f, 0.42f, 0.38f, 0.16f, kWhite);
         p.ellipse(0.3f, 0.36f, 0.05f, 0.04f, c, false);
         p.ellipse(0.62f, 0.34f, 0.05f, 0.04f, c, false);
     }},
    {"strawberrycupcake", [](const Pen& p, Rgb c) {
         cupcakeCup(p, {255, 240, 240});
         p.ellipse(0.5f, 0.44f, 0.4f, 0.16f, c);
         strawberry(p, 0.5f, 0.2f, 0.13f);
     }},
    {"vanillacupcake", [](const Pen& p, Rgb c) {
         cupcakeCup(p, {120, 190, 255});
         p.ellipse(0.5f, 0.44f, 0.38f, 0.14f, c);
         p.ellipse(0.5f, 0.32f, 0.22f, 0.12f, c);
         cherryOn(p, 0.5f, 0.18f, 0.08f);
     }},
    {"gingerbread", [](const Pen& p, Rgb c) {
         // Arms and legs start inside the body, which is drawn after them and hides where they
         // join.
         p.line(0.5f, 0.5f, 0.16f, 0.42f, 0.18f, c);
         p.line(0.5f, 0.5f, 0.84f, 0.42f, 0.18f, c);
         p.line(0.46f, 0.6f, 0.28f, 0.94f, 0.2f, c);
         p.line(0.54f, 0.6f, 0.72f, 0.94f, 0.2f, c);
         p.ellipse(0.5f, 0.56f, 0.2f, 0.22f, c);
         p.ellipse(0.5f, 0.2f, 0.17f, 0.16f, c);
         for (float y : {0.5f, 0.62f}) p.ellipse(0.5f, y, 0.03f, 0.03f, kWhite, false);
         for (float x : {0.44f, 0.56f}) p.ellipse(x, 0.17f, 0.025f, 0.025f, kWhite, false);
     }},
    {"cherryicecream", [](const Pen& p, Rgb c) {
         cone(p);
         p.ellipse(0.5f, 0.42f, 0.28f, 0.2f, c);
         cherryOn(p, 0.5f, 0.18f, 0.08f);
     }},
    {"chocolateicecream", [](const Pen& p, Rgb c) {
         cone(p);
         p.ellipse(0.5f, 0.44f, 0.27f, 0.16f, c);
         p.ellipse(0.5f, 0.24f, 0.22f, 0.16f, c);
     }},
    {"vanillaicecream", [](const Pen& p, Rgb c) {
         cone(p);
         // The wafer's foot lies within the scoop drawn next, so it looks pushed into the ice
         // cream.
         p.line(0.6f, 0.36f, 0.78f, 0.06f, 0.08f, kWafer);
         p.ellipse(0.5f, 0.42f, 0.3f, 0.2f, c);
     }},
};

} // namespace

// Gives out a reference to the one table, which lives as long as the program. It is filled during
// start-up, so static objects in other source files must not rely on it while they are being
// built.
const std::map<std::string, ItemPainter>& foodItems() { return kFoods; }

} // namespace assets
