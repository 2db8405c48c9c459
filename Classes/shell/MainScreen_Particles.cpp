// The title's five particle effects, all from one point above the pet.
#include "shell/MainScreen.h"

// Left empty until the engine has particle systems: the five particle fields stay null meanwhile.
void MainScreen::Create_Particles() {}
