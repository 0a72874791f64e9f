// Input through SDL's own event queue into a hidden window (dummy video driver): mouse
// clicks and fingers on buttons, the back key, and typing into an open edit box.

#include <string>
#include <vector>

#include "SdlFixture.h"
#include "stage/ui/ControlButton.h"
#include "stage/ui/EditBox.h"
#include "stage/scene/Layer.h"
#include "stage/scene/NineSlice.h"

namespace {

using stage::ControlButton;
using stage::ControlEvent;
using stage::Size;
using stage::Vec2;

// Filled through a reference held by the button's handler, so it has to outlive the events sent to
// that button.
struct Clicks {
    int down = 0, upInside = 0, upOutside = 0;
};

// The button is centred on `at` and measures 200 x 80. At (512, 300) it covers x 412..612 and y
// 260..340, which the points used in the tests rely on.
ControlButton* makeButton(Vec2 at, Clicks& clicks) {
    stage::Texture* t = solidTexture("button", 30, 30, {200, 200, 200, 255});
    ControlButton* button = ControlButton::create(stage::NineSlice::createWithTexture(t, stage::Rect(10, 10, 10, 10)));
    button->setPreferredSize(Size(200, 80));
    button->setPosition(at);
    // One handler serves three events joined as a mask. It is called with the single event that
    // happened, so the comparisons inside use equality.
    button->addHandler(ControlEvent::TouchDown | ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside,
                       [&clicks](stage::Node*, ControlEvent e) {
                           if (e == ControlEvent::TouchDown) ++clicks.down;
                           if (e == ControlEvent::TouchUpInside) ++clicks.upInside;
                           if (e == ControlEvent::TouchUpOutside) ++clicks.upOutside;
                       });
    return button;
}

// Counts back-key presses, so a test can tell whether Escape got as far as the scene or was used
// up before it.
class BackCounter : public stage::Layer {
public:
    static BackCounter* create() {
        // The Ref holds the layer while init runs; on success it is passed on as a plain pointer,
        // which the caller adds to the scene.
        stage::Ref<BackCounter> layer = stage::adopt(new BackCounter());
        if (!layer->init()) return nullptr;
        layer->setBackKeyEnabled(true);
        return layer.autorelease();
    }
    void keyBackClicked() override { ++presses; }
    int presses = 0;
};

// Turns each delegate call into a string, so order and text can be compared in a single check.
class Recorder : public stage::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(stage::EditBox*) override { calls.push_back("begin"); }
    void editBoxEditingDidEnd(stage::EditBox*) override { calls.push_back("end"); }
    void editBoxTextChanged(stage::EditBox*, const std::string& t) override { calls.push_back("changed:" + t); }
    // Reads the text from the box itself, so the entry shows what the box held at that moment.
    void editBoxReturn(stage::EditBox* box) override { calls.push_back("return:" + box->getText()); }
    std::vector<std::string> calls;
};

TEST_F(WindowInputTest, ClickInsideAButtonFiresOnce) {
    Clicks clicks;
    scene->addChild(makeButton(Vec2(512, 300), clicks));
    frames();
    mouse(SDL_MOUSEBUTTONDOWN, Vec2(520, 310));
    mouse(SDL_MOUSEBUTTONUP, Vec2(520, 310));
    // Press and release are handled from one queue, and the extra frame would reveal a click that
    // fired twice.
    frames(2);
    EXPECT_EQ(clicks.down, 1);
    EXPECT_EQ(clicks.upInside, 1);
    EXPECT_EQ(clicks.upOutside, 0);
}

TEST_F(WindowInputTest, PressInsideReleasedOutsideDoesNotFire) {
    Clicks clicks;
    ControlButton* button = makeButton(Vec2(512, 300), clicks);
    scene->addChild(button);
    frames();
    mouse(SDL_MOUSEBUTTONDOWN, Vec2(512, 300));
    frames();
    EXPECT_TRUE(button->isHighlighted());
    // Both coordinates are outside the button. The move gets a frame of its own, so the lost
    // highlight is seen before the release.
    mouse(SDL_MOUSEMOTION, Vec2(800, 500));
    frames();
    EXPECT_FALSE(button->isHighlighted()) << "dragged off, the button lets go of its highlight";
    mouse(SDL_MOUSEBUTTONUP, Vec2(800, 500));
    frames();
    EXPECT_EQ(clicks.upInside, 0);
    EXPECT_EQ(clicks.upOutside, 1);
}

TEST_F(WindowInputTest, ClickOutsideEveryButtonReachesNone) {
    Clicks clicks;
    scene->addChild(makeButton(Vec2(512, 300), clicks));
    frames();
    mouse(SDL_MOUSEBUTTONDOWN, Vec2(100, 100));
    // Released over the button but pressed elsewhere: a touch belongs to whatever it began on, so
    // this counts as no click.
    mouse(SDL_MOUSEBUTTONUP, Vec2(512, 300));
    frames();
    EXPECT_EQ(clicks.down, 0);
    EXPECT_EQ(clicks.upInside, 0);
}

TEST_F(WindowInputTest, TwoFingersPressTwoButtonsAtOnce) {
    Clicks left, right;
    scene->addChild(makeButton(Vec2(256, 300), left));
    scene->addChild(makeButton(Vec2(768, 300), right));
    frames();
    // SDL gives finger positions as fractions of the window, hence the division by its size:
    // design (256, 300) becomes (0.25, 0.5).
    auto finger = [](Uint32 type, SDL_FingerID id, Vec2 design) {
        const Vec2 p = window(design);
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = p.x / 1024.0f;
        e.tfinger.y = p.y / 600.0f;
        push(e);
    };
    finger(SDL_FINGERDOWN, 11, Vec2(256, 300));
    finger(SDL_FINGERDOWN, 12, Vec2(768, 300));
    frames();
    // The fingers lift in the reverse order, so each release has to find its button by finger id
    // and not by arrival.
    finger(SDL_FINGERUP, 12, Vec2(768, 300));
    finger(SDL_FINGERUP, 11, Vec2(256, 300));
    frames();
    EXPECT_EQ(left.upInside, 1);
    EXPECT_EQ(right.upInside, 1);
}

