// Menus: hit tests in the item's own space, the select/unselect/activate sequence, alignment,
// images of sprite items, and the touch priorities the game's popups rely on.
#include "GameRig.h"

#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/Scene.h>
#include <engine/TouchDispatcher.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A running scene and fingers at design coordinates.
class MenuTest : public ::testing::Test {
protected:
    // Runs before each test, so a menu added to scene is on stage at once and its touches are
    // live.
    void SetUp() override {
        scene = Scene::create();
        rig.director().runWithScene(scene);
    }

    TouchDispatcher& touches() { return rig.director().touchDispatcher(); }
    void down(Vec2 p, int id = 1) { rig.touchDown(id, p.x, p.y); }
    void move(Vec2 p, int id = 1) { rig.touchMove(id, p.x, p.y); }
    void up(Vec2 p, int id = 1) { rig.touchUp(id, p.x, p.y); }
    void tap(Vec2 p) { rig.tap(p.x, p.y); }

    // An item 100 x 40 centred on the menu's origin, counting its activations.
    MenuItem* button(int* count, float w = 100, float h = 40) {
        // The lambda keeps the pointer, so the counter must outlive the last tap on the item.
        MenuItem* item = MenuItem::create([count](Ref*) { ++*count; });
        // With the default size the item reaches 50 to each side and 20 up and down from its
        // centre; the tap points in the tests are chosen around these two numbers.
        item->setContentSize({w, h});
        return item;
    }

    GameRig rig;
    Scene* scene = nullptr;
};

TEST_F(MenuTest, NewMenuSitsAtTheWindowCentreWithItemsAroundItsOrigin) {
    int hits = 0;
    Menu* menu = Menu::createWithItem(button(&hits));
    scene->addChild(menu);
    EXPECT_EQ(menu->position(), Vec2(384, 512));
    EXPECT_EQ(menu->touchPriority(), -128);
    // 49 and 19 lie just within the half sizes 50 and 20, while 51 below lies just outside. The
    // second tap must leave the count at 1.
    tap({384 - 49, 512 + 19});
    EXPECT_EQ(hits, 1);
    tap({384 + 51, 512});
    EXPECT_EQ(hits, 1);
}

// --- Hit tests -------------------------------------------------------------------------------------

struct HitCase {
    const char* what;
    // Changes one property of the ancestor, the menu or the item before the tap; the rest of the
    // tree stays as the test built it.
    std::function<void(Node* holder, Menu* menu, MenuItem* item)> setup;
    Vec2 point;        // relative to the window centre, where the item is centred
    bool activates;
};

// GoogleTest finds this overload by argument type and prints the case's text in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.what; }

class MenuHit : public MenuTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(MenuHit, ActivatesOnlyWhenTheTouchCounts) {
    int hits = 0;
    // A plain node between scene and menu, so that cases can hide or scale an ancestor which is
    // not itself a menu.
    Node* holder = Node::create();
    scene->addChild(holder);
    Menu* menu = Menu::createWithItem(button(&hits));
    holder->addChild(menu);
    // Setup runs once the tree is on stage, so the cases also cover changes made to a live menu.
    // The cast holds because the only child is the button made above.
    GetParam().setup(holder, menu, static_cast<MenuItem*>(menu->children().front()));
    tap(Vec2(384, 512) + GetParam().point);
    EXPECT_EQ(hits, GetParam().activates ? 1 : 0) << GetParam().what;
}

auto nothing = [](Node*, Menu*, MenuItem*) {};

