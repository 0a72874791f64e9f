/*
 * Drives the nickname dialog as a player would, by taps, typed text and the back key, and checks
 * what reaches the store, the human's profile and the listener. A name goes from the edit box
 * through OK, where it is either written to both the settings and the profile, closing the dialog
 * with code 1, or refused with a message while the dialog stays open. Leaving in another way gives
 * code 0 and writes nothing. Most tests share the fixture's open() and typeName(). A dialog must
 * have gone before the next one is shown on the same parent, because it shows only when alone
 * there.
 */
#include <gtest/gtest.h>

#include <string>

#include "StoredDialogFixture.h"
#include "dialogs/DialogNickName.h"
#include "dialogs/PersonalLayout.h"
#include "profile/GameStore.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "stage/base/Utf8.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"
#include "stage/ui/EditBox.h"

namespace {

using poker::DialogNickName;
namespace layout = poker::personal_layout;

// One character but three bytes, which tells limits counted in characters from limits counted in
// bytes.
const std::string kSpade = "\xE2\x99\xA0";  // U+2660, three bytes, in the game's fonts

std::string times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

class DialogNickNameTest : public StoredDialogTest {
protected:
    // The dialog is given the listener's bare address, so the listener must live longer. The tests
    // declare it before the dialog, and locals are destroyed in reverse order.
    stage::Ref<DialogNickName> open(RecordingListener* listener) {
        stage::Ref<DialogNickName> dialog = DialogNickName::create(parent.get());
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
        // void. The caller checks the returned Ref itself.
        EXPECT_TRUE(dialog);
        if (!dialog) return dialog;
        dialog->setListener(listener);
        showSettled(dialog.get());
        return dialog;
    }
    // Taps the edit box, clears what it holds, types `text` and confirms.
    void typeName(DialogNickName* dialog, const std::string& text) {
        // The tap gives the box the keyboard, and the text after it goes nowhere useful unless
        // editing has begun, hence the assertion. A failed ASSERT in this helper leaves the helper
        // only, not the test that called it.
        tapAt(onScreen(dialog->getEditBox()));
        ASSERT_TRUE(dialog->getEditBox()->isEditing());
        // One backspace for each character, not each byte: ten spades are 30 bytes but need ten
        // presses. The count is taken once, before the first press shortens the text.
        for (std::size_t n = stage::utf8::count(dialog->getEditBox()->getText()); n > 0; --n) {
            stage::Stage::instance().injectTextBackspace();
        }
        frame();
        backend.type(text);
        frame();
        // Works as Enter does: it ends the editing, so the OK tap that follows finds a finished
        // entry.
        backend.commitText();
        frame();
        ASSERT_FALSE(dialog->getEditBox()->isEditing());
    }
    void tapOk(DialogNickName* dialog) { tapAt(onScreen(dialog->getOkButton())); }
    // Reads the name kept in the human's profile, which is stored apart from
    // Settings::getNickName(). An accepted name must arrive in both places.
    static std::string profileName() { return poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo().name; }
};

TEST_F(DialogNickNameTest, TheLayoutHasTitleFormEditBoxAndTwoButtons) {
    Settings::setNickName("Ace");
    // Created but not shown: everything checked here is already in place after create().
    stage::Ref<DialogNickName> dialog = DialogNickName::create(parent.get());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isShowOnlyIfAlone());
    EXPECT_TRUE(dialog->getCrossButton()->isVisible());
    stage::BitmapLabel* title = nullptr;
    // The title has no accessor, so it is looked up by its text among the background's children. A
    // changed caption therefore fails as a missing title.
    for (stage::Node* child : dialog->getBackground()->getChildren()) {
        auto* label = dynamic_cast<stage::BitmapLabel*>(child);
        if (label && label->getString() == "Enter your nick name") title = label;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), stage::Vec2(360.0f, 290.0f));
    EXPECT_EQ(title->getFontFile(), "fonts/arial50bb.fnt");

    stage::EditBox* box = dialog->getEditBox();
    auto* form = dynamic_cast<stage::Sprite*>(box->getParent());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getParent(), dialog->getBackground());
    EXPECT_EQ(form->getPosition(), stage::Vec2(360.0f, 190.0f));
    const stage::Size formSize = form->getContentSize();
    // The box sits in the middle of the form, raised by 3, so the expected place is worked out
    // from the form's size and follows it if the picture changes.
    EXPECT_EQ(box->getPosition(), stage::Vec2(formSize.width * 0.5f, formSize.height * 0.5f + 3.0f));
    EXPECT_EQ(box->getText(), "Ace");
    // The limit counts characters: ten spades fit, although they take 30 bytes.
    EXPECT_EQ(box->getMaxLength(), 10u);
    EXPECT_EQ(box->getPlaceholder(), "nick name:");
    EXPECT_EQ(box->getFontColor(), (stage::Color3B{0, 0, 0}));
    EXPECT_EQ(box->getPlaceholderFontColor(), (stage::Color3B{166, 166, 166}));
    EXPECT_EQ(box->getInputFlag(), stage::EditBoxInputFlag::InitialCapsWord);
    EXPECT_EQ(box->getInputMode(), stage::EditBoxInputMode::SingleLine);
    EXPECT_EQ(box->getReturnType(), stage::KeyboardReturnType::Done);

    EXPECT_EQ(dialog->getCancelButton()->getPosition(), stage::Vec2(180.0f, 70.0f));
    EXPECT_EQ(dialog->getOkButton()->getPosition(), stage::Vec2(540.0f, 70.0f));
    EXPECT_EQ(dialog->getMessage()->getString(), "");
}

