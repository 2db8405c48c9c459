#include "shell/QuvMultiLanguageString.h"

#include "shell/LanguageID.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Plist.h>

#include <optional>
#include <vector>

namespace {
constexpr const char* kTable = "MultiLanguage.plist";
constexpr const char* kNotFound = "YOUR STRING IS NOT FOUND";
constexpr std::size_t kColumns = language::kEnglish + 1;

// The table is read at every lookup, but parsed and checked only when what was read differs from
// the last time (other asset folders, other bytes): so a missing or damaged table is reported
// once, when it is loaded, and not again at each of the hundreds of lookups that follow.
struct LoadedTable {
    bool known = false;
    std::vector<std::string> roots;
    std::optional<std::string> bytes;
    engine::PlistValue table;
};

// One line for every entry that cannot give a caption in each language.
void reportDamagedEntries(const engine::PlistValue::Dict& table) {
    int damaged = 0;
    const std::string* first = nullptr;
    for (const auto& [key, entry] : table) {
        bool whole = entry.array() && entry.size() >= kColumns;
        for (std::size_t i = 0; whole && i < entry.size(); ++i) whole = entry[i].type() == engine::PlistValue::Type::String;
        if (!whole && damaged++ == 0) first = &key;
    }
    if (damaged)
        engine::log("text: \"%s\" has %d entries that are not %zu texts (missing or malformed), the first \"%s\"", kTable, damaged,
                    kColumns, first->c_str());
}

const engine::PlistValue* load() {
    static LoadedTable loaded;
    auto& files = engine::Director::get().files();
    std::optional<std::string> bytes = files.readAsset(kTable);
    if (loaded.known && loaded.roots == files.assetRoots() && loaded.bytes == bytes) return bytes ? &loaded.table : nullptr;
    loaded = LoadedTable{true, files.assetRoots(), std::move(bytes), {}};
    if (!loaded.bytes) {
        engine::log("text: no \"%s\" in any asset folder; every caption reads \"%s\"", kTable, kNotFound);
        return nullptr;
    }
    loaded.table = engine::parsePlist(*loaded.bytes, kTable);   // logs a table it cannot read
    if (const auto* dict = loaded.table.dict()) reportDamagedEntries(*dict);
    else if (!loaded.table.isError()) engine::log("text: \"%s\" holds no dictionary; every caption reads \"%s\"", kTable, kNotFound);
    return &loaded.table;
}
} // namespace

std::string QuvMultiLanguageString(const std::string& key) {
    language::recomputeLanguageID();
    // A stored choice outside the table's columns finds nothing rather than reading past them.
    int column = LanguageID == language::kOther ? language::kEnglish : LanguageID;
    if (column < 0 || column > language::kEnglish) return kNotFound;

    const engine::PlistValue* table = load();
    if (!table) return kNotFound;
    const engine::PlistValue* entry = table->find(key);
    if (!entry || !entry->array()) return kNotFound;
    for (const auto& element : *entry->array()) {
        if (element.type() != engine::PlistValue::Type::String) return kNotFound;
    }
    const engine::PlistValue& text = (*entry)[std::size_t(column)];
    if (text.type() != engine::PlistValue::Type::String) return kNotFound;
    return text.asString();
}
