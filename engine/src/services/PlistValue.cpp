/*
 * Reads typed values out of a parsed property list without throwing on a wrong type or a missing
 * entry. Scalar reads return the caller's fallback, and indexing returns a shared error value that
 * can itself be indexed. A chain such as v["a"]["b"].asInt(3) therefore gives 3 when either level
 * is absent.
 */
#include <engine/Plist.h>

namespace engine {
namespace {
// Static, so the references handed out by both operator[] stay valid after the call.
const PlistValue& missing() {
    static const PlistValue none = PlistValue::error("no such entry");
    return none;
}
} // namespace

PlistValue PlistValue::error(std::string reason) {
    PlistValue v;
    v.value_ = Error{std::move(reason)};
    return v;
}

std::string PlistValue::errorText() const {
    auto* e = std::get_if<Error>(&value_);
    return e ? e->reason : std::string();
}

// Null both for an absent key and for a value that is no dictionary. The pointer leads into this
// value's own dictionary.
const PlistValue* PlistValue::find(const std::string& key) const {
    auto* d = dict();
    if (!d) return nullptr;
    auto it = d->find(key);
    return it == d->end() ? nullptr : &it->second;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    auto* v = find(key);
    return v ? *v : missing();
}

const PlistValue& PlistValue::operator[](std::size_t index) const {
    auto* a = array();
    return a && index < a->size() ? (*a)[index] : missing();
}

std::size_t PlistValue::size() const {
    if (auto* d = dict()) return d->size();
    if (auto* a = array()) return a->size();
    return 0;
}

// Numbers are not turned into text: an integer 5 gives the fallback.
std::string PlistValue::asString(const std::string& fallback) const {
    auto* s = std::get_if<std::string>(&value_);
    return s ? *s : fallback;
}

std::int64_t PlistValue::asInt(std::int64_t fallback) const {
    if (auto* i = std::get_if<std::int64_t>(&value_)) return *i;
    // The fraction is dropped toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* r = std::get_if<double>(&value_)) {
        // Outside the range of int64 (or NaN) a conversion is undefined: fall back instead.
        if (*r > -9.2e18 && *r < 9.2e18) return std::int64_t(*r);
    }
    return fallback;
}

double PlistValue::asReal(double fallback) const {
    if (auto* r = std::get_if<double>(&value_)) return *r;
    if (auto* i = std::get_if<std::int64_t>(&value_)) return double(*i);
    return fallback;
}

// Integers count as true unless zero, but reals and strings give the fallback, even the text
// "true".
bool PlistValue::asBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    if (auto* i = std::get_if<std::int64_t>(&value_)) return *i != 0;
    return fallback;
}

} // namespace engine