// Half sizes are 50 x 20, so (50, 20) is the corner itself and still counts. At scale 2 the half
// width is 100, and 90 hits. Turned by 90 degrees the item is 40 wide and 100 tall: (0, 45) is
// within 50, (45, 0) is beyond 20. A holder at scale 0 collapses its content onto the scene's
// origin, which is (-384, -512) from the centre, so that is where the tap goes. Tests are named by
// index because GoogleTest does not accept spaces in parameter names.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuHit,
    ::testing::Values(
        HitCase{"plain hit", nothing, {0, 0}, true},
        HitCase{"corner edge counts", nothing, {50, 20}, true},
        HitCase{"just outside", nothing, {50.5f, 0}, false},
        HitCase{"hidden ancestor", [](Node* h, Menu*, MenuItem*) { h->setVisible(false); }, {0, 0}, false},
        HitCase{"hidden menu", [](Node*, Menu* m, MenuItem*) { m->setVisible(false); }, {0, 0}, false},
        HitCase{"hidden item", [](Node*, Menu*, MenuItem* i) { i->setVisible(false); }, {0, 0}, false},
        HitCase{"touch off", [](Node*, Menu* m, MenuItem*) { m->setTouchEnabled(false); }, {0, 0}, false},
        HitCase{"menu disabled", [](Node*, Menu* m, MenuItem*) { m->setEnabled(false); }, {0, 0}, false},
        HitCase{"item disabled", [](Node*, Menu*, MenuItem* i) { i->setEnabled(false); }, {0, 0}, false},
        HitCase{"item at scale 0", [](Node*, Menu*, MenuItem* i) { i->setScale(0); }, {0, 0}, false},
        HitCase{"ancestor at scale 0", [](Node* h, Menu*, MenuItem*) { h->setScale(0); }, {-384, -512}, false},
        HitCase{"scaled item reaches further", [](Node*, Menu*, MenuItem* i) { i->setScale(2); }, {90, 0}, true},
        HitCase{"rotated item: along its long side now vertical", [](Node*, Menu*, MenuItem* i) { i->setRotation(90); },
                {0, 45}, true},
        HitCase{"rotated item: no longer wide", [](Node*, Menu*, MenuItem* i) { i->setRotation(90); }, {45, 0}, false},
        HitCase{"moved item", [](Node*, Menu*, MenuItem* i) { i->setPosition(200, 0); }, {200, 0}, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(MenuTest, TopmostItemWinsWhereItemsOverlap) {
    int low = 0, high = 0;
    // Both buttons share one place and size, so only their order in the menu can decide. The
    // closing nullptr must not become a child, which the count of 2 checks.
    Menu* menu = Menu::create(button(&low), button(&high), nullptr);
    scene->addChild(menu);
    ASSERT_EQ(menu->childrenCount(), 2u);
    tap({384, 512});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
}

// --- Select, unselect, activate -------------------------------------------------------------------

TEST_F(MenuTest, SelectsFollowsTheFingerAndActivatesOnReleaseInside) {
    Ref* sender = nullptr;
    int calls = 0;
    MenuItem* item = MenuItem::create([&](Ref* s) { sender = s; ++calls; });
    item->setContentSize({100, 40});
    scene->addChild(Menu::createWithItem(item));

    down({384, 512});
    EXPECT_TRUE(item->isSelected());
    // 88 above the centre, well past the half height of 20. The finger is still down, so coming
    // back to (390, 515) must select the item again, and neither move may activate it.
    move({384, 600});
    EXPECT_FALSE(item->isSelected());
    move({390, 515});
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(calls, 0);
    up({390, 515});
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(calls, 1);
    // The callback is given the item itself, not the menu that handled the touch.
    EXPECT_EQ(sender, item);
}

TEST_F(MenuTest, ReleaseOutsideDoesNotActivate) {
    int hits = 0;
    MenuItem* item = button(&hits);
    scene->addChild(Menu::createWithItem(item));
    down({384, 512});
    move({384, 700});
    up({384, 700});
    // An end that arrives without a move to its point still counts where it is.
    down({384, 512});
    up({384, 700});
    // Checked once for both presses, so an activation from either of them fails here.
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, SecondFingerIsIgnoredWhileTheFirstIsDown) {
    int hits = 0;
    scene->addChild(Menu::createWithItem(button(&hits)));
    down({384, 512}, 1);
    // The second finger goes down and up right on the item, so only the finger's id can tell it
    // from the one being followed. The first finger's release must still activate afterwards.
    down({384, 512}, 2);
    up({384, 512}, 2);
    EXPECT_EQ(hits, 0);
    up({384, 512}, 1);
    EXPECT_EQ(hits, 1);
}

TEST_F(MenuTest, TargetCallbackReceivesTheSender) {
    struct Owner : Ref {
        void pressed(Ref* s) { sender = s; }
        Ref* sender = nullptr;
    } owner;
    // The other way to make an item: a target object plus one of its methods, which menuFn turns
    // into the callback type.
    MenuItem* item = MenuItem::create(&owner, menuFn(&Owner::pressed));
    item->setContentSize({10, 10});
    scene->addChild(Menu::createWithItem(item));
    tap({384, 512});
    EXPECT_EQ(owner.sender, item);
}

TEST_F(MenuTest, CallbackMayRemoveItsOwnMenu) {
    // Created empty, because the callback needs the menu pointer before the item that carries the
    // callback exists.
    Menu* menu = Menu::create();
    MenuItem* item = MenuItem::create([&](Ref*) { menu->removeFromParent(); });
    item->setContentSize({100, 40});
    menu->addChild(item);
    scene->addChild(menu);
    rig.step();   // the frame drains the pool: only the scene holds the menu now
    // The callback drops the last reference to the menu while the menu is still handling this
    // touch, so menu and item have to last until the handling returns.
    tap({384, 512});
    EXPECT_EQ(scene->childrenCount(), 0u);
}

TEST_F(MenuTest, TouchTurnedOffMidPressUnselectsAndFreesTheMenu) {
    int hits = 0;
    MenuItem* item = button(&hits);
    Menu* menu = Menu::createWithItem(item);
    scene->addChild(menu);
    down({384, 512});
    menu->setTouchEnabled(false);
    EXPECT_FALSE(item->isSelected());
    // This release comes while touch is off. It must not activate, and the menu must not go on
    // waiting for the finger: if it did, the tap below would be ignored as a second touch.
    up({384, 512});
    menu->setTouchEnabled(true);
    tap({384, 512});
    EXPECT_EQ(hits, 1);
}

TEST_F(MenuTest, MenuOutOfTheRunningSceneTakesNoTouch) {
    int hits = 0;
    Menu* menu = Menu::createWithItem(button(&hits));
    // Removal drops the scene's reference; this one keeps the menu valid so that it can be added
    // again below.
    Ptr<Menu> keep(menu);
    scene->addChild(menu);
    menu->removeFromParent();
    tap({384, 512});
    EXPECT_EQ(hits, 0);
    scene->addChild(menu);
    tap({384, 512});
    EXPECT_EQ(hits, 1);
}

// --- Alignment -------------------------------------------------------------------------------------

TEST_F(MenuTest, AlignsHorizontallyWithDefaultPadding) {
    int n = 0;
    Menu* menu = Menu::create(button(&n), button(&n));
    menu->alignItemsHorizontally();
    // Two widths of 100 and a padding of 5 make 205, so the row starts at -102.5 and the first
    // centre lies 50 further on, at -52.5.
    EXPECT_FLOAT_EQ(menu->children()[0]->positionX(), -52.5f);
    EXPECT_FLOAT_EQ(menu->children()[1]->positionX(), 52.5f);
    EXPECT_FLOAT_EQ(menu->children()[0]->positionY(), 0);
}

TEST_F(MenuTest, AlignsByScaledSizesAndPadding) {
    int n = 0;
    MenuItem* a = button(&n, 100, 40);
    MenuItem* b = button(&n, 50, 20);
    b->setScale(2);   // 100 x 40 on screen
    MenuItem* c = button(&n, 10, 10);
    Menu* menu = Menu::create(a, b, c);

    menu->alignItemsHorizontallyWithPadding(10);   // total 100 + 100 + 10 + 2 * 10 = 230
    // Positions are centres. The row starts at -115: a is centred at -65 and ends at -15; b runs
    // from -5 to 95 with its centre at 45; c starts at 105 and is centred at 110.
    EXPECT_FLOAT_EQ(a->positionX(), -65);
    EXPECT_FLOAT_EQ(b->positionX(), 45);
    EXPECT_FLOAT_EQ(c->positionX(), 110);

    menu->alignItemsVerticallyWithPadding(0);      // total 40 + 40 + 10 = 90, from the top down
    // The column starts at 45: a is centred 20 below, at 25, and ends at 5; b is centred at -15
    // and ends at -35; c, 10 tall, is centred at -40.
    EXPECT_FLOAT_EQ(a->positionY(), 25);
    EXPECT_FLOAT_EQ(b->positionY(), -15);
    EXPECT_FLOAT_EQ(c->positionY(), -40);
    // The horizontal pass left c at x = 110, so a column must also set x back to 0.
    EXPECT_FLOAT_EQ(c->positionX(), 0);

    menu->alignItemsVertically();                  // padding 5: total 100
    // The top is now at 50, less half of a's height of 40.
    EXPECT_FLOAT_EQ(a->positionY(), 30);
}

// --- Sprite items ----------------------------------------------------------------------------------

TEST_F(MenuTest, SpriteItemShowsTheImageOfItsState) {
    Node* normal = Node::create();
    normal->setContentSize({80, 30});
    Node* selected = Node::create();
    Node* disabled = Node::create();
    MenuItemSprite* item = MenuItemSprite::create(normal, selected, disabled);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->contentSize(), Size(80, 30));
    // One digit per image in the order normal, selected, disabled, so a single comparison shows
    // that exactly one image is visible.
    auto shown = [&] {
        std::string s;
        for (Node* n : {normal, selected, disabled}) s += n->isVisible() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "100");
    item->select();
    EXPECT_EQ(shown(), "010");
    item->unselect();
    item->setEnabled(false);
    EXPECT_EQ(shown(), "001");

    item->setEnabled(true);
    // A null image takes the old one off the item, which the parent check at the end confirms.
    item->setDisabledImage(nullptr);
    item->setEnabled(false);
    // The removed node no longer belongs to the item, so its digit is cut off.
    EXPECT_EQ(shown().substr(0, 2), "10");   // falls back to the normal image
    EXPECT_EQ(disabled->parent(), nullptr);
}

TEST_F(MenuTest, ReplacedNormalImageTakesItsPlaceAndSize) {
    Node* first = Node::create();
    first->setContentSize({10, 10});
    // The selected image may be null. The normal image may not, since it gives the item its size:
    // create returns null without it, as the last check shows.
    MenuItemSprite* item = MenuItemSprite::create(first, nullptr);
    Node* second = Node::create();
    second->setContentSize({60, 20});
    item->setNormalImage(second);
    EXPECT_EQ(item->normalImage(), second);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), item);
    EXPECT_EQ(item->contentSize(), Size(60, 20));
    EXPECT_EQ(MenuItemSprite::create(nullptr, second), nullptr);
}

