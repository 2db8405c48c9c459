// The identity card, a popup of the laboratory in which the player names the current pet and
// gives its birth place (two edit boxes whose non-empty texts are stored per pet when editing
// ends), and the laboratory's pet chooser, whose arrows toggle the pet shown between the two.
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreChecks.h"
#include "home/ZubStoreKeys.h"

#include "shell/QuvMultiLanguageString.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/EditBox.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Menu.h>

namespace {

constexpr int kCardZ = 11;
constexpr int kMaxCharacters = int(zubstore::kLongestCardText);
constexpr const char* kHandFont = "Gort's Fair Hand normal.ttf";
constexpr engine::Color3B kRed{255, 0, 0};
const engine::Vec2 kShown{0, 0};
const engine::Vec2 kParked{0, -1024};

void play(const char* sound) { engine::Director::get().audio().playEffect(sound); }

// A font given by family name only ("Arial") is no file the engine can load; the card's text
// then uses its own handwriting font, so typed and shown texts look alike.
std::string cardFont(const std::string& font) {
    return font.ends_with(".ttf") ? font : kHandFont;
}

engine::LabelTTF* handText(const std::string& text, float size) {
    auto* label = engine::LabelTTF::create(text, kHandFont, size);
    label->setColor({0, 0, 0});
    label->setAnchorPoint({0, 0.5f});
    return label;
}

const char* characterPicture(int zub) {
    return zub == 2 ? "Zub_Character_Laboratory2.png" : "Zub_Character_Laboratory.png";
}

} // namespace

void ZubPlayarea::Create_Zub_Id_Card() {
    Zub_Id_Panel = zubnodes::parkedPopup(this, kCardZ);

    auto sprite = [this](const char* file, engine::Vec2 at) {
        auto* node = zubnodes::image(file);
        node->setPosition(at);
        Zub_Id_Panel->addChild(node);
        return node;
    };
    Id_Popup_Sprite = sprite("Zub_info_popup.png", {384, 395});
    Id_Card_Sprite = sprite("Zub_ID_card_Big.png", {384, 570});
    // The card shows the pet it belongs to.
    Id_Character_Sprite = sprite(characterPicture(Zub_Number), {515, 240});
    Id_Text_Board_Sprite = sprite("Zub_Text_Bord.png", {230, 240});

    if (Check_Multi_Lang()) {
        Id_Title_Label_TTF = engine::LabelTTF::create(QuvMultiLanguageString("GIVE YOUR VUM A SPECIAL NAME"), "Cheeseburger.ttf",
                                                      34, {250, 300}, engine::TextAlign::Center);
        Id_Title_Label_TTF->setColor({0, 0, 0});
        Id_Title_Label_TTF->setRotation(-15);
        Id_Title_Label_TTF->setPosition(230, 140);
        Zub_Id_Panel->addChild(Id_Title_Label_TTF);
    } else {
        Id_Title_Label_BMF = engine::LabelBMFont::create("GIVE YOUR VUM A SPECIAL NAME", "Cyan_Font.fnt", 300, engine::TextAlign::Center);
        Id_Title_Label_BMF->setScale(0.6f);
        Id_Title_Label_BMF->setRotation(-15);
        Id_Title_Label_BMF->setPosition(230, 240);
        Zub_Id_Panel->addChild(Id_Title_Label_BMF);
    }

    auto captionAt = [this](const char* key, float size, engine::Vec2 at) {
        auto* label = handText(QuvMultiLanguageString(key), size);
        label->setPosition(at);
        Zub_Id_Panel->addChild(label);
        return label;
    };
    Id_Name_Caption_Label = captionAt("NAME", 24, {325, 620});
    Id_Birth_Date_Caption_Label = captionAt("DATE OF BIRTH", 22, {325, 470});
    Id_Birth_Place_Caption_Label = captionAt("BIRTH PLACE", 22, {325, 550});

    // Stored texts are untrusted: each reads as at most what its box holds.
    const std::string storedName = zubstore::readCardText(zubkeys::name(Zub_Number));
    const std::string storedPlace = zubstore::readCardText(zubkeys::birthPlace(Zub_Number));

    auto editBox = [this](const char* placeholder, engine::Vec2 at) {
        auto* box = engine::EditBox::create({200, 50}, "EDITBOX BG.png");
        box->setPosition(at);
        box->setFont(cardFont("Arial"), 20);
        box->setFontColor(kRed);
        box->setPlaceHolder(placeholder);
        box->setPlaceholderFontColor(kRed);
        box->setMaxLength(kMaxCharacters);
        box->setReturnType(engine::ReturnKeyType::Done);
        box->setInputMode(engine::InputMode::Any);
        box->setDelegate(this);
        Zub_Id_Panel->addChild(box);
        return box;
    };
    Name_Edit_Box = editBox("Enter Name:", {500, 620});
    Birth_Place_Edit_Box = editBox("Enter Birth Place:", {580, 550});

    Birth_Date_Label = engine::LabelTTF::create("", kHandFont, 22);
    Birth_Date_Label->setColor({51, 51, 51});
    Birth_Date_Label->setColor(kRed);
    Birth_Date_Label->setPosition(570, 470);
    Zub_Id_Panel->addChild(Birth_Date_Label, 2);

    // Mirrors of the two texts, flat (never seen).
    auto mirror = [this](const std::string& text, engine::Vec2 at) {
        auto* label = engine::LabelTTF::create(text, kHandFont, 20);
        label->setColor(kRed);
        label->setAnchorPoint({0, 0.5f});
        label->setScale(0, 1);
        label->setPosition(at);
        Zub_Id_Panel->addChild(label);
        return label;
    };
    Id_Name_Value_Label = mirror(storedName.empty() ? "VUM" : storedName, Name_Edit_Box->position());
    Id_Place_Value_Label = mirror(storedPlace.empty() ? "VUMLAND" : storedPlace, Birth_Place_Edit_Box->position());
    Name_Edit_Box->setText(Id_Name_Value_Label->string());
    Birth_Place_Edit_Box->setText(Id_Place_Value_Label->string());
    Name_Edit_Box_Home = Name_Edit_Box->position();
    Birth_Place_Edit_Box_Home = Birth_Place_Edit_Box->position();

    Id_Close_Menu = zubnodes::closeButton(Zub_Id_Panel, [this](engine::Ref*) { Close_Zub_Id_Popup(); }, Id_Close_Button);
}

