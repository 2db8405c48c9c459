#pragma once
// TrueType fonts opened by file name and size. A font the file system cannot find (or that does
// not open) is replaced by the bundled free font, logged once per name. Font files are immutable
// process resources, so one library serves every director; engine thread only.
#include "SdlHandles.h"
#include <string>

namespace engine {

// The font to draw `name` at `size` pixels with; null only when even the fallback cannot open.
TTF_Font* openFont(const std::string& name, int size);

// The bundled fallback's path.
const char* fallbackFontPath();

} // namespace engine
