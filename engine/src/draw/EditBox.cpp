/*
 * A one-line text field made of an optional background sprite and a label that shows either the
 * text or the placeholder. A tap that ends inside starts editing, which brings up the host's
 * keyboard; typing then arrives through insertText, deleteBackward and pressReturn, which do
 * nothing while the box is not editing. Edits that change the text refresh the label first and
 * tell the delegate afterwards. Leaving the scene ends editing.
 */
#include <engine/Utf8.h>
#include <engine/Director.h>
#include <engine/EditBox.h>
#include <engine/HostBridge.h>
#include <engine/Scene.h>
#include <engine/TouchDispatcher.h>

namespace engine {

EditBox* EditBox::create(Size size, const std::string& background) { return createAutoreleased<EditBox>(size, background); }

EditBox::~EditBox() {
    // The keyboard watch may hold a bare pointer to this box, so it has to go before the box does.
    stopWatchingKeyboard();
}

bool EditBox::init(Size size, const std::string& background) {
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    if (Sprite* bg = background.empty() ? nullptr : Sprite::create(background)) {
        Size picture = bg->contentSize();
        // The picture is stretched to the box, each direction on its own: 50 x 20 in a box of 200
        // x 40 is scaled by 4 and 2. The check keeps an empty picture from dividing by zero.
        if (picture.width > 0 && picture.height > 0) bg->setScale(size.width / picture.width, size.height / picture.height);
        bg->setPosition(size.width / 2, size.height / 2);
        addChild(bg, -1);
        background_ = bg;
    }
    label_ = LabelTTF::create("", font_, fontSize_, {}, TextAlign::Left);
    label_->setAnchorPoint({0, 0.5f});
    label_->setPosition(4, size.height / 2);
    addChild(label_);
    refreshLabel();
    return true;
}

void EditBox::refreshLabel() {
    bool empty = text_.empty();
    label_->setFontName(font_);
    label_->setFontSize(fontSize_);
    label_->setString(empty ? placeholder_ : text_);
    label_->setColor(empty ? placeholderColor_ : fontColor_);
}

void EditBox::setText(const std::string& text) {
    // The limit counts characters, not bytes, and 0 or less means no limit. Text set from code is
    // not reported to the delegate.
    text_ = maxLength_ > 0 ? utf8::prefix(text, std::size_t(maxLength_)) : text;
    refreshLabel();
}

void EditBox::setFont(const std::string& font, float size) {
    font_ = font;
    fontSize_ = size;
    refreshLabel();
}

void EditBox::setFontColor(Color3B c) { fontColor_ = c; refreshLabel(); }
void EditBox::setPlaceHolder(const std::string& text) { placeholder_ = text; refreshLabel(); }
void EditBox::setPlaceholderFontColor(Color3B c) { placeholderColor_ = c; refreshLabel(); }

void EditBox::setMaxLength(int characters) {
    maxLength_ = characters;
    // Setting the text again cuts what is already there to the new limit.
    setText(text_);
}

EditBox* EditBox::editingIn(Node& root) {
    // The root itself is tested before its children, and the search stops at the first box found
    // editing.
    if (auto* box = dynamic_cast<EditBox*>(&root); box && box->isEditing()) return box;
    for (Node* child : root.children())
        if (EditBox* box = editingIn(*child)) return box;
    return nullptr;
}

void EditBox::beginEditing() {
    if (editing_) return;
    // Typing goes to one box: a second box tapped while the first edits takes over, as on a phone.
    if (Scene* scene = Director::get().runningScene())
        while (EditBox* other = editingIn(*scene)) other->endEditing();
    // Set only after the search above, which would otherwise find this box and end its own
    // editing.
    editing_ = true;
    Director::get().host().showKeyboard(int(inputMode_), int(returnType_));
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::insertText(const std::string& text) {
    if (!editing_) return;
    std::string next = text_;
    for (char ch : text)
        if (ch != '\n' && ch != '\r') next += ch;   // one line only
    if (maxLength_ > 0) next = utf8::prefix(next, std::size_t(maxLength_));
    // At the limit the cut gives back the old text, and the delegate hears nothing.
    if (next == text_) return;
    text_ = next;
    refreshLabel();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::deleteBackward() {
    if (!editing_ || text_.empty()) return;
    // Takes off a whole character, however many bytes it has. The check for empty text above keeps
    // the length from wrapping below zero.
    text_ = utf8::prefix(text_, utf8::length(text_) - 1);
    refreshLabel();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::pressReturn() {
    if (!editing_) return;
    // The delegate hears of the return before the end of editing. If it ends editing itself, the
    // call below does nothing.
    if (delegate_) delegate_->editBoxReturn(this);
    endEditing();
}

void EditBox::endEditing() {
    if (!editing_) return;
    // Cleared before the host and the delegate are called, so a nested call returns at once and
    // the loop in beginEditing moves on.
    editing_ = false;
    stopWatchingKeyboard();
    Director::get().host().hideKeyboard();
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::onEnter() {
    Node::onEnter();
    Director::get().touchDispatcher().addTargeted(this, 0, false);
}

void EditBox::onExit() {
    Director::get().touchDispatcher().remove(this);
    // Hides the keyboard and tells the delegate while the node is still leaving, before the base
    // class does its part.
    endEditing();
    Node::onExit();
}

bool EditBox::onTouchBegan(Touch* touch) {
    Vec2 p = convertTouchToNodeSpace(touch);
    Size s = contentSize();
    return isVisible() && p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

void EditBox::onTouchEnded(Touch* touch) {
    Vec2 p = convertTouchToNodeSpace(touch);
    Size s = contentSize();
    bool inside = p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
    // A finger that slides off before lifting does not start editing, and a tap on a box already
    // editing changes nothing.
    if (!inside || editing_) return;
    beginEditing();
    startWatchingKeyboard();
}

} // namespace engine