// The room's menus go off with the card's own button, so the chooser's arrows cannot be tapped
// through the card.
void ZubPlayarea::Zub_Id_Button_Action_Laboratory(engine::Ref*) {
    if (!Zub_Id_Panel) return;
    play("menu box button.ogg");
    Is_Room_Touch_On = false;
    Set_View_Title(QuvMultiLanguageString("YOUR VUM"));
    Disable_Button_Touches();
    zubnodes::placeAt(Dim_Overlay, kShown);
    zubnodes::placeAt(Zub_Id_Panel, kShown);
    Hide_Buttons();
}

void ZubPlayarea::Close_Zub_Id_Popup() {
    if (!Zub_Id_Panel) return;
    play("close button.ogg");
    Is_Room_Touch_On = true;
    Enable_Button_Touches();
    // A box still editing would keep the keyboard over the room.
    for (auto* box : {Name_Edit_Box, Birth_Place_Edit_Box})
        if (box && box->isEditing()) box->endEditing();
    zubnodes::placeAt(Dim_Overlay, kParked);
    zubnodes::placeAt(Zub_Id_Panel, kParked);
    Show_Buttons();
    Set_View_Title(Get_View_Name(Current_View));
}

// --- The edit boxes ---------------------------------------------------------------------------------

namespace {
engine::LabelTTF* mirrorOf(const ZubPlayarea& home, const engine::EditBox* box) {
    if (box == home.Name_Edit_Box) return home.Id_Name_Value_Label;
    if (box == home.Birth_Place_Edit_Box) return home.Id_Place_Value_Label;
    return nullptr;
}
} // namespace

void ZubPlayarea::editBoxEditingDidBegin(engine::EditBox* box) {
    box->setFontColor(kRed);
    if (auto* mirror = mirrorOf(*this, box)) mirror->setFontSize(20);
}

void ZubPlayarea::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    box->setFontColor(kRed);
    if (auto* mirror = mirrorOf(*this, box)) mirror->setString(text.empty() ? " " : text);
}

void ZubPlayarea::editBoxReturn(engine::EditBox*) {
    if (Name_Edit_Box && Id_Name_Value_Label) Id_Name_Value_Label->setString(Name_Edit_Box->text());
    if (Birth_Place_Edit_Box && Id_Place_Value_Label) Id_Place_Value_Label->setString(Birth_Place_Edit_Box->text());
}

// An empty box never overwrites what is stored; ending one box saves the other's text too.
void ZubPlayarea::editBoxEditingDidEnd(engine::EditBox* box) {
    box->setFontColor(kRed);
    if (Name_Edit_Box && !Name_Edit_Box->text().empty())
        zubstore::writeString(zubkeys::name(Zub_Number), Name_Edit_Box->text());
    if (Birth_Place_Edit_Box && !Birth_Place_Edit_Box->text().empty())
        zubstore::writeString(zubkeys::birthPlace(Zub_Number), Birth_Place_Edit_Box->text());
    if (auto* mirror = mirrorOf(*this, box)) mirror->setFontSize(22);
}

// --- Pet chooser ---------------------------------------------------------------------------------------

void ZubPlayarea::Show_Chooser_Zub(int zub) {
    play("menu box button.ogg");
    Lab_Shown_Zub = zub;
    if (Zub_Chooser_Preview) Zub_Chooser_Preview->setImage(characterPicture(zub));
    if (Current_Zub_Tick_Sprite) Current_Zub_Tick_Sprite->setVisible(Zub_Number == Lab_Shown_Zub);
}

// Either arrow toggles between the two pets.
void ZubPlayarea::Next_Btn_Action_Multiple_Zub(engine::Ref*) { Show_Chooser_Zub(Lab_Shown_Zub == 1 ? 2 : 1); }
void ZubPlayarea::Prev_Btn_Action_Multiple_Zub(engine::Ref*) { Show_Chooser_Zub(Lab_Shown_Zub == 2 ? 1 : 2); }
