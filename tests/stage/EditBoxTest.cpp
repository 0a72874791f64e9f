#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/ui/EditBox.h"

namespace {

using stage::EditBox;
using stage::Size;
using stage::Vec2;

class Recorder : public stage::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& t) override { calls.push_back("changed:" + t); }
    // Reads the box instead of an argument, so the entry shows what the box already holds when it
    // reports the return.
    void editBoxReturn(EditBox* box) override { calls.push_back("return:" + box->getText()); }
    std::vector<std::string> calls;
};

// Claims every touch it is offered, behind every widget (a high priority number).
struct Below : stage::TouchHandler {
    bool onTouchBegan(const stage::Touch&) override {
        ++began;
        return true;
    }
    int began = 0;
};

class EditBoxTest : public WidgetTest {
protected:
    // 200 x 40 at (300, 300): x 200..400, y 280..320; tiny fixture font.
    EditBox* addBox() {
        EditBox* box = EditBox::create(Size(200, 40), slice("form", 30, 30));
        EXPECT_TRUE(box->setFontFile("fonts/tiny.fnt"));
        box->setPosition(Vec2(300, 300));
        // The recorder belongs to the fixture, so it is still there for calls made at any point of
        // a test.
        box->setDelegate(&recorder);
        scene->addChild(box);
        frame();
        return box;
    }
    Recorder recorder;
};

TEST_F(EditBoxTest, MaximumLengthCountsCharactersOfUtf8Text) {
    struct Case {
        const char* text;
        std::size_t max;
        const char* kept;
    };
    // The limit counts characters, not bytes: two e-acutes are kept whole as four bytes. A limit
    // of 0 means none. The euro literal is split before the b because b is a hex digit and would
    // otherwise be read as part of the escape.
    const Case cases[] = {
        {"abcdef", 4, "abcd"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},            // e-acute, two bytes each
        {"a\xE2\x82\xAC" "b", 2, "a\xE2\x82\xAC"},                    // the euro sign, three bytes
        {"\xF0\x9F\x82\xA1x", 1, "\xF0\x9F\x82\xA1"},                 // a playing card, four bytes
        {"short", 10, "short"},
        {"unlimited", 0, "unlimited"},
    };
    EditBox* box = addBox();
    for (const Case& c : cases) {
        // The new limit may cut the text left by the previous case, which does no harm as the next
        // line replaces it.
        box->setMaxLength(c.max);
        box->setText(c.text);
        EXPECT_EQ(box->getText(), c.kept) << c.text << " at most " << c.max;
    }
    box->setMaxLength(0);
    box->setText("abcdef");
    box->setMaxLength(3);
    EXPECT_EQ(box->getText(), "abc") << "a lower maximum cuts the text already there";
}

TEST_F(EditBoxTest, TapOpensTheEntryAndEnterConfirmsIt) {
    EditBox* box = addBox();
    box->setText("Ann");
    // The box ends at x = 400, so 500 is well beside it.
    backend.tap(Vec2(500, 300));
    frame();
    EXPECT_FALSE(box->isEditing()) << "a tap beside the box does not open it";
    backend.tap(Vec2(300, 300));
    frame();
    ASSERT_TRUE(box->isEditing());
    EXPECT_TRUE(backend.isTextInputActive());
    ASSERT_NE(box->getPanel(), nullptr);
    EXPECT_EQ(box->getPanel()->getParent(), scene.get()) << "the panel stands over the running scene";
    EXPECT_EQ(stage::Stage::instance().getInputText(), "Ann") << "the entry starts with the box's text";

    // Read before typing, since the caret moves with the text and the panel itself is gone after
    // the commit.
    const float caretBefore = box->getPanel()->getCaretPosition().x;
    backend.type("ie");
    frame();
    EXPECT_GT(box->getPanel()->getCaretPosition().x, caretBefore) << "the caret follows the text";
    EXPECT_EQ(box->getPanel()->getLabel()->getString(), "Annie") << "the panel shows what is typed";
    EXPECT_EQ(box->getText(), "Ann") << "the box changes only on confirming";
    backend.commitText();
    frame();
    EXPECT_EQ(box->getText(), "Annie");
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(backend.isTextInputActive());
    EXPECT_EQ(box->getPanel(), nullptr);
    // The change is reported once for the whole entry, not per character, and before the end; the
    // return comes last.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "changed:Annie", "end", "return:Annie"}));
}

