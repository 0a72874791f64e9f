// The statistics dialog (with stored records and a best hand), the reset question and the
// four help pages drawn by the SDL software renderer off-screen and written as PNGs
// (screenshots/*.png in the build tree), for a person to look at. The checks
// are the few pixels that show the dialogs are drawn, and that each help page differs
// from the one before.

#include <gtest/gtest.h>

#include "DialogPictureFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/DialogHelp.h"
#include "dialogs/HelpLayout.h"
#include "dialogs/DialogResetStats.h"
#include "dialogs/DialogStats.h"
#include "dialogs/StatsLayout.h"
#include "profile/PokerStatsStore.h"
#include "profile/GameStore.h"
#include "profile/Settings.h"
#include "stage/base/FileUtils.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/render/Image.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/sdl/SdlBackend.h"
#include "stage/ui/ControlButton.h"
#include "stage/ui/ScrollView.h"

namespace {

class StatsHelpPictureTest : public DialogPictureTest {
protected:
    // Pixels that differ between two pictures of the same size.
    static int differing(const stage::Image& a, const stage::Image& b) {
        int n = 0;
        for (int y = 0; y < a.height(); y += 2)
            for (int x = 0; x < a.width(); x += 2) n += near(a.at(x, y), b.at(x, y), 8) ? 0 : 1;
        return n;
    }
};

TEST_F(StatsHelpPictureTest, StatisticsWithRecordsAndABestHand) {
    for (int i = 0; i < 1234; ++i) Settings::statsIncreaseHandPlayed();
    for (int i = 0; i < 321; ++i) Settings::statsIncreaseHandsWon();
    Settings::statsUpdateLargestPotWon(2'500'000);
    Settings::statsUpdateHighestChipsLevel(18'446'744'073'709'551'615ull);
    Settings::statsUpdateBestHand(8u << 24, {51, 50, 49, 48, 47});
    stage::Ref<poker::DialogStats> dialog = poker::DialogStats::create(table);
    ASSERT_TRUE(dialog);
    dialog->show();
    std::optional<stage::Image> picture = shoot("stats_dialog");
    ASSERT_TRUE(picture);
    // The first best-hand card's face (white) sits right of x = 370 on the best hand's row
    // of the 720 x 420 background centred on the screen.
    const int row = static_cast<int>(poker::stats_layout::BEST_HAND_ROW.y);
    const stage::Color4B card = picture->at(512 - 360 + 370 + 8, 600 - (300 - 210 + row));
    EXPECT_GT(card.r + card.g + card.b, 3 * 200);
}

TEST_F(StatsHelpPictureTest, ThePokerFiguresPage) {
    poker::StoredPokerStats stats;
    stats.figures.hands = 1234;
    stats.figures.vpipHands = 1200;
    stats.figures.vpip = 270;
    stats.figures.pfr = 190;
    stats.figures.threeBetChances = 200;
    stats.figures.threeBets = 9;
    stats.figures.aggressiveActs = 300;
    stats.figures.calls = 120;
    stats.figures.flopsSeen = 400;
    stats.figures.showdowns = 110;
    stats.figures.showdownsWon = 60;
    stats.secondsPlayed = 3600 * 15;
    stats.since = 1'798'761'600;  // 1 Jan 2027, 00:00 UTC
    stats.netMilliBlinds = 151'800;
    poker::PokerStatsStore::save(stats);
    stage::Ref<poker::DialogStats> dialog = poker::DialogStats::create(table);
    ASSERT_TRUE(dialog);
    dialog->show();
    settle();
    // The off-screen renderer takes no touches: the button's press, as the button sends it.
    dialog->onButtonClicked(dialog->getNextButton(), stage::ControlEvent::TouchUpInside);
    std::optional<stage::Image> picture = shoot("stats_dialog_page2");
    ASSERT_TRUE(picture);
    EXPECT_EQ(dialog->getPageIndex(), 1);
    // The best hand's place is empty on this page: the background's cream, no card.
    const int row = static_cast<int>(poker::stats_layout::BEST_HAND_ROW.y);
    EXPECT_TRUE(near(picture->at(512 - 360 + 370 + 8, 600 - (300 - 210 + row)), picture->at(512 - 300, 300 + 20), 20));
}

TEST_F(StatsHelpPictureTest, TheResetQuestion) {
    stage::Ref<poker::DialogResetStats> dialog = poker::DialogResetStats::create(table);
    ASSERT_TRUE(dialog);
    dialog->show();
    std::optional<stage::Image> picture = shoot("reset_stats_dialog");
    ASSERT_TRUE(picture);
    EXPECT_FALSE(near(picture->at(512, 300), picture->at(20, 20), 20));
}

TEST_F(StatsHelpPictureTest, EveryHelpPage) {
    stage::Ref<poker::DialogHelp> dialog = poker::DialogHelp::create(table);
    ASSERT_TRUE(dialog);
    dialog->show();
    std::optional<stage::Image> previous;
    for (int page = 0; page < poker::help_layout::PAGE_COUNT; ++page) {
        SCOPED_TRACE(page);
        if (page > 0) dialog->onButtonClicked(dialog->getNextButton(), stage::ControlEvent::TouchUpInside);
        std::optional<stage::Image> picture = shoot("help_page" + std::to_string(page + 1));
        ASSERT_TRUE(picture);
        if (previous) {
            EXPECT_GT(differing(*previous, *picture), 500);
        }
        previous = std::move(picture);
    }
}

TEST_F(StatsHelpPictureTest, TheEndOfTheRankPage) {
    stage::Ref<poker::DialogHelp> dialog = poker::DialogHelp::create(table);
    ASSERT_TRUE(dialog);
    dialog->show();
    settle();
    stage::ScrollView* view = dialog->getScrollView();
    view->setContentOffset(stage::Vec2(view->getContentOffset().x, view->maxContainerOffset().y));
    std::optional<stage::Image> picture = shoot("help_page1_end");
    ASSERT_TRUE(picture);
}

}  // namespace