TEST_F(DialogNickNameTest, OkStoresOnlyANameTheGameCanShow) {
    // One name and its fate. Trimming comes before storing, so "  Bob Ray " is kept as "Bob Ray",
    // and spaces alone count as empty. The word "player" is refused anywhere in the name and in
    // any letter case, as in "xPlAyErx". The control byte row joins two strings because a "b"
    // straight after \x01 would be read as a further hex digit.
    struct Case {
        const char* name;
        std::string typed;
        bool accepted;
        std::string stored;  // when accepted
        const char* message;  // when refused: the reason shown under the field
        // Left out in most rows; empty then means that the box should hold the typed text, cut to
        // ten characters. Only the broken byte needs it: 0xFF enters as the three bytes of U+FFFD.
        std::string inBox = {};  // when refused: the box's text, if not the typed text
    } cases[] = {
        {"a plain name", "Bob", true, "Bob", nullptr},
        {"spaces around are trimmed", "  Bob Ray ", true, "Bob Ray", nullptr},
        {"signs and digits", "A-1_x.?!", true, "A-1_x.?!", nullptr},
        {"multi-byte symbols count as characters", times(kSpade, 10), true, times(kSpade, 10), nullptr},
        {"typed past ten characters: the box keeps ten", "Abcdefghijkl", true, "Abcdefghij", nullptr},
        {"typed past ten symbols: cut between characters", times(kSpade, 12), true, times(kSpade, 10), nullptr},
        {"empty", "", false, "", layout::NICK_EMPTY_MESSAGE},
        {"only spaces", "     ", false, "", layout::NICK_EMPTY_MESSAGE},
        {"player", "player", false, "", layout::NICK_RESERVED_MESSAGE},
        {"Player at the start", "Player One", false, "", layout::NICK_RESERVED_MESSAGE},
        {"player at the end", "bestplayer", false, "", layout::NICK_RESERVED_MESSAGE},
        {"PlAyEr in the middle", "xPlAyErx", false, "", layout::NICK_RESERVED_MESSAGE},
        {"a tab", "Bob\tRay", false, "", layout::NICK_CHARACTERS_MESSAGE},
        {"a line break", "Bob\nRay", false, "", layout::NICK_CHARACTERS_MESSAGE},
        {"a control byte", std::string("Bo\x01") + "b", false, "", layout::NICK_CHARACTERS_MESSAGE},
        {"accented letters the fonts carry", "Zo\xC3\xA9 \xC5\x81uk\xC3\xA1\xC5\xA1", true, "Zo\xC3\xA9 \xC5\x81uk\xC3\xA1\xC5\xA1", nullptr},
        {"letters of a script the fonts lack", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", false, "", layout::NICK_CHARACTERS_MESSAGE},
        {"a character the fonts lack", "\xE6\x97\xA5\xE6\x9C\xAC", false, "", layout::NICK_CHARACTERS_MESSAGE},
        {"bytes that are not UTF-8 enter as U+FFFD", "Bob\xFF", false, "", layout::NICK_CHARACTERS_MESSAGE, "Bob\xEF\xBF\xBD"},
        {"a no-break space alone", "\xC2\xA0", false, "", layout::NICK_CHARACTERS_MESSAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both places start with "Old", so a refused name can be shown to have changed neither of
        // them. It also undoes what the previous accepted case stored.
        ASSERT_TRUE(Settings::setNickName("Old"));
        poker::PlayerInfo human = poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo();
        human.name = "Old";
        poker::PlayersBuilder::getInstance()->save(human);
        RecordingListener listener(parent.get());
        stage::Ref<DialogNickName> dialog = open(&listener);
        ASSERT_TRUE(dialog);
        typeName(dialog.get(), c.typed);
        // Taken after the typing, so that only the tap on OK lies between the two counts.
        const int clicksBefore = clicks();
        tapOk(dialog.get());
        frames(kSettle);
        // The button clicks whether or not the name is accepted.
        EXPECT_EQ(clicks(), clicksBefore + 1);
        if (c.accepted) {
            EXPECT_EQ(Settings::getNickName(), c.stored);
            EXPECT_EQ(profileName(), c.stored);
            ASSERT_EQ(listener.told.size(), 1u);
            EXPECT_EQ(listener.told[0].code, 1);
            // The test's own Ref keeps the dialog valid after it has left the parent.
            EXPECT_EQ(dialog->getParent(), nullptr);
        } else {
            EXPECT_EQ(Settings::getNickName(), "Old");
            EXPECT_EQ(profileName(), "Old");
            // A refusal is not an answer: the listener hears nothing until the dialog really
            // closes.
            EXPECT_TRUE(listener.told.empty());
            EXPECT_EQ(dialog->getParent(), parent.get());
            // Guards the table: a refused case must name its reason, since the next line compares
            // a string with this pointer.
            ASSERT_NE(c.message, nullptr);
            EXPECT_EQ(dialog->getMessage()->getString(), c.message);
            // The text stays as typed (up to the box's ten characters).
            EXPECT_EQ(dialog->getEditBox()->getText(),
                      c.inBox.empty() ? c.typed.substr(0, stage::utf8::prefixLength(c.typed, 10)) : c.inBox);
            // A refused dialog is still open and would keep the next case's dialog from showing.
            dialog->dismiss(0);
            frames(kSettle);
        }
    }
}

// A player who types a name and taps "OK" without pressing Enter means that name: the
// tap ends the entry with the typed text and presses the button.
TEST_F(DialogNickNameTest, OkWithoutEnterTakesTheTextTypedSoFar) {
    struct Case {
        const char* name;
        const char* typed;
        bool stored;
        const char* message;  // when refused
    } cases[] = {
        {"a fine name", "Zed", true, ""},
        {"a name with player in it", "xplayer", false, layout::NICK_RESERVED_MESSAGE},
        {"nothing typed", "", false, layout::NICK_EMPTY_MESSAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Settings::setNickName("Old"));
        RecordingListener listener(parent.get());
        stage::Ref<DialogNickName> dialog = open(&listener);
        ASSERT_TRUE(dialog);
        tapAt(onScreen(dialog->getEditBox()));
        ASSERT_TRUE(dialog->getEditBox()->isEditing());
        // The box opens with the stored "Old", which has to go first or the typed text would be
        // added to it.
        for (std::size_t n = stage::utf8::count(dialog->getEditBox()->getText()); n > 0; --n) {
            stage::Stage::instance().injectTextBackspace();
        }
        backend.type(c.typed);
        frame();
        // Makes sure the test is about its subject: had the entry ended by itself, the tap on OK
        // would be the ordinary case.
        ASSERT_TRUE(dialog->getEditBox()->isEditing()) << "no Enter yet";
        tapOk(dialog.get());
        frames(kSettle);
        EXPECT_FALSE(dialog->getEditBox()->isEditing());
        // Ending the entry by tapping elsewhere keeps the typed text instead of going back to the
        // old one.
        EXPECT_EQ(dialog->getEditBox()->getText(), c.typed);
        if (c.stored) {
            EXPECT_EQ(Settings::getNickName(), c.typed);
            EXPECT_EQ(profileName(), c.typed);
            ASSERT_EQ(listener.told.size(), 1u);
            EXPECT_EQ(listener.told[0].code, 1);
        } else {
            EXPECT_EQ(Settings::getNickName(), "Old");
            EXPECT_TRUE(listener.told.empty());
            EXPECT_EQ(dialog->getMessage()->getString(), c.message);
            // The refusal left the dialog open, so it is closed by hand before the next round.
            dialog->dismiss(0);
            frames(kSettle);
        }
    }
}

TEST_F(DialogNickNameTest, AMessageGoesWhenTheNextNameIsFine) {
    RecordingListener listener(parent.get());
    stage::Ref<DialogNickName> dialog = open(&listener);
    ASSERT_TRUE(dialog);
    typeName(dialog.get(), "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");
    tapOk(dialog.get());
    // Read straight after the tap, without waiting for frames: the message is set while the tap is
    // handled.
    EXPECT_EQ(dialog->getMessage()->getString(), layout::NICK_CHARACTERS_MESSAGE);
    // This name breaks a different rule, so the second message has to replace the first one and
    // not merely stay.
    typeName(dialog.get(), "my player");
    tapOk(dialog.get());
    EXPECT_EQ(dialog->getMessage()->getString(), layout::NICK_RESERVED_MESSAGE);
    typeName(dialog.get(), "Jose");
    tapOk(dialog.get());
    // Checked before the closing has run its course, so the old reason does not stay in view while
    // the dialog goes.
    EXPECT_EQ(dialog->getMessage()->getString(), "");
    frames(kSettle);
    // Three taps on OK but one report, from the tap that was accepted.
    ASSERT_EQ(listener.told.size(), 1u);
    EXPECT_EQ(Settings::getNickName(), "Jose");
}

TEST_F(DialogNickNameTest, CancelCrossAndBackKeyCloseWithZeroAndStoreNothing) {
    struct Case {
        const char* name;
        int how;  // 0 cancel, 1 cross, 2 back key
        // Expected click sounds: the cancel button makes one, the cross and the back key none.
        int clicks;
    } cases[] = {{"cancel", 0, 1}, {"cross", 1, 0}, {"back key", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingListener listener(parent.get());
        stage::Ref<DialogNickName> dialog = open(&listener);
        ASSERT_TRUE(dialog);
        // Puts a valid, finished name in the box, so that there is something each way of leaving
        // could wrongly store.
        typeName(dialog.get(), "Bob");
        const int clicksBefore = clicks();
        if (c.how == 0) tapAt(onScreen(dialog->getCancelButton()));
        if (c.how == 1) tapAt(onScreen(dialog->getCrossButton()));
        if (c.how == 2) backend.backKey();
        frames(kSettle);
        EXPECT_EQ(clicks(), clicksBefore + c.clicks);
        ASSERT_EQ(listener.told.size(), 1u);
        EXPECT_EQ(listener.told[0].code, 0);
        // No nickname was ever stored, so the setting is empty and the profile answers with the
        // default "You". Nothing needs resetting between rounds for the same reason.
        EXPECT_EQ(Settings::getNickName(), "");
        EXPECT_EQ(profileName(), "You");
    }
}

TEST_F(DialogNickNameTest, AStoredNameLongerThanTheBoxIsCutBetweenCharacters) {
    // Written as another version of the game might have: setNickName takes no such name.
    ASSERT_TRUE(poker::GameStore::get().setText("nickname", times(kSpade, 12)));
    // Twelve spades are 36 bytes and the box keeps the first ten, 30 bytes. A cut after ten bytes
    // would leave three spades and a torn fourth.
    stage::Ref<DialogNickName> dialog = DialogNickName::create(parent.get());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getEditBox()->getText(), times(kSpade, 10));
}

TEST_F(DialogNickNameTest, ItStaysAwayFromALayerThatShowsAGameDialog) {
    stage::Ref<RecordingDialog> first = RecordingDialog::create(parent.get(), poker::DIALOG_BIG);
    showSettled(first.get());
    RecordingListener listener(parent.get());
    stage::Ref<DialogNickName> dialog = DialogNickName::create(parent.get());
    ASSERT_TRUE(dialog);
    dialog->setListener(&listener);
    // The call to show has no effect here, since the first dialog occupies the layer, and so the
    // dialog never gets a parent.
    showSettled(dialog.get());
    EXPECT_EQ(dialog->getParent(), nullptr);
    first->dismiss(0);
    frames(kSettle);
    EXPECT_TRUE(listener.told.empty());
}

// From the moment it is told to go, the dialog's field takes no tap: the keyboard must not
// open over a dialog that is fading out.
TEST_F(DialogNickNameTest, WhileItFadesOutTheFieldOpensNoKeyboard) {
    RecordingListener listener(parent.get());
    stage::Ref<DialogNickName> dialog = open(&listener);
    ASSERT_TRUE(dialog);
    // Measured while the dialog stands still, because it is tapped again once the dialog has begun
    // to go.
    const stage::Vec2 field = onScreen(dialog->getEditBox());
    tapAt(onScreen(dialog->getCancelButton()));
    // A single frame: enough for the closing to start, too few for it to end. The assertion after
    // it confirms that the dialog is in that state.
    frame();
    ASSERT_TRUE(dialog->isDismissing());
    tapAt(field);
    EXPECT_FALSE(dialog->getEditBox()->isEditing());
    frames(kSettle);
    // The late tap neither stops the closing nor causes a second report.
    EXPECT_EQ(listener.told.size(), 1u);
}

}  // namespace
