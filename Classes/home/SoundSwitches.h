#pragma once
// Whether background music and sound effects are on: process-wide, both on when the process
// starts, switched in the settings panel and never stored.
extern bool isMusicOn;
extern bool isSoundOn;

// The picture of a settings switch in that state (the "on" name has a space before the dot).
const char* Setting_Switch_Picture(bool on);