TEST_F(EditBoxTest, BackspaceTakesAWholeCharacterOfUtf8Text) {
    EditBox* box = addBox();
    box->setText("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1");  // a, e-acute, euro, a playing card
    box->openKeyboard();
    // The text holds characters of 1, 2, 3 and 4 bytes and loses them from the end. The fifth
    // Backspace meets an empty entry and must change nothing.
    const char* left[] = {"a\xC3\xA9\xE2\x82\xAC", "a\xC3\xA9", "a", "", ""};
    for (const char* expected : left) {
        stage::Stage::instance().injectTextBackspace();
        frame();
        EXPECT_EQ(stage::Stage::instance().getInputText(), expected);
        // An empty entry makes the panel show the placeholder, so the expected string is swapped
        // when its first character is the terminator.
        EXPECT_EQ(box->getPanel()->getLabel()->getString(), expected[0] ? expected : box->getPlaceholder());
    }
    backend.commitText();
    frame();
    EXPECT_EQ(box->getText(), "");
}

TEST_F(EditBoxTest, TypedTextStaysUtf8AndTheLimitCountsWholeCharacters) {
    struct Case {
        const char* typed;
        std::size_t max;
        const char* entered;
        const char* afterBackspace;
    };
    // Replacement happens before counting: of three stray bytes and an x with a limit of 2, the
    // first two become one U+FFFD each, which fills the entry, and the rest is refused. A
    // Backspace then takes one U+FFFD, all three of its bytes.
    const Case cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC", 2, "a\xC3\xA9", "a"},  // the limit never splits a character
        {"\x80z", 0, "\xEF\xBF\xBD" "z", "\xEF\xBF\xBD"},  // a stray byte enters as U+FFFD
        {"\xC3", 0, "\xEF\xBF\xBD", ""},                    // so does a truncated sequence
        {"\x80\x80\x80x", 2, "\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD"},  // each one character
        {"\xF0\x9F\x82\xA1" "b", 1, "\xF0\x9F\x82\xA1", ""},
    };
    EditBox* box = addBox();
    for (const Case& c : cases) {
        // Each case starts from an empty box, because the entry opens with the box's text and
        // typing adds to it.
        box->setText("");
        box->setMaxLength(c.max);
        box->openKeyboard();
        backend.type(c.typed);
        frame();
        EXPECT_EQ(stage::Stage::instance().getInputText(), c.entered) << c.typed;
        // What was entered has been checked above; from here the case looks at the deletion, read
        // from the box after the commit.
        stage::Stage::instance().injectTextBackspace();
        backend.commitText();
        frame();
        EXPECT_EQ(box->getText(), c.afterBackspace) << "Backspace takes the whole last character of " << c.typed;
    }
}

TEST_F(EditBoxTest, NumericModeTakesDigitsOnly) {
    EditBox* box = addBox();
    box->setInputMode(stage::EditBoxInputMode::Numeric);
    box->setMaxLength(4);
    box->openKeyboard();
    // Refused characters do not use up the limit of 4: 1, 2, 3 and 4 are taken and the 5 is one
    // too many. Counting the letter and the dash as well would leave "12".
    backend.type("1a2-3.45");
    backend.commitText();
    frame();
    EXPECT_EQ(box->getText(), "1234");
}

TEST_F(EditBoxTest, PasswordShowsStarsAndEmptyShowsThePlaceholderInItsColour) {
    EditBox* box = addBox();
    box->setPlaceholder("AV");
    box->setPlaceholderFontColor({166, 166, 166});
    box->setFontColor({0, 0, 0});
    // The box is still empty here, so its label shows the placeholder in the placeholder's colour.
    EXPECT_EQ(box->getLabel()->getString(), "AV");
    EXPECT_EQ(box->getLabel()->getColor(), (stage::Color3B{166, 166, 166}));
    box->setText("W\xC3\xA9");
    EXPECT_EQ(box->getLabel()->getString(), "W\xC3\xA9");
    EXPECT_EQ(box->getLabel()->getColor(), (stage::Color3B{0, 0, 0}));
    box->setInputFlag(stage::EditBoxInputFlag::Password);
    // The text is three bytes but two characters, so two stars. Only the label is masked;
    // getText() still gives the real text.
    EXPECT_EQ(box->getLabel()->getString(), "**") << "one star per character";
    EXPECT_EQ(box->getText(), "W\xC3\xA9");
}

