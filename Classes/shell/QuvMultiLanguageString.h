#pragma once
// The caption for an English wording in the player's language, from "MultiLanguage.plist".
#include <string>

// Recomputes LanguageID, reads the table afresh, and returns the caption in the current
// language, or "YOUR STRING IS NOT FOUND" when the table, the key or the translation is missing.
std::string QuvMultiLanguageString(const std::string& key);
