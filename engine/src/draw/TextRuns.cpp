#include "TextRuns.h"
#include <algorithm>

namespace engine {
namespace {

enum class Kind { Left, Right, Number, Neutral, Mark };

hb_unicode_funcs_t* unicode() { return hb_unicode_funcs_get_default(); }

Kind kindOf(char32_t c) {
    hb_script_t script = hb_unicode_script(unicode(), c);
    auto category = hb_unicode_general_category(unicode(), c);
    if (category == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER) return Kind::Number;
    if (script == HB_SCRIPT_INHERITED || category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
        category == HB_UNICODE_GENERAL_CATEGORY_FORMAT)
        return Kind::Mark;
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_UNKNOWN) return Kind::Neutral;
    return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL ? Kind::Right : Kind::Left;
}

bool isSpace(char32_t c) {
    return hb_unicode_general_category(unicode(), c) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR || c == U'\t';
}

} // namespace

std::vector<int> bidiLevels(const std::vector<char32_t>& text) {
    std::vector<Kind> kinds(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) kinds[i] = kindOf(text[i]);
    // The paragraph's direction: its first strong character's.
    auto firstStrong = std::find_if(kinds.begin(), kinds.end(), [](Kind k) { return k == Kind::Left || k == Kind::Right; });
    const Kind paragraph = firstStrong != kinds.end() ? *firstStrong : Kind::Left;
    const int base = paragraph == Kind::Right ? 1 : 0;

    // Marks take their base's kind; a number after right-to-left letters counts as right-to-left for
    // the neutrals around it (it still reads left to right), after Latin (or at the start of a
    // left-to-right paragraph) as Latin.
    std::vector<Kind> resolved = kinds;
    std::vector<bool> arabicNumber(text.size(), false);
    Kind lastStrong = paragraph;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (resolved[i] == Kind::Mark) resolved[i] = i > 0 ? resolved[i - 1] : Kind::Neutral;
        if (kinds[i] == Kind::Left || kinds[i] == Kind::Right) lastStrong = kinds[i];
        if (kinds[i] == Kind::Number) {
            arabicNumber[i] = lastStrong == Kind::Right;
            resolved[i] = lastStrong;
        }
    }
    // Neutrals between two sides of one direction take it, others the paragraph's.
    for (std::size_t i = 0; i < text.size();) {
        if (resolved[i] != Kind::Neutral) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && resolved[end] == Kind::Neutral) ++end;
        Kind before = i > 0 ? resolved[i - 1] : paragraph;
        Kind after = end < text.size() ? resolved[end] : paragraph;
        Kind side = before == after ? before : paragraph;
        for (std::size_t k = i; k < end; ++k) resolved[k] = side;
        i = end;
    }
    std::vector<int> levels(text.size(), base);
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool number = kinds[i] == Kind::Number || (kinds[i] == Kind::Mark && i > 0 && kinds[i - 1] == Kind::Number);
        if (number) levels[i] = base == 1 || arabicNumber[i] ? 2 : 0;
        else if (resolved[i] == Kind::Right) levels[i] = 1;
        else levels[i] = base == 1 ? 2 : 0;
    }
    // Spaces that end the line go back to the paragraph's level.
    for (std::size_t i = text.size(); i > 0 && isSpace(text[i - 1]); --i) levels[i - 1] = base;
    return levels;
}

std::vector<TextRun> visualRuns(const std::vector<char32_t>& text,
                                const std::function<FontFile*(char32_t, FontFile*)>& faceFor) {
    std::vector<int> levels = bidiLevels(text);
    // Scripts: a common or inherited character belongs to the script before it (at the start, the
    // first one after it).
    std::vector<hb_script_t> scripts(text.size(), HB_SCRIPT_COMMON);
    hb_script_t current = HB_SCRIPT_COMMON;
    for (std::size_t i = 0; i < text.size(); ++i) {
        hb_script_t s = hb_unicode_script(unicode(), text[i]);
        if (s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN) current = s;
        scripts[i] = current;
    }
    for (std::size_t i = text.size(); i > 1; --i)
        if (scripts[i - 2] == HB_SCRIPT_COMMON) scripts[i - 2] = scripts[i - 1];

    std::vector<TextRun> runs;
    FontFile* previous = nullptr;
    for (std::size_t i = 0; i < text.size(); ++i) {
        FontFile* face = faceFor(text[i], previous);
        previous = face;
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.face == face && last.script == scripts[i] && last.level == levels[i]) {
                ++last.length;
                continue;
            }
        }
        runs.push_back({i, 1, face, scripts[i], levels[i]});
    }
    // Seen order: from the highest level down to the lowest odd one, every stretch of runs at that
    // level or above reverses.
    int highest = 0, lowestOdd = 3;
    for (auto& r : runs) {
        highest = std::max(highest, r.level);
        if (r.level % 2 == 1) lowestOdd = std::min(lowestOdd, r.level);
    }
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (std::size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < runs.size() && runs[end].level >= level) ++end;
            std::reverse(runs.begin() + std::ptrdiff_t(i), runs.begin() + std::ptrdiff_t(end));
            i = end;
        }
    }
    return runs;
}

} // namespace engine