// A tap outside the panel's box ends the entry with what was typed so far (a player who
// types a name and then taps "OK" means that name), and the tap reaches what lies below.
TEST_F(EditBoxTest, TapOutsideThePanelConfirmsTheTypedTextAndReachesTheWidgetBelow) {
    EditBox* box = addBox();
    box->setText("AV");
    box->openKeyboard();
    backend.type("WW");
    frame();
    ASSERT_NE(box->getPanel(), nullptr);
    Below below;
    stage::TouchDispatcher::shared().addTargetedHandler(&below, 100, /*swallows=*/true);
    const int before = below.began;
    backend.tap(Vec2(600, 150));  // below the panel's box, beside the edit box
    frame();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "AVWW");
    EXPECT_FALSE(stage::Stage::instance().isTextInputOpen());
    EXPECT_EQ(box->getPanel(), nullptr);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "changed:AVWW", "end", "return:AVWW"}));
    EXPECT_EQ(below.began, before + 1) << "the tap went on to the widget under the panel";
    stage::TouchDispatcher::shared().removeHandler(&below);
}

TEST_F(EditBoxTest, EscapeStillCancelsAndKeepsTheText) {
    EditBox* box = addBox();
    box->setText("AV");
    box->openKeyboard();
    backend.type("WW");
    frame();
    stage::Stage::instance().injectTextCancel();
    frame();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "AV");
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(EditBoxTest, PanelSwallowsTouchesMeantForWidgetsBelow) {
    EditBox* box = addBox();
    box->openKeyboard();
    frame();
    // The offset of (10, 10) has to land inside the panel's box, so it counts on the position
    // being the lower-left corner.
    const stage::Vec2 inside = box->getPanel()->getBox()->getPosition() + Vec2(10, 10);
    backend.tap(inside);
    frame();
    EXPECT_TRUE(box->isEditing()) << "a tap on the panel's box keeps the entry open";
}

TEST_F(EditBoxTest, BoxNeverOnScreenStillOpensTheEntry) {
    // The box has no size and no background, is invisible and never joins a scene, so the Ref
    // alone keeps it alive. The entry must not depend on any of that.
    stage::Ref<EditBox> hidden = EditBox::create(Size(0, 0), nullptr);
    hidden->setDelegate(&recorder);
    hidden->setVisible(false);
    hidden->openKeyboard();
    backend.type("42");
    backend.commitText();
    frame();
    EXPECT_EQ(hidden->getText(), "42");
    EXPECT_EQ(recorder.calls.back(), "return:42");
}

TEST_F(EditBoxTest, BoxDestroyedWhileOpenClosesTheEntryAndItsPanel) {
    {
        // The Ref ends with this block and the box was never added to the scene, so it is
        // destroyed there with its entry still open.
        stage::Ref<EditBox> box = EditBox::create(Size(100, 30), nullptr);
        box->openKeyboard();
        EXPECT_TRUE(stage::Stage::instance().isTextInputOpen());
        // The single child is the panel, as the box itself is not in the scene.
        EXPECT_EQ(scene->getChildrenCount(), 1u);
    }
    frame();
    EXPECT_FALSE(stage::Stage::instance().isTextInputOpen());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Input that arrives after the box is gone must find no entry and must not reach the destroyed
    // box.
    backend.type("x");
    backend.commitText();
    frame();  // nothing left to tell
}

}  // namespace

namespace {

TEST_F(EditBoxTest, SceneLeavingTheScreenClosesTheEntryAndTakesThePanelAway) {
    stage::Ref<EditBox> hidden = EditBox::create(Size(0, 0), nullptr);
    hidden->setDelegate(&recorder);
    // The box is in neither scene, so it cannot leave the screen itself; what closes the entry has
    // to be the departure of the scene that holds the panel.
    hidden->openKeyboard();
    ASSERT_NE(hidden->getPanel(), nullptr);
    stage::Ref<stage::Scene> table = scene;  // kept, as the menu keeps the table
    stage::Stage::instance().replaceScene(stage::Scene::create());
    frame();
    EXPECT_FALSE(hidden->isEditing());
    EXPECT_FALSE(stage::Stage::instance().isTextInputOpen());
    EXPECT_EQ(table->getChildrenCount(), 0u) << "no stale panel waits on the scene for its return";
    // Losing the scene ends the entry like a cancel, with no change and no return reported.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "end"}));
}

}  // namespace
