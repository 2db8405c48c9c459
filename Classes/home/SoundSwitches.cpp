/*
 * Defines the shared sound flags and picks each switch's picture.
 */
#include "home/SoundSwitches.h"

bool isMusicOn = true;
bool isSoundOn = true;

const char* Setting_Switch_Picture(bool on) { return on ? "Zub_Empty_btn_Setting_On .png" : "Zub_Empty_btn_Setting_Off.png"; }
