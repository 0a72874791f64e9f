#pragma once
// The base of every game dialog: a background of one of the fixed sizes (the box handed
// to the framework dialog) with the close cross in its corner, and the builders every
// dialog lays itself out with (text button, check-box toggle, toggle menu, title and
// label), so no dialog repeats another's layout code. Every control is a child of the
// background, so positions are in the background's coordinates (origin at its lower left).
//
// The alone rule: a dialog marked showOnlyIfAlone does not appear while its parent layer
// already holds a game dialog (it is never added, tells no listener, and goes with its
// last reference). Its touch switch covers its own controls, so a dialog that opened
// another does not react until that one has gone.
//
// Where it departs from what a reader might assume: the touch switch also reaches menus
// (the toggles) and pickers among the background's children, not only buttons and loose
// items, so a toggle or a picker under a sub-dialog's box cannot be worked through it
// (the framework lets touches inside a box through to what lies beneath).
//
// Main thread only.

#include <string>
#include <vector>

#include "common/ZQBaseDialog.h"
#include "dialogs/DialogLayout.h"
#include "stage/base/Geometry.h"
#include "stage/text/TextLayout.h"
#include "stage/ui/ControlEvent.h"

namespace stage {
class BitmapLabel;
class ControlButton;
class Menu;
class MenuItem;
class MenuItemToggle;
class Sprite;
}  // namespace stage

namespace poker {

class NumberPickerHor;
class NumberPickerListener;

class BaseDialog : public zq::ZQBaseDialog {
public:
    // A label built by createLabel.
    struct LabelOptions {
        std::string text;
        const char* font = dialog_layout::TEXT_FONT;
        stage::Vec2 position;
        stage::Vec2 anchor{0.5f, 0.5f};
        float scale = 1.0f;
        float width = 0.0f;  // 0: no wrapping
        stage::TextAlign align = stage::TextAlign::Left;
        // Above 0: a text wider than this at `scale` is drawn smaller, just this wide.
        float maxWidth = 0.0f;
        // Where the label goes: null for the background, else a node of the dialog's.
        stage::Node* into = nullptr;
    };
    // A horizontal picker built by createPickerHor; `position` is where its anchor goes.
    struct PickerOptions {
        NumberPickerListener* listener = nullptr;
        bool linear = false;
        stage::Vec2 position;
        stage::Vec2 anchor{0.0f, 0.0f};
        float scale = 1.0f;
    };
    // A menu entry for createMenu: the item and its offset from the design screen's centre.
    struct MenuEntry {
        stage::MenuItem* item;
        stage::Vec2 offset;
    };

    // A plain dialog of that size (its cross hidden); null when the build fails.
    static BaseDialog* create(stage::Layer* parent, DialogSize size);

    // Builds the background and the cross, then the framework dialog around them.
    bool initWithSize(stage::Layer* parent, DialogSize size);

    // --- Builders (each adds what it builds to the background unless said otherwise) ----
    // The game's text button at (x, y), firing onButtonClicked. Its title is centred in
    // BUTTON_LABEL_WIDTH; a longer title stays on one line, drawn smaller to that width.
    stage::ControlButton* createButton(float x, float y, const char* title, float scale);
    // Gives a button built by createButton its pressed look while it is disabled.
    void showPressedWhileDisabled(stage::ControlButton* button, const char* title, float scale);
    // Gives a button built by createButton the look of a tab: the pressed (dim) look while
    // it can be pressed, the usual bright one while it is held down and while it is
    // disabled, which is how the open tab stands.
    void showAsTab(stage::ControlButton* button, const char* title, float scale);
    // A button drawn by the nine-slice image at its own size, with no caption, tagged
    // `tag`, firing onButtonClicked.
    stage::ControlButton* createImageButton(const char* image, stage::Vec2 position, int tag);
    // A check box (ticked when `on`) with its caption, firing onMenuClicked; not added.
    stage::MenuItemToggle* createToggle(const char* title, bool on);
    // A menu of the entries (toggles), placed so that offsets count from the design centre.
    stage::Menu* createMenu(const std::vector<MenuEntry>& entries);
    // A label; null (nothing added) when its font cannot be loaded.
    stage::BitmapLabel* createLabel(const LabelOptions& options);
    // Shrinks the label's scale so it is at most `maxWidth` wide at `scale`; a label that
    // fits keeps `scale`. For texts that change after the build (and by createLabel).
    static void fitLabel(stage::BitmapLabel* label, float scale, float maxWidth);
    // The title, centred at the top of the background.
    stage::BitmapLabel* createTitle(const std::string& text, float scale = 1.0f);
    // A horizontal picker (range and value are the caller's to set).
    NumberPickerHor* createPickerHor(const PickerOptions& options);
    void addDialogChild(stage::Node* node);
    // Where a layout's place is in this dialog's background.
    stage::Vec2 placeOf(const dialog_layout::Place& place) const;

    // Shows or hides the close cross (hidden after the build).
    void setCrossShown(bool shown);

    // True when the parent layer holds a game dialog.
    bool isParentHasDialogs() const;
    void setShowOnlyIfAlone(bool alone) { showOnlyIfAlone_ = alone; }
    bool isShowOnlyIfAlone() const { return showOnlyIfAlone_; }

    DialogSize getDialogSize() const { return dialogSize_; }
    stage::ControlButton* getCrossButton() const { return crossButton_; }
    stage::Sprite* getBackground() const { return background_; }

    // Refused by the alone rule, or the framework's show.
    void show(float delay) override;
    void show() override;
    void show(stage::RefCounted* target, ShowCallback callback, float delay) override;

    // The cross: the click sound and dismiss(0). Subclasses extend it.
    virtual void onButtonClicked(stage::Node* sender, stage::ControlEvent event);
    virtual void onMenuClicked(stage::MenuItem* sender);

    // The layer's own switch, then the background's buttons, items, menus and pickers.
    void setTouchEnabled(bool enabled) override;

protected:
    BaseDialog() = default;

private:
    bool refusedByAloneRule() const;

    DialogSize dialogSize_ = DIALOG_CUSTOM;
    stage::ControlButton* crossButton_ = nullptr;  // child of the background
    bool showOnlyIfAlone_ = false;
    stage::Sprite* background_ = nullptr;  // the box; child of the dialog
};

}  // namespace poker
