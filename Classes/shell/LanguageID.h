#pragma once
// The game's language index and how it follows the device language and the player's choice.
#include <string>

// Current language: 0 Chinese (simplified), 1 French, 2 German, 3 Spanish, 4 Russian, 5 Korean,
// 6 Japanese, 7 Dutch, 8 Arabic, 9 Hindi, 10 English, 11 any other device language (English texts).
extern int LanguageID;
// Last values of "IsSeTLanguageManually" and "LanguageTag" read by the device-language query.
extern int isLanguage;
extern int var_lang_set;

namespace language {

constexpr int kEnglish = 10;
constexpr int kOther = 11;

// The device language number (0 English, 1 Chinese, 2 French, 3 Italian, 4 German, 5 Spanish,
// 6 Russian, 7 Korean, 8 Japanese, 9 Hungarian, 10 Arabic, 13 Hindi, 16 Dutch) for a two-letter
// device code and the two host-owned store values.
int deviceLanguageNumber(const std::string& code, int setManually, int tag);

// The language index of a device language number (11 for any number without a column of its own).
int languageIDForDevice(int deviceNumber);

// The device-language query: reads the device code and the host-owned keys, logs the tag.
int queryDeviceLanguage();

// Works LanguageID out again from the device language and the player's stored choice.
void recomputeLanguageID();

} // namespace language
