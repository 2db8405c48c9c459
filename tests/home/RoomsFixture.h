#pragma once
// A home whose start-up has run to the moment touches open (7 s), with taps aimed at nodes and
// stand-in panels for the panels that other work builds.
#include "HomeFixture.h"
#include "runner/PlaceholderPack.h"

#include <engine/FileSystem.h>
#include <engine/RecordingAudio.h>

#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/MenuItem.h>

#include <string>

class RoomsFixture : public HomeFixture {
protected:
    RoomsFixture() {
        auto files = std::make_unique<engine::FileSystem>();
        files->setAssetRoots({runner::placeholderPackDir()});
        files->setWritablePath(rig_.writableDir().string() + "/");
        rig_.director().setFiles(std::move(files));
        auto audio = std::make_unique<engine::RecordingAudio>();
        audio_ = audio.get();
        rig_.director().setAudio(std::move(audio));
    }
    engine::RecordingAudio* audio_ = nullptr;

    // Opens the home on a played store and runs it until the room touches are on.
    ZubPlayarea* openPlayedHome(int zub = 1, int labShown = 0) {
        store_->setBool("Is_First_Run_Done", true);
        store_->setInt("CURRENT_ZUB_NUMBER", zub);
        store_->setInt("Coins", 500);
        auto* home = openHome();
        rig_.advance(7.05);
        // The pet's load takes the cover away and turns the back key on; the tests do it when the
        // load has not.
        if (home->Loading_Overlay && home->Loading_Overlay->isSwallowing()) {
            home->Loading_Overlay->Switch_Off_Touch();
            home->Loading_Overlay->setVisible(false);
        }
        if (!home->isKeypadEnabled()) home->setKeypadEnabled(true);
        if (labShown) home->Lab_Shown_Zub = labShown;
        return home;
    }

    // The centre of a node's box, on the canvas.
    static engine::Vec2 centreOf(const engine::Node* node) { return GameRig::centreOnCanvas(node); }
    void tapOn(const engine::Node* node) {
        auto at = centreOf(node);
        rig_.tap(at.x, at.y);
    }
    // The room arrows and the status-bar meters, where the player sees them.
    void tapNext() { tapOn(home()->Next_View_Button); }
    void tapPrev() { tapOn(home()->Prev_View_Button); }

    // A full-screen panel of the home parked where panels wait, under the given field.
    template <class Panel = engine::Layer>
    Panel* standInPanel(Panel*& field) {
        auto* panel = Panel::create();
        panel->setPosition(0, -1024);
        home()->addChild(panel, 12);
        field = panel;
        return panel;
    }

    std::string title() const {
        auto* home = this->home();
        auto* label = home->View_Title_Labels[0] ? home->View_Title_Labels[0] : home->View_Title_Labels[1];
        return label->string();
    }
    // The room on screen: the one room layer at (0, 0).
    int roomOnScreen() const {
        int shown = 0;
        for (int view = 1; view <= 5; ++view) {
            auto* room = home()->Get_View(view);
            if (room && room->position().x == 0 && room->position().y == 0) shown = shown ? -1 : view;
        }
        return shown;
    }
};
