// The table's three dialogs: the question dialogs' texts, buttons and codes, the
// level-up celebration closing on any touch after its first half second, and the alone
// rule between them.

#include <algorithm>
#include <functional>

#include "GameDialogFixture.h"
#include "dialogs/DialogGetFreeChips.h"
#include "dialogs/DialogLeaveTable.h"
#include "dialogs/DialogLevelUp.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/Particles.h"

namespace {

// Counts direct children only; particles deeper in the tree are not seen. The cast gives null for
// a child of another type, which adds nothing.
int countParticles(const stage::Node* node) {
    int n = 0;
    for (const stage::Node* child : node->getChildren()) n += dynamic_cast<const stage::Particles*>(child) ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(GameDialogTest, TheQuestionDialogsAskTheirQuestionAndAnswerWithTheirButtonsCodes) {
    struct Case {
        const char* name;
        // A factory rather than a dialog, because each case runs twice and answering closes the
        // dialog, so both passes need a new one.
        std::function<poker::QuestionDialog*()> make;
        std::string question, yes, no;
    };
    // The offer is the level times 1,000, written with thousands separators: 7 gives 7,000 and
    // 1200 gives 1,200,000, which covers a second separator.
    const Case cases[] = {
        {"leave", [this] { return poker::DialogLeaveTable::create(parent.get()); }, "Are you sure to leave the table?", "Yes", "No"},
        {"free chips level 7", [this] { return poker::DialogGetFreeChips::create(parent.get(), 7); }, "Get free 7,000 chips?", "OK", "Not now"},
        {"free chips level 1200", [this] { return poker::DialogGetFreeChips::create(parent.get(), 1200); }, "Get free 1,200,000 chips?", "OK", "Not now"},
    };
    for (const Case& c : cases) {
        for (bool confirm : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (confirm ? " yes" : " no"));
            RecordingListener listener;
            poker::QuestionDialog* dialog = c.make();
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->getMessage()->getString(), c.question);
            EXPECT_EQ(dialog->getYesButton()->getTitleForState(stage::ControlState::Normal), c.yes);
            EXPECT_EQ(dialog->getNoButton()->getTitleForState(stage::ControlState::Normal), c.no);
            EXPECT_TRUE(dialog->isShowOnlyIfAlone());
            dialog->setListener(&listener);
            dialog->show();
            frames(kSettle);
            // Taken just before the tap, so that only the click of this answer is counted,
            // whatever was played earlier in the loop.
            const int clicksBefore = clicks();
            const stage::ControlButton* button = confirm ? dialog->getYesButton() : dialog->getNoButton();
            // The button's position is relative to the background, so it is converted after the
            // dialog has settled, when the background has its final place and size.
            backend.tap(dialog->getBackground()->convertToWorldSpace(button->getPosition()));
            frames(kSettle);
            // One tap must give exactly one answer; the assertion also guards the access to
            // told[0].
            ASSERT_EQ(listener.told.size(), 1u);
            EXPECT_EQ(listener.told[0].code, confirm ? 1 : 0);
            EXPECT_EQ(clicks(), clicksBefore + 1);
        }
    }
}

// The back key gives the same code 0 as the No button, and the parent's own count stays at 0, so
// the dialog keeps the key to itself.
TEST_F(GameDialogTest, TheBackKeyAtTheLeaveQuestionMeansStaying) {
    RecordingListener listener;
    poker::DialogLeaveTable* dialog = poker::DialogLeaveTable::create(parent.get());
    dialog->setListener(&listener);
    dialog->show();
    frames(kSettle);
    backend.backKey();
    frames(kSettle);
    ASSERT_EQ(listener.told.size(), 1u);
    EXPECT_EQ(listener.told[0].code, 0);
    EXPECT_EQ(parent->backKeys, 0);
}

TEST_F(GameDialogTest, TheLevelUpShowsLevelBonusAndStarsAndClosesOnAnyTouchAfterHalfASecond) {
    RecordingListener listener;
    // The reference keeps the dialog alive after it closes, since the cross button is still read
    // at the end.
    stage::Ref<poker::DialogLevelUp> dialog = poker::DialogLevelUp::create(parent.get(), 7, 7000);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getLevelLabel()->getString(), "7");
    EXPECT_EQ(dialog->getBonusLabel()->getString(), "7,000");
    EXPECT_EQ(dialog->getCrossButton()->getParent(), dialog->getPicture());
    EXPECT_TRUE(dialog->getCrossButton()->isVisible());
    // Read before show(), so the winning sound has to come from creating the dialog.
    const auto played = sound->effectsPlayed();
    EXPECT_NE(std::find(played.begin(), played.end(), "sfx/win 2.wav"), played.end());
    dialog->setListener(&listener);
    dialog->show();
    frames(6);  // 0.1 s: the first explosion
    EXPECT_GE(countParticles(dialog->getPicture()), 1);
    // Now 18 frames, or 0.3 s at the rate of 6 frames to 0.1 s, by which time four explosions hang
    // on the picture.
    frames(12);
    EXPECT_EQ(countParticles(dialog->getPicture()), 4);
    // Still deaf: a tap on the picture itself does nothing yet.
    backend.tap({512.0f, 300.0f});
    // About 20 frames have run, a third of a second, so the tap came inside the first half second.
    // The next 30 bring it to about 50 frames, past that limit.
    frames(2);
    EXPECT_TRUE(listener.told.empty());
    frames(30);
    EXPECT_TRUE(dialog->isListening());
    backend.tap({540.0f, 320.0f});  // on the picture, off the box's single point
    frames(kSettle);
    ASSERT_EQ(listener.told.size(), 1u);
    EXPECT_EQ(listener.told[0].code, 0);
    EXPECT_FALSE(dialog->getCrossButton()->isVisible());
}

// Both dialogs share one listener, so an empty list shows that the refused offer reported nothing
// and that the level-up stayed open. The missing parent shows the offer never joined the scene.
TEST_F(GameDialogTest, ASecondTableDialogWhileOneIsUpIsNotShownAndTellsNoListener) {
    RecordingListener listener;
    poker::DialogLevelUp* levelUp = poker::DialogLevelUp::create(parent.get(), 2, 2000);
    levelUp->setListener(&listener);
    levelUp->show();
    frames(kSettle);
    // Held, since a refused dialog goes with its last reference.
    stage::Ref<poker::DialogGetFreeChips> offer = poker::DialogGetFreeChips::create(parent.get(), 2);
    offer->setListener(&listener);
    offer->show();
    frames(kSettle);
    EXPECT_EQ(offer->getParent(), nullptr);
    EXPECT_TRUE(listener.told.empty());
}