TEST_F(MenuTest, OpacityPassesFromMenuToItemsAndTheirImages) {
    Node* image = Node::create();
    MenuItemSprite* item = MenuItemSprite::create(image, nullptr);
    Node* text = Node::create();
    MenuItemLabel* label = MenuItemLabel::create(text);
    Menu* menu = Menu::create(item, label);
    // Set on the menu alone, after the tree is built: 127 has to come down two levels, through
    // both kinds of item.
    menu->setOpacity(127);
    EXPECT_EQ(item->opacity(), 127);
    EXPECT_EQ(image->opacity(), 127);
    EXPECT_EQ(text->opacity(), 127);
}

// --- The game's priorities ----------------------------------------------------------------------------

// A popup base that takes every touch while switched on, registered directly with the dispatcher.
struct SwallowAll : Layer {
    // Returning true claims the touch. Together with the swallow flag given to addTargeted, this
    // keeps it from handlers of later priority.
    bool onTouchBegan(Touch*) override { ++taken; return true; }
    int taken = 0;
};

struct HomeLayer : Layer {
    // Counts calls, not fingers: it shows whether a touch got past the handlers in front of the
    // layer.
    void onTouchesBegan(const TouchSet&) override { ++touched; }
    int touched = 0;
};

TEST_F(MenuTest, PopupButtonsWorkAboveASwallowingLayerThatBlocksTheRest) {
    auto* home = createAutoreleased<HomeLayer>();
    home->setTouchEnabled(true);
    scene->addChild(home);

    int room = 0, popup = 0;
    Menu* roomMenu = Menu::createWithItem(button(&room));
    roomMenu->setPosition(200, 200);
    home->addChild(roomMenu);

    auto* cover = createAutoreleased<SwallowAll>();
    // 1000 is the drawing order only; who gets a touch first is settled by the priorities below.
    home->addChild(cover, 1000);
    Menu* popupMenu = Menu::createWithItem(button(&popup));
    popupMenu->setPosition(384, 180);
    // Lower numbers are asked first. This one lies below the cover's -999999999, so the popup's
    // buttons come before the cover, while the room menu, at the default of -128, comes after it.
    popupMenu->setTouchPriority(-1410065407);
    cover->addChild(popupMenu);

    touches().addTargeted(cover, -999999999, true);
    tap({384, 180});
    EXPECT_EQ(popup, 1);
    // The popup's button claimed the tap, so the cover in the next place was not asked.
    EXPECT_EQ(cover->taken, 0);
    // Neither point is on the popup's button. The first is on the room button and the second on
    // bare layer, so the cover must take both.
    tap({200, 200});
    tap({600, 900});
    EXPECT_EQ(room, 0);
    EXPECT_EQ(home->touched, 0);
    EXPECT_EQ(cover->taken, 2);

    touches().remove(cover);
    tap({200, 200});
    tap({600, 900});
    EXPECT_EQ(room, 1);
    // The same two taps again: the room button keeps the first for itself, and only the second
    // reaches the layer.
    EXPECT_EQ(home->touched, 1);
}

