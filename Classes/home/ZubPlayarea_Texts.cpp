// The home's visible texts: room titles, tutorial pages, bedroom-menu entries, potion notes and
// button captions, each looked up in the player's language; and the font and scale switches.
#include "home/ZubPlayarea.h"

#include "shell/LanguageID.h"
#include "shell/QuvMultiLanguageString.h"

#include <engine/Director.h>

#include <initializer_list>

namespace {

// Returned as it stands, without a language lookup, for a number that has no text.
constexpr const char* kNotFound = "YOUR TEXT NOT FOUND HERE";

// Looks each line up and joins the results with " \n ", the way multi-line captions are set.
// `tail` ends the text ("" or " ").
std::string joinLines(std::initializer_list<const char*> keys, const char* tail = "") {
    // The separator goes before each line except the first, so two keys A and B give the text of
    // A, " \n ", then the text of B. An empty list gives just the tail.
    std::string text;
    bool first = true;
    for (const char* key : keys) {
        if (!first) text += " \n ";
        text += QuvMultiLanguageString(key);
        first = false;
    }
    return text + tail;
}

} // namespace

// Returns the choice made by Choose_Label_Kind. A later language change does not alter it until
// that method runs again.
bool ZubPlayarea::Check_Multi_Lang() const { return Is_Multi_Lang_Home; }

void ZubPlayarea::Choose_Label_Kind() {
    // LanguageID must be brought up to date before it is compared. Ids up to 9 select TrueType
    // labels, and 10 and above select the bitmap font.
    language::recomputeLanguageID();
    Is_Multi_Lang_Home = LanguageID < 10;
}

float ZubPlayarea::Get_Iphone_Scale() const {
    auto size = engine::Director::get().winSize();
    // Both sides must match exactly, so a screen of 480 x 320 gets 0 as well.
    return size.width == 320 && size.height == 480 ? 0.1f : 0.0f;
}

// The numbers are those of Current_View, so a change to the room order has to be made here too.
std::string ZubPlayarea::Get_View_Name(int view) const {
    switch (view) {
    case 1: return QuvMultiLanguageString("LABORATORY");
    case 2: return QuvMultiLanguageString("GAME ROOM");
    case 3: return QuvMultiLanguageString("BEDROOM");
    case 4: return QuvMultiLanguageString("KITCHEN");
    case 5: return QuvMultiLanguageString("BATHROOM");
    default: return kNotFound;
    }
}

// Pages run from 1 to 8. Page 0, the value Set_Defaults gives Tutorial_Page, has no text of its
// own.
std::string ZubPlayarea::Get_Tutorial_Text(int page) const {
    switch (page) {
    case 1: return joinLines({"VUMWELCOME", "IM YOUR NEW FRIEND", "LETS HAVE FUN!"});
    case 2: return joinLines({"IF IM SAD,", "PLAY MINI GAMES", "WITH ME!"});
    case 3: return joinLines({"IF IM DIRTY,", "WASH ME!!"}, " ");
    // The first key ends in a space. The keys are looked up as written, so their spaces and
    // punctuation must match the language tables.
    case 4: return joinLines({"IF IM HUNGRY, ", "GIVE ME SOME", "FOOD!!"});
    case 5: return joinLines({"IF IM TIRED, TURN", "THE LIGHTS OFF!!"}, " ");
    case 6: return joinLines({"YOU CAN BUY", "NEW CLOTHS WITH", "COINS FOR ME !!"});
    case 7: return joinLines({"YOU CAN EVEN CHANGE", "THE DESIGN OF OUR", "WALL AND FLOOR!!"});
    case 8:
        // The last line is joined without the space before the line break.
        return joinLines({"TAKE GOOD CARE OF", "ME SO I CAN LEVEL UP", "AND UNLOCK NEW"}) + "\n " +
               QuvMultiLanguageString("ITEMS!!");
    default: return kNotFound;
    }
}

// Entries 2 to 4 have captions; entry 1 gives the not-found text.
std::string ZubPlayarea::Get_Menu_Bedroom_Text(int entry) const {
    switch (entry) {
    case 2: return QuvMultiLanguageString("TUTORIAL");
    case 3: return QuvMultiLanguageString("SHARE");
    case 4: return QuvMultiLanguageString("SETTING");
    default: return kNotFound;
    }
}

std::string ZubPlayarea::Get_Potion_Extra_Text(int potion) const {
    switch (potion) {
    case 1:
    // Potions 1 and 8 share one note.
    case 8: return joinLines({"RECOVERS VUM", "FROM SICKNESS"});
    case 2:
    case 3:
    case 4: return "+100";
    // Not looked up, so it reads the same in every language.
    case 5: return joinLines({"RECOVERSALL", "STATUS OF VUM"});
    case 6: return joinLines({"MAKES VUM", "GROW 1 LEVEL"});
    case 7: return joinLines({"VUM WILL SHRINK", "ONE SIZE"});
    default: return kNotFound;
    }
}

// This caption and the two below are looked up on each call and not kept here.
std::string ZubPlayarea::Get_Unlock_Label_Text() const { return QuvMultiLanguageString("UNLOCK"); }
std::string ZubPlayarea::Get_Get_It_Text() const { return QuvMultiLanguageString("GET IT"); }
std::string ZubPlayarea::Get_Ok_Label_Text() const { return QuvMultiLanguageString("OK"); }

// Food types count from 1, so 0 gives the not-found text.
std::string ZubPlayarea::Get_Food_Item_Text(int type) const {
    switch (type) {
    case 1: return QuvMultiLanguageString("MEALS");
    case 2: return QuvMultiLanguageString("DRINKS");
    case 3: return QuvMultiLanguageString("FRUITS");
    case 4: return QuvMultiLanguageString("VEGGIES");
    case 5: return QuvMultiLanguageString("SWEETS");
    default: return kNotFound;
    }
}
