/*
 * Shows a one-line text field and carries its text entry from opening to confirming or cancelling.
 * Setters that affect the look store their value and call refreshLabel, which rebuilds the label
 * from text_ or placeholder_. openKeyboard starts an entry through the Stage and lays an EditPanel
 * over the visible scene. While the user types, onTextChanged updates the panel alone; the typed
 * text reaches text_ when onTextCommitted runs, so a cancelled entry has nothing to undo. The
 * editing_ flag guards each way of ending an entry.
 */
#include "stage/ui/EditBox.h"

#include <algorithm>
#include <climits>

#include "stage/base/Utf8.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"

namespace stage {
namespace {

constexpr int kPanelZOrder = INT_MAX;

}  // namespace

EditBox* EditBox::create(Size size, NineSlice* background) {
    Ref<EditBox> box = adopt(new EditBox());
    if (!box->initWithSizeAndBackground(size, background)) return nullptr;
    return box.autorelease();
}

EditBox::~EditBox() {
    // The stage was given this box as its handler and the panel's handlers point back to it, so
    // both are cut off here; the delegate is not told.
    Stage::instance().closeTextInput(this);
    hidePanel();
}

bool EditBox::initWithSizeAndBackground(Size size, NineSlice* background) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setClipsChildren(true);
    background_ = background;
    if (background) {
        background->setAnchorPoint(Vec2());
        background->setPosition(Vec2());
        addChild(background, -1);
    }
    setFontFile(kDefaultFont);  // without the font the box shows no text, and says so once
    setContentSize(size);
    return true;
}

void EditBox::setContentSize(Size size) {
    Node::setContentSize(size);
    if (background_) background_->setPreferredSize(size);
    refreshLabel();
}

bool EditBox::setFontFile(const std::string& path) {
    // The new label is made before the old one goes, so a font that fails to load leaves label_
    // and fontPath_ as they were.
    BitmapLabel* label = BitmapLabel::create("", path);
    if (!label) return false;
    if (label_) removeChild(label_.get(), true);
    label_ = label;
    fontPath_ = path;
    label->setAnchorPoint(Vec2(0.0f, 0.5f));
    addChild(label);
    refreshLabel();
    return true;
}

void EditBox::setText(const std::string& text) {
    // The limit counts characters while substr takes bytes: with a limit of 2, "née" is cut to
    // "né", which is 3 bytes.
    text_ = maxLength_ == 0 ? text : text.substr(0, utf8::prefixLength(text, maxLength_));
    refreshLabel();
}

void EditBox::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refreshLabel();
}

void EditBox::setFontColor(Color3B color) {
    textColor_ = color;
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(Color3B color) {
    placeholderColor_ = color;
    refreshLabel();
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
    inputFlag_ = flag;
    refreshLabel();
}

void EditBox::setMaxLength(std::size_t characters) {
    maxLength_ = characters;
    // Cuts the text already held to the new limit; raising the limit later does not bring the cut
    // part back.
    setText(text_);
}

std::string EditBox::shownText(const std::string& text) const {
    if (inputFlag_ != EditBoxInputFlag::Password) return text;
    return std::string(utf8::count(text), '*');
}

void EditBox::refreshLabel() {
    if (!label_) return;
    const bool empty = text_.empty();
    label_->setString(empty ? placeholder_ : shownText(text_));
    label_->setColor(empty ? placeholderColor_ : textColor_);
    const Size size = getContentSize();
    const float lineHeight = static_cast<float>(std::max(1, label_->getFont()->lineHeight()));
    // Shrinks a tall font but does not enlarge a small one: with a line height of 70, a box 50
    // high gives 35 / 70 = 0.5, and a box 200 high gives 2, held to 1.
    label_->setScale(std::min(1.0f, size.height * kTextHeightShare / lineHeight));
    label_->setPosition(Vec2(kTextPadding, size.height * 0.5f));
}

// --- The entry ---------------------------------------------------------------------------

void EditBox::openKeyboard() {
    if (editing_) return;
    TextInputRequest request;
    request.text = text_;
    request.placeholder = placeholder_;
    request.maxLength = maxLength_;
    request.numeric = inputMode_ == EditBoxInputMode::Numeric;
    request.sensitive = inputFlag_ == EditBoxInputFlag::Sensitive || inputFlag_ == EditBoxInputFlag::Password;
    Ref<EditBox> self(this);
    // Set before the stage and the delegate are called, so that an openKeyboard made from inside
    // them returns at once.
    editing_ = true;
    Stage::instance().openTextInput(request, this);
    showPanel();
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    if (!editing_) return;
    Stage::instance().closeTextInput(this);
    onTextCancelled();
}

void EditBox::confirmKeyboard() {
    if (!editing_) return;
    Stage& stage = Stage::instance();
    const std::string typed = stage.getInputText();
    stage.closeTextInput(this);
    onTextCommitted(typed);
}

void EditBox::showPanel() {
    Scene* scene = Stage::instance().getVisibleScene();
    if (!scene) return;
    panel_ = EditPanel::create(fontPath_);
    if (!panel_) return;
    panel_->setContent(shownText(text_), placeholder_);
    panel_->setOutsideTapHandler([this] { confirmKeyboard(); });
    panel_->setExitHandler([this] { closeKeyboard(); });
    scene->addChild(panel_.get(), kPanelZOrder);
}

void EditBox::hidePanel() {
    if (Ref<EditPanel> panel = std::move(panel_)) {
        // Both handlers hold the box as a bare pointer, and removal runs the panel's onExit, which
        // would otherwise call back into closeKeyboard.
        panel->setOutsideTapHandler({});
        panel->setExitHandler({});
        // Safe inside the scene's own exit (it walks a copy of its children); a scene is
        // never destroyed with the panel in it, since leaving the screen removes it.
        panel->removeFromParent(true);
    }
}

void EditBox::onTextChanged(const std::string& text) {
    if (panel_) panel_->setContent(shownText(text), placeholder_);
}

void EditBox::onTextCommitted(const std::string& text) {
    if (!editing_) return;
    Ref<EditBox> self(this);  // a delegate may drop the last reference
    // Cleared first, so that a closeKeyboard or confirmKeyboard called from a delegate finds this
    // entry already over.
    editing_ = false;
    hidePanel();
    setText(text);
    // Passes text_, which setText may have cut, not the raw text. The delegate is tested again
    // before each call because the previous one may have cleared it.
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::onTextCancelled() {
    if (!editing_) return;
    Ref<EditBox> self(this);
    editing_ = false;
    hidePanel();
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

// --- Touches -----------------------------------------------------------------------------

void EditBox::onEnter() {
    Node::onEnter();
    touch_.attach();
}

void EditBox::onExit() {
    touch_.detach();
    // Forgets a press in progress, so that a touch ending after the box has left does not open an
    // entry.
    pressed_ = false;
    closeKeyboard();  // a box leaving the screen ends its entry
    Node::onExit();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (!enabled_ || editing_ || !isShownOnScreen() || !containsTouch(touch)) return false;
    pressed_ = true;
    return true;
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (!pressed_) return;
    pressed_ = false;
    if (containsTouch(touch)) openKeyboard();
}

}  // namespace stage
