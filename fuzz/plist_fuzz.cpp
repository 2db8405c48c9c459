// Feeds arbitrary bytes to the property-list reader and to the particle-file reader built on it:
// each must return a value or an error, never crash, recurse without bound or run out of memory.
#include <engine/Log.h>
#include <engine/ParticleSystem.h>
#include <engine/Plist.h>

#include "draw/PlistValues.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    engine::PlistValue v = engine::parsePlist(bytes, "fuzz");
    // Walk the accessors too: they must hold up on whatever tree came back.
    (void)v["frames"]["x"][0].asString();
    (void)v[std::size_t(0)].asInt();
    (void)v["maxParticles"].asReal();
    if (auto values = engine::readFlatPlist(bytes, "fuzz-particles")) {
        engine::ParticleConfig c = engine::ParticleConfig::fromValues(*values);
        (void)c;
    }
    return 0;
}
