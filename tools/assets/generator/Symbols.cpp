/*
 * Holds a fixed table from symbol names to the text drawn for them, and two lookups over it: one
 * that only asks whether a name is there, and one that returns the text or throws. Both go through
 * the same accessor, so they agree on which names exist.
 */
#include "Symbols.h"

#include <map>
#include <stdexcept>

namespace assets {
namespace {

// The symbol a button or card shows for what it does.
const std::map<std::string, std::string>& symbols() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A key listed twice would be dropped silently, not reported. Texts may repeat (star
    // and score share one) and may be longer than one character (pause, plus), so a name cannot be
    // found back from its text.
    static const std::map<std::string, std::string> table = {
        {"left", "\u25C0"},   {"right", "\u25B6"},  {"up", "\u25B2"},     {"down", "\u25BC"},    {"close", "\u2715"},
        {"back", "\u21A9"},   {"play", "\u25B6"},   {"pause", "\u275A\u275A"}, {"retry", "\u21BB"}, {"buy", "\u271A"},
        {"menu", "\u2630"},   {"lamp", "\u263E"},   {"photo", "\u25C9"},  {"share", "\u2197"},   {"settings", "\u2699"},
        {"home", "\u2302"},   {"info", "i"},        {"star", "\u2605"},   {"heart", "\u2665"},   {"music", "\u266B"},
        {"sound", "\u266A"},  {"ok", "\u2713"},     {"food", "\u2668"},   {"closet", "\u265B"},  {"decor", "\u273F"},
        {"games", "\u2680"},  {"shower", "\u2602"}, {"soap", "\u25CC"},   {"potion", "\u2697"},  {"id", "\u263A"},
        {"more", "\u2026"},   {"refresh", "\u21BB"}, {"remove", "\u2716"}, {"edit", "\u270E"},   {"time", "\u25F7"},
        {"score", "\u2605"},  {"coin", "\u00A2"},   {"language", "\u2637"}, {"tutorial", "?"},  {"gift", "\u2740"},
        {"club", "\u2663"},   {"spade", "\u2660"},  {"diamond", "\u2666"}, {"sun", "\u2600"},    {"snow", "\u2744"},
        {"plane", "\u2708"},  {"anchor", "\u2693"}, {"flower", "\u2740"}, {"smile", "\u263A"},   {"note", "\u266A"},
        {"check", "\u2714"},  {"cross", "\u2716"},  {"cup", "\u2615"},    {"crown", "\u2654"},   {"umbrella", "\u2602"},
        {"sync", "\u267B"},   {"bolt", "\u26A1"},   {"king", "\u265A"},   {"queen", "\u265B"},   {"knight", "\u265E"},
        {"plus", "+5"},      {"minus", "-5"},
        {"moon", "\u263D"},   {"peace", "\u262E"},  {"yinyang", "\u262F"}, {"hand", "\u261B"},   {"flag", "\u2691"},
    };
    return table;
}

} // namespace

// Lets a caller test a name first where an unknown one is no error, as symbol() throws on it.
bool isSymbol(const std::string& name) { return symbols().count(name) != 0; }

std::string symbol(const std::string& name) {
    auto found = symbols().find(name);
    // The name goes into the message so that a misspelt one can be found.
    if (found == symbols().end()) throw std::runtime_error("unknown symbol " + name);
    return found->second;
}

} // namespace assets
