#include "shell/QuvMultiLanguageString.h"

#include "shell/LanguageID.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Plist.h>

namespace {
constexpr const char* kTable = "MultiLanguage.plist";
constexpr const char* kNotFound = "YOUR STRING IS NOT FOUND";
} // namespace

std::string QuvMultiLanguageString(const std::string& key) {
    language::recomputeLanguageID();
    // A stored choice outside the table's columns finds nothing rather than reading past them.
    int column = LanguageID == language::kOther ? language::kEnglish : LanguageID;
    if (column < 0 || column > language::kEnglish) return kNotFound;

    auto bytes = engine::Director::get().files().readAsset(kTable);
    if (!bytes) return kNotFound;
    engine::PlistValue table = engine::parsePlist(*bytes, kTable);
    const engine::PlistValue* entry = table.find(key);
    if (!entry || !entry->array()) return kNotFound;
    for (const auto& element : *entry->array()) {
        if (element.type() != engine::PlistValue::Type::String) return kNotFound;
    }
    const engine::PlistValue& text = (*entry)[std::size_t(column)];
    if (text.type() != engine::PlistValue::Type::String) return kNotFound;
    return text.asString();
}
