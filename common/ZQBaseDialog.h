#pragma once
// The framework's modal dialog: a full-screen dimming layer put on top of a parent layer,
// holding one content node (the box). The box grows in (or slides in from the left), the
// dialog swallows every touch that falls outside the box, the back key closes it, and once
// it has gone its listener is told the code given to dismiss().
//
// Ownership: the parent holds the dialog while it is shown; the dialog holds its box as a
// child. The parent and the listener are borrowed: the parent lives at least as long as
// the dialog is on it, and the listener must outlive the dialog.
//
// Where it departs from what a reader might assume:
//   - the parent's touches and back key go off as soon as show() is called, not when the
//     box has finished growing, so nothing under a growing dialog reacts; they come back
//     when the last dialog on that parent has finished disappearing, before its listener
//     is told;
//   - dismiss() works once: from the first call the dialog's back key and touch switch
//     are off, later calls are ignored, and the listener hears of the dialog once, with
//     the first code; a dismissal during the appearance cuts the appearance short;
//   - a dialog is shown once; show() again is ignored;
//   - the host's shelf panel hides when a dialog comes on screen and shows again only when
//     the last dialog on a menu that wants the shelf (BaseMenuScene::wantsShelf) has gone,
//     never over the table or over a dialog that opened a dialog of its own.
//
// Main thread only.

#include <climits>
#include <cstdint>
#include <functional>

#include "common/DialogListener.h"
#include "stage/scene/ColorLayer.h"

namespace stage {
class FiniteTimeAction;
}

namespace zq {

class ZQBaseDialog : public stage::ColorLayer {
public:
    enum Transition {
        TransitionScale = 0,  // the box grows from nothing
        TransitionSlide = 1,  // the box slides in from the left and out to the right
    };
    // Told once the appearance has finished, with the target given to show().
    using ShowCallback = std::function<void(stage::RefCounted* target)>;

    static constexpr std::uint8_t kDefaultDimOpacity = 160;
    static constexpr int kZOrder = INT_MAX;
    static constexpr float kSlideStartX = -1000.0f;
    static constexpr float kSlideEndX = 2000.0f;
    static constexpr float kShowScaleSeconds = 0.25f;
    static constexpr float kShowSlideSeconds = 0.5f;
    static constexpr float kDimInSeconds = 0.3f;
    static constexpr float kHideScaleSeconds = 0.15f;
    static constexpr float kHideSlideSeconds = 0.4f;
    static constexpr float kHideSlideRate = 1.0f;
    static constexpr float kDimOutSeconds = 0.2f;

    enum class State { Created, Appearing, Shown, Disappearing, Removed };

    // Null when the initialisation fails.
    static ZQBaseDialog* create(stage::Layer* parent, stage::Node* box);
    static ZQBaseDialog* create(stage::Layer* parent, stage::Node* box, Transition transition);
    virtual bool initWithParentAndBox(stage::Layer* parent, stage::Node* box);
    bool initWithParentAndBoxAndTransition(stage::Layer* parent, stage::Node* box, Transition transition);

    // Puts the dialog on its parent and starts the appearance after `delay` seconds.
    virtual void show(float delay);
    virtual void show();
    // Also calls `callback` with `target` (held until then) when the appearance has ended.
    virtual void show(stage::RefCounted* target, ShowCallback callback, float delay);
    // Starts the disappearance; the dialog is then removed and the listener told `code`.
    virtual void dismiss(int code);

    void setListener(DialogListener* listener) { listener_ = listener; }
    DialogListener* getListener() const { return listener_; }
    void setDismissOnTouchOutside(bool dismiss) { dismissOnTouchOutside_ = dismiss; }
    bool isDismissOnTouchOutside() const { return dismissOnTouchOutside_; }
    void setDimOpacity(std::uint8_t opacity) { dimOpacity_ = opacity; }
    std::uint8_t getDimOpacity() const { return dimOpacity_; }
    Transition getTransition() const { return transition_; }
    stage::Node* getBox() const { return box_; }
    stage::Layer* getParentLayer() const { return parent_; }
    int getDismissCode() const { return dismissCode_; }
    State getState() const { return state_; }
    bool isDismissing() const { return state_ == State::Disappearing || state_ == State::Removed; }

    // Whether `parent` holds a dialog other than `except`.
    static bool hasDialogOn(const stage::Node* parent, const ZQBaseDialog* except = nullptr);

    bool onTouchBegan(const stage::Touch& touch) override;
    void keyBackClicked() override;
    void onEnter() override;
    void onExit() override;

protected:
    ZQBaseDialog() { ++alive_; }
    ~ZQBaseDialog() override { --alive_; }

    virtual void onShowTransitionFinished();
    virtual stage::FiniteTimeAction* makeShowTransition();
    virtual stage::FiniteTimeAction* makeDismissTransition();
    virtual void onHideTransitionFinished();
    virtual void dismissCallback();

private:
    bool touchInsideBox(const stage::Touch& touch) const;
    void setParentInputEnabled(bool enabled);

    std::uint8_t dimOpacity_ = kDefaultDimOpacity;
    stage::Node* box_ = nullptr;       // child
    stage::Layer* parent_ = nullptr;   // borrowed
    DialogListener* listener_ = nullptr;
    int dismissCode_ = 0;
    bool dismissOnTouchOutside_ = false;
    Transition transition_ = TransitionScale;
    State state_ = State::Created;
    // Dialogs in existence (main thread only): with none, no node can hold one, which
    // spares the table's every frame a look through its children.
    static inline int alive_ = 0;
};

}  // namespace zq
