/*
 * Flattens the top level of a plist dictionary into a map of strings, which
 * ParticleConfig::fromValues can then read as numbers or text.
 */
#include "PlistValues.h"

#include <engine/Plist.h>

#include <charconv>

namespace engine {
namespace {
std::string textOf(const PlistValue& v) {
    switch (v.type()) {
    case PlistValue::Type::String: return v.asString();
    case PlistValue::Type::Integer: return std::to_string(v.asInt());
    case PlistValue::Type::Real: {
        char buffer[64];
        // to_chars writes the shortest text that reads back as the same number, with a point
        // whatever the locale. It adds no terminating zero, so the end comes from r.ptr.
        auto r = std::to_chars(buffer, buffer + sizeof buffer, v.asReal());
        return std::string(buffer, r.ptr);
    }
    case PlistValue::Type::Bool: return v.asBool() ? "1" : "0";
    // Nested and other values keep their key but with empty text.
    default: return {};
    }
}
} // namespace

std::optional<std::map<std::string, std::string>> readFlatPlist(const std::string& text, const std::string& source) {
    // Through the engine's guarded reader: damaged or hostile files are refused (and logged) there.
    PlistValue root = parsePlist(text, source);
    const PlistValue::Dict* dict = root.dict();
    if (!dict) return std::nullopt;
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : *dict) out[key] = textOf(value);
    return out;
}

} // namespace engine
