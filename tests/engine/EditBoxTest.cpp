/*
 * Types into edit boxes by calling them directly and checks the text, the label and the delegate's
 * callbacks, then what two boxes ask of the host's keyboard. The fixture gives each of its tests
 * one box with a recording delegate, so a single list comparison covers both the order and the
 * number of callbacks. The keyboard test builds its own director, host and scene, since the box
 * being edited is looked up there through the scene.
 */
#include <engine/Director.h>
#include <engine/EditBox.h>
#include <engine/HostBridge.h>
#include <engine/Scene.h>
#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// Callbacks land in one list in order of arrival. A text change carries the whole text after the
// change, not the part inserted.
struct Recorder : EditBoxDelegate {
    std::vector<std::string> events;
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("changed:" + text); }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("ended"); }
};

class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        box = EditBox::create({200, 50}, "EDITBOX BG.png");
        box->setDelegate(&recorder);
    }
    // Runs before the members are destroyed, so the box's delegate still exists while the pool is
    // drained.
    void TearDown() override { Director::get().pool().drain(); }
    EditBox* box = nullptr;
    Recorder recorder;
};

TEST_F(EditBoxTest, CallbacksComeInOrder) {
    box->insertText("ignored");   // not editing yet
    box->beginEditing();
    box->insertText("Zu");
    box->insertText("b");
    // Return also ends the editing: it yields both "return" and "ended", in that order.
    box->pressReturn();
    box->endEditing();            // already ended: nothing more
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began", "changed:Zu", "changed:Zub", "return", "ended"}));
    EXPECT_EQ(box->text(), "Zub");
}

TEST_F(EditBoxTest, MaximumLengthCountsCharactersNotBytes) {
    // The four characters that fit take 2 + 1 + 2 + 4 = 9 bytes in UTF-8. An insert that goes over
    // the limit is cut, not refused whole, so only the "!" is lost.
    box->setMaxLength(4);
    box->beginEditing();
    box->insertText("\xC3\xA9t\xC3\xA9\xF0\x9F\x98\x80!");   // é t é 😀 ! : five characters
    EXPECT_EQ(box->text(), "\xC3\xA9t\xC3\xA9\xF0\x9F\x98\x80");
    box->insertText("x");          // full: no change, no callback
    box->deleteBackward();         // removes the whole emoji
    EXPECT_EQ(box->text(), "\xC3\xA9t\xC3\xA9");
    // "began", one change for the first insert and one for the deletion; the refused "x" adds
    // none.
    EXPECT_EQ(recorder.events.size(), 3u);
    // Text set by code is held to the same limit as typed text.
    box->setText("abcdefg");
    EXPECT_EQ(box->text(), "abcd");
}

TEST_F(EditBoxTest, LabelShowsPlaceholderUntilThereIsText) {
    box->setPlaceHolder("Enter Name:");
    box->setPlaceholderFontColor({0, 0, 255});
    box->setFontColor({255, 0, 0});
    EXPECT_EQ(box->label()->string(), "Enter Name:");
    EXPECT_EQ(box->label()->color(), (Color3B{0, 0, 255}));
    box->beginEditing();
    box->insertText("Ada\nLovelace");   // one line only
    EXPECT_EQ(box->label()->string(), "AdaLovelace");
    EXPECT_EQ(box->label()->color(), (Color3B{255, 0, 0}));
}

} // namespace

namespace {

// The host's side of the keyboard: what the boxes asked of it.
struct KeyboardHost : HostBridge {
    // Not owned: the list belongs to the test and has to outlive this host, which the director
    // holds.
    std::vector<std::string>* calls;
    explicit KeyboardHost(std::vector<std::string>* c) : calls(c) {}
    void callStatic(const std::string&, const std::string&, const std::string&, const std::optional<std::string>&) override {}
    void callOnInstance(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&) override {}
    void showKeyboard(int inputMode, int returnKey) override {
        calls->push_back("show " + std::to_string(inputMode) + " " + std::to_string(returnKey));
    }
    void hideKeyboard() override { calls->push_back("hide"); }
};

// Two boxes on a running scene, as the identity card has them: the keyboard belongs to one box at
// a time, and the host is asked for it with the box's settings.
TEST(EditBoxKeyboard, ASecondBoxTakesTheKeyboardFromTheFirst) {
    Director::reset();
    std::vector<std::string> host;
    Director::get().setHost(std::make_unique<KeyboardHost>(&host));
    Scene* scene = Scene::create();
    Director::get().runWithScene(scene);
    Recorder name, place;
    EditBox* nameBox = EditBox::create({200, 50}, "");
    EditBox* placeBox = EditBox::create({200, 50}, "");
    nameBox->setDelegate(&name);
    placeBox->setDelegate(&place);
    placeBox->setReturnType(ReturnKeyType::Done);
    placeBox->setInputMode(InputMode::SingleLine);
    scene->addChild(nameBox);
    scene->addChild(placeBox);

    nameBox->beginEditing();
    EXPECT_EQ(EditBox::editingIn(*scene), nameBox);
    // The first box's editing ends before the second asks for the keyboard, hence "hide" ahead of
    // the second "show" below.
    placeBox->beginEditing();
    EXPECT_FALSE(nameBox->isEditing());
    EXPECT_EQ(name.events, (std::vector<std::string>{"began", "ended"}));
    EditBox::editingIn(*scene)->insertText("Moon");
    EXPECT_EQ(placeBox->text(), "Moon");
    EXPECT_EQ(nameBox->text(), "");
    placeBox->pressReturn();
    EXPECT_EQ(EditBox::editingIn(*scene), nullptr);
    // The name box keeps its default settings and shows as 0 0; SingleLine and Done reach the host
    // as 6 and 1. The last "hide" comes from the return key.
    EXPECT_EQ(host, (std::vector<std::string>{"show 0 0", "hide", "show 6 1", "hide"}));
    // Done while the list the host writes to is still in scope.
    Director::reset();
}

} // namespace
