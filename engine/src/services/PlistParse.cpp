/*
 * Turns the bytes of a property list into a tree of engine values, or into an error value that is
 * also logged with the source name. Size checks and scans of the raw bytes run first, so the list
 * library sees only input that passed them. Its node tree is then copied recursively, and an error
 * in one child ends the whole conversion, so no partial tree is returned.
 */
#include <engine/Log.h>
#include <engine/Plist.h>

#include "BinaryPlistScan.h"
#include "XmlPlistScan.h"

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>

namespace engine {
namespace {
// Deeper trees than this are refused rather than risk the stack on hostile input, and so are
// trees of more values than this (far beyond any sheet, particle file or text table).
constexpr int maxDepth = 200;
constexpr std::uint64_t maxNodes = 2'000'000;
// Seconds between 1970-01-01 and 2001-01-01, the epoch of property-list dates.
constexpr double plistEpoch = 978307200.0;

struct PlistFree {
    void operator()(void* p) const { plist_free(static_cast<plist_t>(p)); }
};
// The dictionary iterator and the key copies come from malloc and belong to the caller, unlike the
// nodes, which go with their root.
struct CFree {
    void operator()(void* p) const { std::free(p); }
};

// The root has depth 0, so a node at depth 200 is still converted and one at 201 gives the error.
PlistValue convert(plist_t node, int depth) {
    if (depth > maxDepth) return PlistValue::error("nested too deeply");
    switch (plist_get_node_type(node)) {
    case PLIST_DICT: {
        PlistValue::Dict dict;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        std::unique_ptr<void, CFree> holdIter(it);
        for (;;) {
            char* rawKey = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, it, &rawKey, &item);
            std::unique_ptr<char, CFree> key(rawKey);
            // A null item marks the end of the dictionary; the key is already held by then, so
            // leaving here frees it too.
            if (!item) break;
            PlistValue value = convert(item, depth + 1);
            if (value.isError()) return value;
            // When a key occurs twice, the later value replaces the earlier one.
            dict.insert_or_assign(key ? std::string(key.get()) : std::string(), std::move(value));
        }
        return PlistValue(std::move(dict));
    }
    case PLIST_ARRAY: {
        PlistValue::Array array;
        uint32_t n = plist_array_get_size(node);
        array.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            PlistValue value = convert(plist_array_get_item(node, i), depth + 1);
            if (value.isError()) return value;
            array.push_back(std::move(value));
        }
        return PlistValue(std::move(array));
    }
    case PLIST_STRING: {
        uint64_t length = 0;
        const char* text = plist_get_string_ptr(node, &length);
        return PlistValue(text ? std::string(text, length) : std::string());
    }
    // A stored -1 arrives as 18446744073709551615 and the cast turns it back into -1.
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        // Negative integers are kept as their two's complement.
        return PlistValue(static_cast<std::int64_t>(v));
    }
    case PLIST_UID: {
        uint64_t v = 0;
        plist_get_uid_val(node, &v);
        return PlistValue(static_cast<std::int64_t>(v));
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        return PlistValue(v);
    }
    case PLIST_BOOLEAN: {
        uint8_t v = 0;
        plist_get_bool_val(node, &v);
        return PlistValue(v != 0);
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char* bytes = plist_get_data_ptr(node, &length);
        const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes);
        return PlistValue(bytes ? PlistValue::Data(begin, begin + length) : PlistValue::Data());
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        // The library counts from 2001, the result from 1970: 86400 s and 500000 us give
        // 978393600.5.
        return PlistValue(PlistValue::Date{plistEpoch + double(sec) + double(usec) / 1e6});
    }
    default:
        return PlistValue::error("unknown node type");
    }
}
} // namespace

PlistValue parsePlist(std::string_view bytes, const std::string& source) {
    PlistValue result;
    if (bytes.empty()) {
        result = PlistValue::error("empty input");
    } else if (bytes.size() > std::numeric_limits<uint32_t>::max()) {
        // The library takes a 32-bit length, so the cast below would pass 4294967297 bytes as 1.
        result = PlistValue::error("too large");
    } else if (bplist::hasStringWithNul(bytes)) {
        result = PlistValue::error("a string holds a NUL character");
    } else if (auto problem = bplist::shapeProblem(bytes, maxDepth, maxNodes)) {
        result = PlistValue::error(*problem);
    } else if (bytes.substr(0, 6) != "bplist" && xmlplist::nestsDeeperThan(bytes, maxDepth)) {
        // Both scans above let input without the binary signature through, so its nesting is
        // measured separately.
        result = PlistValue::error("nested too deeply");
    } else {
        plist_t root = nullptr;
        plist_from_memory(bytes.data(), uint32_t(bytes.size()), &root);
        // Must outlive convert, which reads child nodes, strings and data owned by this tree.
        std::unique_ptr<void, PlistFree> hold(root);
        result = root ? convert(root, 0) : PlistValue::error("not a property list, or truncated");
    }
    if (result.isError()) warn("plist: cannot read \"%s\" (%s)", source.c_str(), result.errorText().c_str());
    return result;
}

} // namespace engine