TEST_F(MenuTest, DirectlyRegisteredHandlerIgnoresVisibilityAndScene) {
    auto* home = createAutoreleased<HomeLayer>();
    home->setTouchEnabled(true);
    scene->addChild(home);
    auto* cover = createAutoreleased<SwallowAll>();
    // The cover has no parent yet, so this reference is what keeps it alive until the reset below.
    Ptr<SwallowAll> keep(cover);
    touches().addTargeted(cover, -999999999, true);
    cover->setVisible(false);   // never added to a scene, and hidden
    tap({1, 1});
    EXPECT_EQ(cover->taken, 1);
    scene->addChild(cover);
    // Leaving the scene must not end a registration that was made directly with the dispatcher.
    cover->removeFromParent();
    tap({1, 1});
    EXPECT_EQ(cover->taken, 2);
    EXPECT_EQ(home->touched, 0);   // swallowed each time
    // Converted to the base pointer while the cover is alive. After that it serves only as a key
    // for contains() and is not followed.
    const TouchDelegate* registered = cover;
    keep.reset();
    rig.step();   // destroyed while registered: the dispatcher lets go
    EXPECT_FALSE(touches().contains(registered));
    tap({1, 1});  // nothing swallows it now: it reaches the layer below
    EXPECT_EQ(home->touched, 1);
}

} // namespace
