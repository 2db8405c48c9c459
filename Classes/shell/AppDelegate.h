#pragma once
// The application object: launches the title screen and the music, and saves the pet and halts
// the render loop and the sound when the player leaves the game. Created once by the platform entry.
#include <engine/Application.h>

class AppDelegate : public engine::Application {
public:
    static constexpr int kHomeTag = 1;

    bool launchFinished() override;
    void enteredBackground() override;
    void willEnterForeground() override;

    // The device language number, from the device code and the host-owned store keys.
    static int deviceLanguage();

private:
    static void saveHomeIfLoaded();
};
