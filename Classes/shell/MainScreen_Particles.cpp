// The title's five particle effects, all from one point above the pet.
#include "shell/MainScreen.h"

void MainScreen::Create_Particles() {}
