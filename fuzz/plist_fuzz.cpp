// Feeds arbitrary bytes to the property-list reader: it must return a value or an error, never crash.
#include <engine/Log.h>
#include <engine/Plist.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    engine::PlistValue v = engine::parsePlist({reinterpret_cast<const char*>(data), size}, "fuzz");
    // Walk the accessors too: they must hold up on whatever tree came back.
    (void)v["frames"]["x"][0].asString();
    (void)v[std::size_t(0)].asInt();
    return 0;
}
