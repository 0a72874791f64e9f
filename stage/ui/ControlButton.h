#pragma once
// A push button: for each state (normal, highlighted while pressed, disabled) a title
// node (usually a BitmapLabel) and a nine-slice background, both centred in the button.
// A state without its own title or background shows the normal one. The content size is
// the preferred size when one is set, else the larger of the background's own size and
// the title's size.
//
// A touch that begins inside claims the touch (and swallows it): the button is
// highlighted, optionally zooms, and reports TouchDown; on the end it reports
// TouchUpInside only when the touch ends inside, else TouchUpOutside. Handlers get
// (sender, event). A disabled button, one with its touch switch off, or one that is not
// visible (itself or an ancestor) claims nothing.
//
// The button registers with the touch dispatcher while on screen (priority 0 unless
// set). Handlers may remove or disable the button while it reports.

#include <functional>
#include <string>
#include <vector>

#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlEvent.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Node.h"
#include "stage/input/TouchHandler.h"
#include "stage/input/TouchRegistration.h"

namespace stage {

class ControlButton : public Node, public TouchHandler {
public:
    using Handler = std::function<void(Node* sender, ControlEvent event)>;

    // How much a zooming button grows while pressed, and how fast.
    static constexpr float kZoomFactor = 1.1f;
    static constexpr float kZoomSeconds = 0.05f;
    static constexpr int kZoomActionTag = 0x5A00;

    static ControlButton* create();
    // Background for the normal state; `title` may be null (no title).
    static ControlButton* create(Node* title, NineSlice* background);
    static ControlButton* create(NineSlice* background) { return create(nullptr, background); }

    bool init() override;
    virtual bool initWithTitleAndBackground(Node* title, NineSlice* background);

    // --- States --------------------------------------------------------------------------
    void setTitleLabelForState(Node* title, ControlState state);
    // The state's own title, or null.
    Node* getTitleLabelForState(ControlState state) const;
    // Sets the text of the state's title when it is a BitmapLabel; a state without a
    // title gets a new label in the normal title's font.
    void setTitleForState(const std::string& text, ControlState state);
    std::string getTitleForState(ControlState state) const;
    void setBackgroundForState(NineSlice* background, ControlState state);
    NineSlice* getBackgroundForState(ControlState state) const;
    ControlState getState() const;

    void setPreferredSize(Size size);
    Size getPreferredSize() const { return preferred_; }

    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool isZoomOnTouchDown() const { return zoomOnTouchDown_; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return highlighted_; }

    // The touch switch (a dialog turns the buttons under it off).
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touch_.isEnabled(); }
    void setTouchPriority(int priority) { touch_.setPriority(priority); }
    int getTouchPriority() const { return touch_.getPriority(); }

    // --- Events --------------------------------------------------------------------------
    void addHandler(ControlEvent events, Handler handler);
    void removeAllHandlers() { handlers_.clear(); }

    // True when the touch lies inside the button's content box.
    bool isTouchInside(const Touch& touch) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void onEnter() override;
    void onExit() override;

protected:
    ControlButton() = default;
    ~ControlButton() override;

private:
    static int index(ControlState state) { return static_cast<int>(state); }
    void setHighlighted(bool highlighted);
    void send(ControlEvent event);
    void relayout();
    void zoom(bool in);

    Ref<Node> titles_[3];
    Ref<NineSlice> backgrounds_[3];
    Size preferred_;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool pressed_ = false;
    bool zoomOnTouchDown_ = true;
    float restingScaleX_ = 1.0f, restingScaleY_ = 1.0f;
    TouchRegistration touch_{this, 0, /*swallows=*/true};
    struct Entry {
        ControlEvent events;
        Handler handler;
    };
    std::vector<Entry> handlers_;
};

}  // namespace stage
