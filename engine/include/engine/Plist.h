#pragma once
// Property lists (XML or binary) as the engine's own value tree: sheets, particle files and the
// text table read through it. Parsing never throws: bad input gives an error value and a log line.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PlistValue {
public:
    enum class Type { Error, Dict, Array, String, Integer, Real, Bool, Data, Date };
    using Dict = std::map<std::string, PlistValue>;
    using Array = std::vector<PlistValue>;
    using Data = std::vector<std::uint8_t>;
    // A point in time, seconds since 1970-01-01 UTC.
    struct Date { double seconds = 0; };

    // An error value with its reason (also what a failed lookup returns).
    PlistValue() = default;
    static PlistValue error(std::string reason);
    PlistValue(Dict d) : value_(std::move(d)) {}
    PlistValue(Array a) : value_(std::move(a)) {}
    PlistValue(std::string s) : value_(std::move(s)) {}
    PlistValue(const char* s) : value_(std::string(s)) {}
    PlistValue(std::int64_t i) : value_(i) {}
    PlistValue(double r) : value_(r) {}
    PlistValue(bool b) : value_(b) {}
    PlistValue(Data d) : value_(std::move(d)) {}
    PlistValue(Date d) : value_(d) {}

    Type type() const { return Type(value_.index()); }
    bool isError() const { return type() == Type::Error; }
    // Why this is an error value ("" otherwise).
    std::string errorText() const;

    // Null unless the value is of that kind.
    const Dict* dict() const { return std::get_if<Dict>(&value_); }
    const Array* array() const { return std::get_if<Array>(&value_); }
    const Data* data() const { return std::get_if<Data>(&value_); }
    const Date* date() const { return std::get_if<Date>(&value_); }

    // Dict entry by key: null when this is no dict or the key is absent.
    const PlistValue* find(const std::string& key) const;
    // Dict entry or array element; an error value when there is none (so lookups chain).
    const PlistValue& operator[](const std::string& key) const;
    const PlistValue& operator[](std::size_t index) const;
    std::size_t size() const;

    // Scalars with a fallback for every other kind. Numbers read as each other (asInt truncates),
    // and asBool also takes a number (non-zero) so files written either way agree.
    std::string asString(const std::string& fallback = "") const;
    std::int64_t asInt(std::int64_t fallback = 0) const;
    double asReal(double fallback = 0) const;
    bool asBool(bool fallback = false) const;

private:
    struct Error { std::string reason; };
    std::variant<Error, Dict, Array, std::string, std::int64_t, double, bool, Data, Date> value_;
};

// Parses an XML or binary property list. source names the input in the log line on failure.
PlistValue parsePlist(std::string_view bytes, const std::string& source);

} // namespace engine
