/*
 * Builds the background box, the close cross and the controls that dialogs share, and puts the
 * alone rule and the touch switch in front of the framework dialog. initWithSize has to succeed
 * before a builder that touches the background is called, since background_ is null until then.
 * Buttons made here report to the virtual onButtonClicked and toggles to onMenuClicked, so a
 * subclass reacts by overriding those. Each show overload asks refusedByAloneRule before it passes
 * the call to ZQBaseDialog.
 */
#include "dialogs/BaseDialog.h"

#include "dialogs/DialogButton.h"
#include "sound/SFX.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"
#include "stage/ui/EditBox.h"
#include "stage/ui/Menu.h"
#include "stage/ui/MenuItemImage.h"
#include "stage/ui/MenuItemToggle.h"
#include "widgets/NumberPickerHor.h"

namespace poker {

namespace layout = dialog_layout;

namespace {

// Guards the index into layout::BACKGROUNDS: just these three sizes are looked up there.
bool hasImage(DialogSize size) { return size == DIALOG_SMALL || size == DIALOG_BIG || size == DIALOG_BIG2; }

// One state of the check box: the image with the caption to its right.
stage::MenuItemImage* checkItem(const char* image, const char* title) {
    // The item gets one image for both of its looks, because the tick comes from the toggle
    // swapping whole items. The caption is a child of the item, so it is shown and hidden with it;
    // if the caption cannot be made, the item is still returned without it.
    stage::MenuItemImage* item = stage::MenuItemImage::create(image, image);
    if (!item) return nullptr;
    if (stage::BitmapLabel* caption = stage::BitmapLabel::create(title ? title : "", layout::TOGGLE_FONT)) {
        const stage::Size size = item->getContentSize();
        caption->setAnchorPoint(stage::Vec2(0.0f, 0.5f));
        caption->setPosition(size.width + layout::TOGGLE_CAPTION_GAP, size.height * 0.5f);
        caption->setScale(layout::TOGGLE_CAPTION_SCALE);
        item->addChild(caption);
    }
    return item;
}

}  // namespace

BaseDialog* BaseDialog::create(stage::Layer* parent, DialogSize size) {
    // The Ref owns the new dialog while it is being built, so a failed init frees it on return; on
    // success autorelease gives that ownership up to the caller's side.
    stage::Ref<BaseDialog> dialog = stage::adopt(new BaseDialog());
    if (!dialog->initWithSize(parent, size)) return nullptr;
    return dialog.autorelease();
}

bool BaseDialog::initWithSize(stage::Layer* parent, DialogSize size) {
    // Any other size becomes DIALOG_CUSTOM, which gets an empty sprite as its box and leaves the
    // cross where it was created.
    dialogSize_ = hasImage(size) ? size : DIALOG_CUSTOM;
    stage::NineSlice* crossImage = dialog_button::background(layout::CROSS_IMAGE);
    crossButton_ = crossImage ? stage::ControlButton::create(crossImage) : nullptr;
    if (!crossButton_) return false;
    crossButton_->setPreferredSize(crossImage->getOriginalSize());
    crossButton_->setZoomOnTouchDown(false);
    crossButton_->addHandler(stage::ControlEvent::TouchUpInside,
                             [this](stage::Node* sender, stage::ControlEvent event) { onButtonClicked(sender, event); });

    background_ = hasImage(dialogSize_) ? stage::Sprite::create(layout::BACKGROUNDS[dialogSize_].image)
                                        : stage::Sprite::create();
    if (!background_) return false;
    if (hasImage(dialogSize_)) crossButton_->setPosition(layout::BACKGROUNDS[dialogSize_].cross);
    crossButton_->setVisible(false);
    background_->addChild(crossButton_);
    // Comes last because the framework dialog is handed the finished box, with the cross already
    // inside it.
    return initWithParentAndBox(parent, background_);
}

// Needs a built background, as the button is added to it. The handler captures `this` and makes a
// virtual call, so a subclass's onButtonClicked receives the click without registering anything.
stage::ControlButton* BaseDialog::createButton(float x, float y, const char* title, float scale) {
    stage::ControlButton* button = dialog_button::create(title, scale);
    if (!button) return nullptr;
    button->addHandler(stage::ControlEvent::TouchUpInside,
                       [this](stage::Node* sender, stage::ControlEvent event) { onButtonClicked(sender, event); });
    button->setPosition(x, y);
    addDialogChild(button);
    return button;
}

void BaseDialog::showPressedWhileDisabled(stage::ControlButton* button, const char* title, float scale) {
    if (!button) return;
    // Image and caption are replaced independently: if one cannot be loaded, the button keeps what
    // it had for that part of its disabled state.
    if (stage::NineSlice* down = dialog_button::background(layout::BUTTON_PRESSED_IMAGE)) {
        button->setBackgroundForState(down, stage::ControlState::Disabled);
    }
    if (stage::BitmapLabel* pressed = dialog_button::caption(title, layout::BUTTON_PRESSED_FONT, scale)) {
        button->setTitleLabelForState(pressed, stage::ControlState::Disabled);
    }
}

void BaseDialog::showAsTab(stage::ControlButton* button, const char* title, float scale) {
    if (!button) return;
    // Normal and the other two states trade looks compared with dialog_button::create. A tab is
    // therefore opened by disabling its button, and the remaining tabs must be enabled to look
    // dim.
    const struct {
        stage::ControlState state;
        const char* image;
        const char* font;
    } looks[] = {
        {stage::ControlState::Normal, layout::BUTTON_PRESSED_IMAGE, layout::BUTTON_PRESSED_FONT},
        {stage::ControlState::Highlighted, layout::BUTTON_IMAGE, layout::BUTTON_FONT},
        {stage::ControlState::Disabled, layout::BUTTON_IMAGE, layout::BUTTON_FONT},
    };
    for (const auto& look : looks) {
        if (stage::NineSlice* image = dialog_button::background(look.image)) button->setBackgroundForState(image, look.state);
        if (stage::BitmapLabel* label = dialog_button::caption(title, look.font, scale)) button->setTitleLabelForState(label, look.state);
    }
}

stage::ControlButton* BaseDialog::createImageButton(const char* image, stage::Vec2 position, int tag) {
    stage::NineSlice* slice = dialog_button::background(image);
    stage::ControlButton* button = slice ? stage::ControlButton::create(slice) : nullptr;
    if (!button) return nullptr;
    // The slice has been handed to the button by now, but its original size is still needed here
    // to keep the image unstretched.
    button->setPreferredSize(slice->getOriginalSize());
    button->setZoomOnTouchDown(false);
    button->setTag(tag);
    button->addHandler(stage::ControlEvent::TouchUpInside,
                       [this](stage::Node* sender, stage::ControlEvent event) { onButtonClicked(sender, event); });
    button->setPosition(position);
    addDialogChild(button);
    return button;
}

// The order of the two items is a contract: index 0 is unticked and index 1 ticked, and handlers
// read getSelectedIndex on that basis. Both items are required, since a toggle with one state
// could not show a change.
stage::MenuItemToggle* BaseDialog::createToggle(const char* title, bool on) {
    stage::MenuItemImage* off = checkItem(layout::CHECK_OFF_IMAGE, title);
    stage::MenuItemImage* ticked = checkItem(layout::CHECK_ON_IMAGE, title);
    if (!off || !ticked) return nullptr;
    stage::MenuItemToggle* toggle =
        stage::MenuItemToggle::create({off, ticked}, [this](stage::MenuItem* sender) { onMenuClicked(sender); });
    if (toggle) toggle->setSelectedIndex(on ? 1 : 0);
    return toggle;
}

stage::Menu* BaseDialog::createMenu(const std::vector<MenuEntry>& entries) {
    stage::Menu* menu = stage::Menu::create();
    if (!menu) return nullptr;
    for (const MenuEntry& entry : entries) {
        // A null item is skipped, so one toggle that failed to build does not cost the others
        // their menu; a caller that must have it checks before the call.
        if (!entry.item) continue;
        entry.item->setPosition(entry.offset);
        menu->addItem(entry.item);
    }
    addDialogChild(menu);
    return menu;
}

stage::BitmapLabel* BaseDialog::createLabel(const LabelOptions& options) {
    stage::BitmapLabel* label = stage::BitmapLabel::create(options.text, options.font, options.width, options.align);
    if (!label) return nullptr;
    label->setAnchorPoint(options.anchor);
    label->setPosition(options.position);
    fitLabel(label, options.scale, options.maxWidth);
    // With `into` set, the position counts in that node's coordinates instead of the background's.
    if (options.into) {
        options.into->addChild(label);
    } else {
        addDialogChild(label);
    }
    return label;
}

// Works from the unscaled content width, so it can be called again after each text change without
// the shrinking adding up. For example, a text 400 wide at scale 0.5 would take 200; with maxWidth
// 150 the scale becomes 0.5 * 150 / 200 = 0.375, and 400 * 0.375 = 150. The division is reached
// only when width is above a positive maxWidth, so it never divides by zero.
void BaseDialog::fitLabel(stage::BitmapLabel* label, float scale, float maxWidth) {
    if (!label) return;
    const float width = label->getContentSize().width * scale;
    label->setScale(maxWidth > 0.0f && width > maxWidth ? scale * maxWidth / width : scale);
}

// Sets no maxWidth, so a long title is not shrunk to the background.
stage::BitmapLabel* BaseDialog::createTitle(const std::string& text, float scale) {
    const stage::Size size = background_->getContentSize();
    LabelOptions options;
    options.text = text;
    options.position = stage::Vec2(size.width * 0.5f, size.height - layout::TITLE_TOP_MARGIN);
    options.scale = scale;
    return createLabel(options);
}

NumberPickerHor* BaseDialog::createPickerHor(const PickerOptions& options) {
    NumberPickerHor* picker = NumberPickerHor::create();
    if (!picker) return nullptr;
    picker->listener = options.listener;
    picker->linear = options.linear;
    picker->setAnchorPoint(options.anchor);
    picker->setPosition(options.position);
    picker->setScale(options.scale);
    addDialogChild(picker);
    return picker;
}

// Only x depends on the background's width. With a width of 600, a widthShare of 0.5 and x of -40,
// the place is at 600 * 0.5 - 40 = 260; y is taken as it stands.
stage::Vec2 BaseDialog::placeOf(const dialog_layout::Place& place) const {
    return stage::Vec2(background_->getContentSize().width * place.widthShare + place.x, place.y);
}

// A null node is ignored, but the background itself is not checked, so initWithSize must have run.
void BaseDialog::addDialogChild(stage::Node* node) {
    if (node) background_->addChild(node);
}

void BaseDialog::setCrossShown(bool shown) { crossButton_->setVisible(shown); }

// Looks at the parent's direct children only, and counts those derived from BaseDialog; a plain
// framework dialog does not stop another from showing. Without a parent the answer is false.
bool BaseDialog::isParentHasDialogs() const {
    const stage::Layer* parent = getParentLayer();
    if (!parent) return false;
    for (const stage::Node* child : parent->getChildren()) {
        if (dynamic_cast<const BaseDialog*>(child)) return true;
    }
    return false;
}

bool BaseDialog::refusedByAloneRule() const { return showOnlyIfAlone_ && isParentHasDialogs(); }

// A refusal is silent: the caller gets no result, and has to ask isParentHasDialogs itself if it
// needs to know.
void BaseDialog::show(float delay) {
    if (!refusedByAloneRule()) ZQBaseDialog::show(delay);
}

void BaseDialog::show() {
    if (!refusedByAloneRule()) ZQBaseDialog::show();
}

// When refused, the callback is dropped without being called, so nothing may depend on it
// arriving.
void BaseDialog::show(stage::RefCounted* target, ShowCallback callback, float delay) {
    if (!refusedByAloneRule()) ZQBaseDialog::show(target, std::move(callback), delay);
}

// Reacts to the cross alone, so a subclass can pass every click here first and then handle its own
// buttons.
void BaseDialog::onButtonClicked(stage::Node* sender, stage::ControlEvent) {
    if (sender != crossButton_) return;
    SFX::playClick();
    dismiss(0);
}

void BaseDialog::onMenuClicked(stage::MenuItem*) {}

namespace {

// Every control under `node`, however deep (an edit box sits inside its frame's sprite).
void switchControls(stage::Node* node, bool enabled) {
    for (stage::Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<stage::ControlButton*>(child)) {
            // Switches touch rather than the enabled state, because the enabled state also picks
            // the button's look, as for an open tab or a page button with nowhere to go.
            button->setTouchEnabled(enabled);
        } else if (auto* item = dynamic_cast<stage::MenuItem*>(child)) {
            item->setEnabled(enabled);
        } else if (auto* menu = dynamic_cast<stage::Menu*>(child)) {
            menu->setEnabled(enabled);
        } else if (auto* picker = dynamic_cast<NumberPicker*>(child)) {
            picker->setTouchEnabled(enabled);
        } else if (auto* edit = dynamic_cast<stage::EditBox*>(child)) {
            edit->setEnabled(enabled);
        } else {
            switchControls(child, enabled);
        }
    }
}

}  // namespace

void BaseDialog::setTouchEnabled(bool enabled) {
    ZQBaseDialog::setTouchEnabled(enabled);
    // The check covers a call that arrives before initWithSize has made the background.
    if (background_) switchControls(background_, enabled);
}

}  // namespace poker
