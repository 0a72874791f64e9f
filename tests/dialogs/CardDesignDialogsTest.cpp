// The card-face and card-back dialogs, which work alike: one table drives both.
#include <gtest/gtest.h>

#include <functional>

#include "StoredDialogFixture.h"
#include "dialogs/DialogCardBacks.h"
#include "dialogs/DialogCardStyle.h"
#include "profile/Settings.h"
#include "widgets/Card.h"

namespace {

using poker::Card;
using poker::CardChoiceDialog;

// What differs between the two dialogs, one row each. The functions reach the dialog's factory,
// its setting and the design number a card carries; the other fields say what its sample cards
// must show. Positions are in the coordinates of the dialog's background, the cards' parent.
struct Design {
    const char* name;
    std::function<CardChoiceDialog*(stage::Layer*)> create;
    std::function<void(int)> store;
    std::function<int()> stored;
    int count;
    int card;
    bool faceUp;
    float scale;
    std::function<stage::Vec2(int)> position;
    std::function<int(const Card*)> designOf;
};

const Design DESIGNS[] = {
    {"card style", [](stage::Layer* p) -> CardChoiceDialog* { return poker::DialogCardStyle::create(p); },
     [](int d) { Settings::setCardFaceGroupId(d); }, [] { return Settings::getCardFaceGroupId(); }, 4, 13, true, 1.0f,
     [](int i) { return stage::Vec2(165.0f + 130.0f * static_cast<float>(i), 200.0f); },
     [](const Card* c) { return c->getFaceGroup(); }},
    {"card backs", [](stage::Layer* p) -> CardChoiceDialog* { return poker::DialogCardBacks::create(p); },
     [](int d) { Settings::setCardBackGroupId(d); }, [] { return Settings::getCardBackGroupId(); }, 9, 0, false, 0.8f,
     [](int i) {
         // Designs 0 to 4 stand at x 100, 230, 360, 490 and 620, designs 5 to 8 at 165, 295, 425
         // and 555: half a step further in, so both rows have their middle at 360.
         return i < 5 ? stage::Vec2(100.0f + 130.0f * static_cast<float>(i), 250.0f)
                      : stage::Vec2(165.0f + 130.0f * static_cast<float>(i - 5), 120.0f);  // centred under the first
     },
     [](const Card* c) { return c->getBackGroup(); }},
};

class CardDesignDialogsTest : public StoredDialogTest {
protected:
    // Gives the tags of all cards whose green frame is visible, not just the first, so that a
    // second highlight left behind shows up in the comparison.
    static std::vector<int> highlighted(const CardChoiceDialog* dialog) {
        std::vector<int> tags;
        for (const Card* card : dialog->getCards()) {
            if (card->getGreenFrame()->isVisible()) tags.push_back(card->getTag());
        }
        return tags;
    }
};

TEST_F(CardDesignDialogsTest, OneSampleCardPerDesignWithTheStoredOneHighlighted) {
    for (const Design& d : DESIGNS) {
        // The first, the last and one between. Each is stored before the dialog is made, since the
        // highlight under test has to come from the setting.
        for (int stored : {0, d.count - 1, 2}) {
            SCOPED_TRACE(testing::Message() << d.name << ", stored " << stored);
            d.store(stored);
            stage::Ref<CardChoiceDialog> dialog = d.create(parent.get());
            ASSERT_TRUE(dialog);
            EXPECT_FALSE(dialog->isShowOnlyIfAlone());
            EXPECT_TRUE(dialog->getCrossButton()->isVisible());
            ASSERT_EQ(dialog->getCards().size(), static_cast<std::size_t>(d.count));
            for (int i = 0; i < d.count; ++i) {
                const Card* card = dialog->getCards()[i];
                EXPECT_EQ(card->getTag(), i);
                EXPECT_EQ(card->getCard(), d.card);
                EXPECT_EQ(d.designOf(card), i);
                EXPECT_EQ(card->isFaceDown(), !d.faceUp);
                EXPECT_EQ(card->getPosition(), d.position(i));
                EXPECT_FLOAT_EQ(card->getScale(), d.scale);
                EXPECT_EQ(card->getParent(), dialog->getBackground());
                EXPECT_TRUE(card->clickable);
                EXPECT_EQ(card->delegate, dialog.get());
            }
            EXPECT_EQ(highlighted(dialog.get()), std::vector<int>{stored});
        }
    }
}

TEST_F(CardDesignDialogsTest, ATapHighlightsThatCardAloneAndStoresItsDesign) {
    for (const Design& d : DESIGNS) {
        SCOPED_TRACE(d.name);
        d.store(0);
        // Declared before the dialog reference, so it is destroyed after it.
        RecordingListener listener(parent.get());
        stage::Ref<CardChoiceDialog> dialog = d.create(parent.get());
        ASSERT_TRUE(dialog);
        dialog->setListener(&listener);
        showSettled(dialog.get());
        const int clicksBefore = clicks();
        // The last design first, then 1 twice: a tap on the chosen card keeps it highlighted and
        // still clicks. The row ends on 3, which both dialogs have (four faces, nine backs), for
        // the check after closing.
        const int taps[] = {d.count - 1, 1, 1, 0, 3};
        int n = 0;
        for (int design : taps) {
            SCOPED_TRACE(design);
            tapAt(onScreen(dialog.get(), d.position(design)));
            EXPECT_EQ(highlighted(dialog.get()), std::vector<int>{design});
            EXPECT_EQ(d.stored(), design);
            EXPECT_EQ(clicks(), clicksBefore + ++n);
        }
        backend.backKey();
        frames(kSettle);
        // Told once, after the back key: the five taps neither closed the dialog nor reported
        // anything.
        ASSERT_EQ(listener.told.size(), 1u);
        EXPECT_EQ(listener.told[0].code, 0);
        EXPECT_EQ(d.stored(), 3);
    }
}

}  // namespace
