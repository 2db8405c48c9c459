#pragma once
// A single-line text field on a stretched background picture. A tap inside starts editing; the
// keys come from SDL text input on the desktop, and on a device from the host's keyboard, which the
// box asks the host bridge to show and hide and whose typing the device entry hands to the box
// editing (editingIn). Tests drive it with beginEditing / insertText / pressReturn / endEditing.
// Its delegate hears began, changed, return and ended, in that order. One box edits at a time.
#include <engine/Color.h>
#include <engine/Label.h>
#include <engine/Sprite.h>
#include <engine/Touch.h>
#include <string>

union SDL_Event;

namespace engine {

class EditBox;

enum class ReturnKeyType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };
enum class InputMode { Any = 0, EmailAddress = 1, Numeric = 2, PhoneNumber = 3, Url = 4, Decimal = 5, SingleLine = 6 };

// Told about one box's editing. Not owned by the box.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxReturn(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
};

class EditBox : public Node, public TargetedTouchDelegate {
public:
    // size: the box in canvas units; background: picture file stretched over it (may be missing).
    static EditBox* create(Size size, const std::string& background);
    bool init(Size size, const std::string& background);
    ~EditBox() override;

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setFont(const std::string& font, float size);
    void setFontColor(Color3B c);
    void setPlaceHolder(const std::string& text);
    const std::string& placeHolder() const { return placeholder_; }
    void setPlaceholderFontColor(Color3B c);
    // Characters (not bytes) the text may hold; 0 or less: no limit. Longer text is cut.
    void setMaxLength(int characters);
    int maxLength() const { return maxLength_; }
    void setReturnType(ReturnKeyType t) { returnType_ = t; }
    ReturnKeyType returnType() const { return returnType_; }
    void setInputMode(InputMode m) { inputMode_ = m; }
    InputMode inputMode() const { return inputMode_; }
    void setDelegate(EditBoxDelegate* d) { delegate_ = d; }
    EditBoxDelegate* delegate() const { return delegate_; }

    // --- Editing (what the keyboard does) --------------------------------------------------
    // Ends the editing of any other box in the running scene (the keyboard has one owner), asks
    // the host for its keyboard and tells the delegate.
    void beginEditing();
    bool isEditing() const { return editing_; }
    // Adds text at the end, as far as the limit allows; tells the delegate when it changed.
    void insertText(const std::string& text);
    void deleteBackward();
    // The return key: tells the delegate, then editing ends.
    void pressReturn();
    // Lets the host's keyboard go, then tells the delegate.
    void endEditing();
    // The box editing in the tree under root (root included), or null: where typing goes.
    static EditBox* editingIn(Node& root);

    // The label shown: the text, or the placeholder while the text is empty.
    LabelTTF* label() const { return label_; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

private:
    static int onSdlEvent(void* self, SDL_Event* event);
    // The desktop keyboard (SDL text events) is watched while the box edits; a device build has
    // no SDL, and these do nothing there (its keyboard is the host's).
    void startWatchingKeyboard();
    void stopWatchingKeyboard();
    void refreshLabel();

    std::string text_, placeholder_;
    std::string font_ = "Arial";
    float fontSize_ = 20;
    Color3B fontColor_ = kWhite, placeholderColor_{128, 128, 128};
    int maxLength_ = 0;
    ReturnKeyType returnType_ = ReturnKeyType::Default;
    InputMode inputMode_ = InputMode::Any;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
    bool watching_ = false;
    Sprite* background_ = nullptr;   // child
    LabelTTF* label_ = nullptr;      // child
};

} // namespace engine