TEST_F(WindowInputTest, EscapeAndTheAndroidBackKeyReachTheBackKeyHandler) {
    BackCounter* layer = BackCounter::create();
    scene->addChild(layer);
    frames();
    key(SDLK_ESCAPE);
    frames();
    EXPECT_EQ(layer->presses, 1);
    key(SDLK_AC_BACK);
    frames();
    EXPECT_EQ(layer->presses, 2);
}

TEST_F(WindowInputTest, TypedTextReachesTheOpenEditBoxUpToItsLength) {
    // Sits in the scene throughout, to show which Escape presses the edit box keeps for itself.
    BackCounter* layer = BackCounter::create();
    scene->addChild(layer);
    Recorder recorder;
    stage::EditBox* box = stage::EditBox::create(Size(300, 60), nullptr);
    ASSERT_TRUE(box);
    box->setPosition(Vec2(512, 300));
    box->setMaxLength(4);
    box->setDelegate(&recorder);
    scene->addChild(box);
    frames();

    // Must be dropped, not saved up: the entry opened next would otherwise begin with these
    // letters.
    text("ignored");  // nothing is open yet
    mouse(SDL_MOUSEBUTTONDOWN, Vec2(512, 300));
    mouse(SDL_MOUSEBUTTONUP, Vec2(512, 300));
    frames();
    ASSERT_TRUE(box->isEditing());
    EXPECT_TRUE(backend->isTextInputActive());
    EXPECT_NE(box->getPanel(), nullptr);

    text("abcdef");
    frames();
    EXPECT_EQ(stage::Stage::instance().getInputText(), "abcd") << "four characters at most";
    // Deleting the "d" leaves room for one character. The first e-acute takes it and the second is
    // refused, giving 4 characters in 5 bytes.
    key(SDLK_BACKSPACE);
    text("\xC3\xA9\xC3\xA9");  // two e-acute, two bytes each
    frames();
    EXPECT_EQ(stage::Stage::instance().getInputText(), "abc\xC3\xA9") << "the length counts characters, not bytes";
    // Return commits the entry: the typed text moves into the box, and text input and the panel
    // are closed.
    key(SDLK_RETURN);
    frames();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "abc\xC3\xA9");
    EXPECT_FALSE(backend->isTextInputActive());
    EXPECT_EQ(box->getPanel(), nullptr);

    // A second entry starts from the box's text, is full, and is cancelled by Escape,
    // which does not reach the back-key handler while the entry is open.
    mouse(SDL_MOUSEBUTTONDOWN, Vec2(512, 300));
    mouse(SDL_MOUSEBUTTONUP, Vec2(512, 300));
    frames();
    // The entry opened with the box's four characters, so there is no room for this one.
    text("z");
    frames();
    EXPECT_EQ(stage::Stage::instance().getInputText(), "abc\xC3\xA9");
    key(SDLK_ESCAPE);
    frames();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "abc\xC3\xA9");
    EXPECT_EQ(layer->presses, 0);
    key(SDLK_ESCAPE);
    frames();
    EXPECT_EQ(layer->presses, 1) << "with the entry closed Escape is the back key again";

    // The first entry reports its change once, on commit, and not for each keystroke. The
    // cancelled second entry reports neither a change nor a return.
    const std::vector<std::string> expected = {"begin", "changed:abc\xC3\xA9", "end", "return:abc\xC3\xA9",
                                               "begin", "end"};
    EXPECT_EQ(recorder.calls, expected);
}

}  // namespace

namespace {

// Takes every key and wheel step and keeps them, in order.
class KeyLog : public stage::KeyHandler {
public:
    bool onKeyPressed(stage::Key key) override {
        keys.push_back(key);
        return true;
    }
    bool onWheel(float steps) override {
        wheel.push_back(steps);
        return true;
    }
    std::vector<stage::Key> keys;
    std::vector<float> wheel;
};

TEST_F(WindowInputTest, LettersArrowsEnterTabPagesAndTheWheelReachTheKeyHandlers) {
    KeyLog log;
    // The dispatcher is given the address of a local object, so the handler is removed below
    // before `log` goes away.
    stage::KeyDispatcher::shared().addHandler(&log, 0);
    key(SDLK_f);
    key(SDLK_r);
    key(SDLK_UP);
    key(SDLK_DOWN);
    key(SDLK_RETURN);
    key(SDLK_TAB);
    key(SDLK_PAGEUP);
    key(SDLK_PAGEDOWN);
    key(SDLK_ESCAPE);  // the back key, not a key here
    key(SDLK_F1);      // no meaning here
    // One step down. Both the whole and the precise amount are filled in, so the result does not
    // depend on which one the backend reads.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    push(wheel);
    frames();
    stage::KeyDispatcher::shared().removeHandler(&log);
    // Eight of the ten keys pressed, in the order of pressing: Escape and F1 must leave no trace.
    const std::vector<stage::Key> expected{stage::keyForLetter('f'), stage::keyForLetter('r'), stage::Key::Up,
                                           stage::Key::Down, stage::Key::Enter, stage::Key::Tab,
                                           stage::Key::PageUp, stage::Key::PageDown};
    EXPECT_EQ(log.keys, expected);
    EXPECT_EQ(log.wheel, (std::vector<float>{-1.0f}));
}

}  // namespace
