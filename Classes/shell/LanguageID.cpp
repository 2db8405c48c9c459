/*
 * Works out the language index the game runs in. recomputeLanguageID gets a device number from
 * queryDeviceLanguage, turns it into an index with languageIDForDevice, then lets the player's
 * stored choice replace it. The result stays in the global LanguageID, which is 0 until a
 * recompute or a choice sets it.
 */
#include "shell/LanguageID.h"

#include <engine/Application.h>
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Store.h>

#include <array>

int LanguageID = 0;
int isLanguage = 0;
int var_lang_set = 1;

namespace language {
namespace {

// A host-set tag is a language index; this is the inverse of languageIDForDevice.
constexpr std::array<int, 11> kDeviceNumberOfTag = {1, 2, 4, 5, 6, 7, 8, 16, 10, 13, 0};

struct CodeNumber {
    const char* code;
    int number;
};
// First match wins; Hungarian is only recognised while the host has set the language manually.
constexpr std::array<CodeNumber, 12> kDeviceCodes = {{
    {"zh", 1}, {"en", 0}, {"fr", 2}, {"it", 3}, {"de", 4}, {"es", 5},
    {"ru", 6}, {"ko", 7}, {"ja", 8}, {"hu", 9}, {"hi", 13}, {"nl", 16},
}};

} // namespace

int deviceLanguageNumber(const std::string& code, int setManually, int tag) {
    // The tag wins over the device code, and the range test keeps it inside the 11-entry table.
    // Tag 7 gives 16, which languageIDForDevice turns back into 7.
    if (setManually == 1 && tag >= 0 && tag <= 10) return kDeviceNumberOfTag[std::size_t(tag)];
    for (const auto& entry : kDeviceCodes) {
        if (code != entry.code) continue;
        if (entry.number == 9 && setManually != 1) continue;
        return entry.number;
    }
    // An unknown code counts as English: 0 here becomes index 10.
    return 0;
}

int languageIDForDevice(int deviceNumber) {
    switch (deviceNumber) {
    case 0: return 10;
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 5: return 3;
    case 6: return 4;
    case 7: return 5;
    case 8: return 6;
    case 10: return 8;
    case 13: return 9;
    case 16: return 7;
    // Italian (3) and Hungarian (9) have no index and end here.
    default: return kOther;
    }
}

int queryDeviceLanguage() {
    auto& director = engine::Director::get();
    std::string code = director.application() ? director.application()->languageCode() : "en";
    auto& store = director.store();
    isLanguage = store.getInt("IsSeTLanguageManually");
    var_lang_set = store.getInt("LanguageTag");
    engine::log("value of var_get_key is=%d", var_lang_set);
    return deviceLanguageNumber(code, isLanguage, var_lang_set);
}

void recomputeLanguageID() {
    LanguageID = languageIDForDevice(queryDeviceLanguage());
    auto& store = engine::Director::get().store();
    // Runs last so that the player's own choice replaces the device result.
    if (store.getBool("IsLocalAppLanguage")) LanguageID = store.getInt("MyLanguageCode");
}

} // namespace language
