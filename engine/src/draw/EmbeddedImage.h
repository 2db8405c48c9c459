#pragma once
// Pictures carried inside a file as text: base64, optionally gzip-compressed (particle plists).
#include <engine/Texture.h>
#include <string>

namespace engine {

// Null when the data does not decode to a picture.
Texture* textureFromEmbeddedData(const std::string& base64, const std::string& name);

} // namespace engine
