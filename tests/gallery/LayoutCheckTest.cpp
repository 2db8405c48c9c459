// The layout check on small screens built from engine nodes and dumped as the runner dumps them.
#include "GameRig.h"
#include "LayoutCheck.h"
#include "runner/Dumps.h"
#include "runner/PlaceholderPack.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/RenderTexture.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/TouchDispatcher.h>

#include <gmock/gmock.h>

#include <functional>

namespace {

using Kind = gallery::LayoutFault::Kind;
using ::testing::HasSubstr;

// A layer that claims every touch while it is on, as the home's cover under a popup does.
class Cover : public engine::Layer {
public:
    // The priority is stored before the layer can enter a scene, because onEnter reads it once
    // when it registers with the dispatcher.
    static Cover* create(int priority) {
        auto* c = engine::createAutoreleased<Cover>();
        c->priority_ = priority;
        return c;
    }
    void onEnter() override {
        engine::Layer::onEnter();
        engine::Director::get().touchDispatcher().addTargeted(this, priority_, true);
    }
    // Undoes onEnter in reverse: the touch registration goes first, then the base class leaves the
    // stage, so the registration does not outlast the layer's time in the scene.
    void onExit() override {
        engine::Director::get().touchDispatcher().remove(this);
        engine::Layer::onExit();
    }
    // Returning true claims the touch whatever its position, so the cover needs no size of its
    // own.
    bool onTouchBegan(engine::Touch*) override { return true; }

private:
    int priority_ = 0;
};

class LayoutCheckTest : public ::testing::Test {
protected:
    // The rig is a member, so it is already built when this body runs. The roots are set before a
    // test body asks for a picture by name.
    LayoutCheckTest() { engine::Director::get().files().setAssetRoots({runner::placeholderPackDir()}); }

    // A button of w x h centred on (x, y), in a menu of its own.
    static engine::Menu* button(float x, float y, float w, float h) {
        // With no picture the item has no size, so it is given one. The item stays at the menu's
        // origin and the menu is moved: button(200, 500, 200, 100) covers x 100..300, y 450..550.
        auto* item = engine::MenuItem::create();
        item->setContentSize({w, h});
        auto* menu = engine::Menu::create(item, nullptr);
        menu->setPosition(x, y);
        return menu;
    }
    // A button showing a picture of the pack, scaled to w x h whatever size the pack draws it.
    static engine::Menu* pictureButton(const std::string& picture, float x, float y, float w, float h) {
        auto* item = engine::MenuItemImage::create(picture, picture);
        // Each axis gets its own scale, wanted size over drawn size, so the boxes in the cases
        // hold even if the pack draws the picture in another size or shape.
        item->setScale(w / item->contentSize().width, h / item->contentSize().height);
        auto* menu = engine::Menu::create(item, nullptr);
        menu->setPosition(x, y);
        return menu;
    }
    // The cast is unchecked. It holds for menus from button() and pictureButton(), whose first
    // child is the item they were created with.
    static engine::MenuItem* itemOf(engine::Menu* menu) { return static_cast<engine::MenuItem*>(menu->children()[0]); }

    // Makes the built scene the running one, steps a frame and hands the check only the JSON dump,
    // never the nodes. The error must be empty, because a dump that cannot be read also yields no
    // faults and would pass for a good screen.
    std::vector<gallery::LayoutFault> check(const std::function<void(engine::Scene&)>& build) {
        auto* scene = engine::Scene::create();
        build(*scene);
        rig_.director().replaceScene(scene);
        rig_.step();
        std::string error;
        auto faults = gallery::checkLayout("fixture", runner::treeJson(*rig_.runningScene()), &error);
        EXPECT_EQ(error, "");
        return faults;
    }
    // Keeps order and repeats, so a case also fails when the right fault is reported twice.
    static std::vector<Kind> kinds(const std::vector<gallery::LayoutFault>& faults) {
        std::vector<Kind> out;
        for (const auto& f : faults) out.push_back(f.kind);
        return out;
    }

