#include "PlistValues.h"
#include <plist/plist.h>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {
struct PlistFree {
    void operator()(plist_t p) const { plist_free(p); }
};

std::string textOf(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        char* s = nullptr;
        plist_get_string_val(node, &s);
        std::string out = s ? s : "";
        std::free(s);
        return out;
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return std::to_string(d);
    }
    case PLIST_UINT: {
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        // Negative integers come back as their two's complement.
        return std::to_string(static_cast<int64_t>(u));
    }
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return b ? "1" : "0";
    }
    default:
        return {};
    }
}
} // namespace

std::optional<std::map<std::string, std::string>> readFlatPlist(const std::string& text) {
    plist_t root = nullptr;
    plist_from_memory(text.data(), uint32_t(text.size()), &root);
    std::unique_ptr<void, PlistFree> hold(root);
    if (!root || plist_get_node_type(root) != PLIST_DICT) return std::nullopt;
    std::map<std::string, std::string> out;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(root, &it);
    while (it) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(root, it, &key, &value);
        if (!key) break;
        out[key] = textOf(value);
        std::free(key);
    }
    std::free(it);
    return out;
}

} // namespace engine
