#pragma once
// A frame animation over whole pictures named by file, `delay` seconds a frame.
#include <engine/Animate.h>

#include <string>
#include <vector>

engine::Animate* Picture_Frames(const std::vector<std::string>& pictures, float delay);