    GameRig rig_;
};

TEST_F(LayoutCheckTest, FindsWhatAPlayerMeetsAsABrokenScreen) {
    struct Case {
        const char* what;
        std::function<void(engine::Scene&)> build;
        std::vector<Kind> want;
    };
    // Buttons 200 wide at x 200 and 420 cover 100..300 and 320..520, leaving a gap of 20. Moved to
    // 380, the second covers 280..480 and shares the strip 280..300. Several cases below reuse
    // that strip and change one condition, so the condition alone decides the result.
    const Case cases[] = {
        {"two buttons side by side",
         [](engine::Scene& s) { s.addChild(button(200, 500, 200, 100)); s.addChild(button(420, 500, 200, 100)); }, {}},
        {"two buttons sharing a strip",
         [](engine::Scene& s) { s.addChild(button(200, 500, 200, 100)); s.addChild(button(380, 500, 200, 100)); },
         {Kind::Overlap}},
        {"a scaled-up button reaching over its neighbour",
         [](engine::Scene& s) {
             // Scaled by 1.3 the button is 260 wide and covers x 70..330, which passes its
             // neighbour's left edge at 320 by 10. Measured by its unscaled size it would miss it.
             auto* wide = button(200, 500, 200, 100);
             itemOf(wide)->setScale(1.3f);
             s.addChild(wide);
             s.addChild(button(420, 500, 200, 100));
         },
         {Kind::Overlap}},
        {"an overlapping button whose menu is disabled",
         [](engine::Scene& s) {
             auto* off = button(380, 500, 200, 100);
             off->setEnabled(false);
             s.addChild(button(200, 500, 200, 100));
             s.addChild(off);
         },
         {}},
        {"an overlapping button under a hidden parent",
         [](engine::Scene& s) {
             // The button itself stays visible and enabled; only its parent is hidden, so the
             // check has to follow the state down from the ancestors.
             auto* hidden = engine::Node::create();
             hidden->setVisible(false);
             hidden->addChild(button(380, 500, 200, 100));
             s.addChild(button(200, 500, 200, 100));
             s.addChild(hidden);
         },
         {}},
        {"a popup's button over a room button the popup's cover takes the touches of",
         [](engine::Scene& s) {
             // Lower priorities are served first: the popup's menu at -1410065407, then the cover
             // at -999999999, then the room's menu at its default. The room button never gets a
             // touch in the shared strip, so the two do not compete.
             s.addChild(button(200, 500, 200, 100));
             s.addChild(Cover::create(-999999999));
             auto* popup = button(380, 500, 200, 100);
             popup->setTouchPriority(-1410065407);
             s.addChild(popup);
         },
         {}},
        {"a cover served after the menus stops nothing",
         [](engine::Scene& s) {
             s.addChild(button(200, 500, 200, 100));
             // Priority 0 comes after the menus' default, so both buttons are asked before the
             // cover and their shared strip counts again.
             s.addChild(Cover::create(0));
             s.addChild(button(380, 500, 200, 100));
         },
         {Kind::Overlap}},
        {"the language popup's backdrop under its buttons",
         [](engine::Scene& s) {
             // The backdrop is a menu item too, covering x 0..768, y 102.5..921.5, with the button
             // wholly inside it. It must count neither as an overlap nor as too large, though the
             // plain 640 x 480 button in the next case does.
             s.addChild(pictureButton("PopUp_Bg.png", 384, 512, 768, 819));
             s.addChild(button(180, 740, 110, 88));
         },
         {}},
        {"a buy button drawn as large as a panel",
         [](engine::Scene& s) { s.addChild(button(384, 400, 640, 480)); }, {Kind::TooLarge}},
        {"a close button cut at the right edge",
         [](engine::Scene& s) { s.addChild(button(700, 800, 220, 72)); }, {Kind::OffScreen}},
        {"a button parked wholly off the screen",
         [](engine::Scene& s) { s.addChild(button(700, -300, 220, 72)); }, {}},
        {"a panel running past the bottom edge",
         [](engine::Scene& s) {
             auto* panel = engine::Sprite::create("Zub_Panel.png");
             // Centred on the bottom edge, the panel has its lower half off the screen.
             panel->setPosition(384, 0);
             s.addChild(panel);
         },
         {Kind::OffScreen}},
        {"a panel as a button's picture is judged as the button",
         [](engine::Scene& s) {
             // The box is y -30..70, so 30 units are cut off. Exactly one fault is wanted, though
             // the node is both a button and a panel picture.
             s.addChild(pictureButton("Zub_Text_Panel.png", 384, 20, 100, 100));
         },
         {Kind::OffScreen}},
        {"a photo half off the left edge",
         [](engine::Scene& s) {
             auto* photo = engine::RenderTexture::create(768, 1024);
             // Scaled, the photo is about 246 wide, so its left half needs 123 units and position
             // 77 leaves it about 46 short.
             photo->setScale(0.32f);
             photo->setPosition(77, 529);
             s.addChild(photo);
         },
         {Kind::OffScreen}},
        {"the rooms' bottom panel bleeding past the bottom edge",
         [](engine::Scene& s) {
             auto* frame = engine::Sprite::create("Zub_Panel_All_View.png");
             // With the anchor at the middle of its lower edge, the position sets the bottom of
             // the frame, which ends 10 below the screen.
             frame->setAnchorPoint({0.5f, 0});
             frame->setPosition(384, -10);
             s.addChild(frame);
         },
         {}},
        {"a list tile scrolled under the status bar and past the top edge",
         [](engine::Scene& s) {
             // The tile covers y 900..1100, past the top at 1024, and the button at x 138..234, y
             // 894..990 lies across it. Neither is a fault up here; the next case sets a like pair
             // at y 600, where the overlap counts.
             s.addChild(pictureButton("Zub_Minigame_7.png", 220, 1000, 200, 200));
             s.addChild(button(186, 942, 96, 96));
         },
         {}},
        {"a list tile over a button below the status bar",
         [](engine::Scene& s) {
             s.addChild(pictureButton("Zub_Minigame_7.png", 220, 600, 200, 200));
             s.addChild(button(260, 600, 96, 96));
         },
         {Kind::Overlap}},
        {"a list tile over another tile",
         [](engine::Scene& s) {
             s.addChild(pictureButton("Zub_Minigame_7.png", 220, 600, 200, 200));
             s.addChild(pictureButton("Zub_Minigame_8.png", 300, 600, 200, 200));
         },
         {Kind::Overlap}},
        {"a panel parked below the screen",
         [](engine::Scene& s) {
             // Wholly outside, the panel counts as put away, unlike the one above that straddles
             // the edge.
             auto* panel = engine::Sprite::create("Zub_Panel.png");
             panel->setPosition(384, -2000);
             s.addChild(panel);
         },
         {}},
    };
    for (const Case& c : cases) {
        auto faults = check(c.build);
        // The text of the faults goes into the failure message, since the kinds alone would not
        // tell which nodes were meant.
        std::string said;
        for (const auto& f : faults) said += f.text() + "\n";
        EXPECT_EQ(kinds(faults), c.want) << c.what << "\n" << said;
    }
}

TEST_F(LayoutCheckTest, AFaultNamesTheSceneBothNodesAndTheirBoxes) {
    auto faults = check([](engine::Scene& s) {
        s.addChild(button(200, 500, 200, 100));
        s.addChild(pictureButton("Zub_Close_button.png", 380, 500, 220, 72));
    });
    ASSERT_EQ(faults.size(), 1u);
    std::string line = faults[0].text();
    EXPECT_THAT(line, HasSubstr("fixture: "));
    // Each step of the path gives the child's index in its parent, so Menu[1] is the scene's
    // second child. The quoted name is empty for an item without a picture.
    EXPECT_THAT(line, HasSubstr("MenuItem \"\" (Scene/Menu[0]/MenuItem[0])"));
    EXPECT_THAT(line, HasSubstr("[x 100..300, y 450..550]"));
    EXPECT_THAT(line, HasSubstr("MenuItemImage \"Zub_Close_button.png\" (Scene/Menu[1]/MenuItemImage[0])"));
}

TEST_F(LayoutCheckTest, TextThatIsNoSceneTreeIsAnError) {
    // In turn: no text at all, JSON that is not an object, an object without a class, and JSON cut
    // short.
    for (const char* text : {"", "[1, 2]", "{\"children\": []}", "{\"class\": "}) {
        // Declared inside the loop so that a message left by one input cannot satisfy the check
        // for the next.
        std::string error;
        EXPECT_TRUE(gallery::checkLayout("broken", text, &error).empty()) << text;
        EXPECT_NE(error, "") << text;
    }
}

} // namespace
