// The local leaderboard's two tabs drawn by the SDL software renderer off-screen and
// written as PNGs (screenshots/leaderboard_chips.png, leaderboard_level.png in the build
// tree), for a person to look at. The checks: the human's row is tinted on each tab and
// the rows around it are not, and the tabs' pictures differ.

#include <gtest/gtest.h>

#include "DialogPictureFixture.h"

#include "dialogs/DialogLeaderboard.h"
#include "dialogs/LeaderboardLayout.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"

namespace {

namespace layout = poker::leaderboard_layout;
using poker::LeaderboardOrder;

// Stores a known set of player records, opens the leaderboard on them and takes one off-screen
// picture for each of the two tabs. The human's position is then read from the dialog's own rows
// and turned into a screen point in the row's left margin, and the pixel there is compared with
// those of the rows above and below. The records must be saved before the dialog is created, and
// each tab must be showing when its picture is taken.
class LeaderboardPictureTest : public DialogPictureTest {
protected:
    // Loads the record first and changes three fields of it, so whatever else the profile holds is
    // saved back as it was.
    static void store(int id, unsigned long long cash, int level, int score) {
        poker::PlayersBuilder* roster = poker::PlayersBuilder::getInstance();
        poker::PlayerInfo p = roster->load(id);
        p.cash = cash;
        p.level = level;
        p.score = score;
        roster->save(p);
    }
    // A point in the band's left margin (left of the rank) on the row at `position`, on screen.
    static stage::Vec2 bandPoint(const poker::DialogLeaderboard& board, int position) {
        const stage::Node* background = board.getBackground();
        const float x = layout::COLUMN_X[position / layout::ROWS_PER_COLUMN] + 6.0f;
        // The quotient picks the column and the remainder the row in it; y grows upwards, so each
        // further row is one ROW_STEP lower.
        const float y = layout::FIRST_ROW_Y - layout::ROW_STEP * static_cast<float>(position % layout::ROWS_PER_COLUMN);
        return background->convertToWorldSpace(stage::Vec2(x, y));
    }
    static stage::Color4B pixel(const stage::Image& picture, stage::Vec2 point) {
        // Image rows count from the top while screen y counts from the bottom, so in the 600 high
        // picture y = 0 is row 599.
        return picture.at(static_cast<int>(point.x), 600 - 1 - static_cast<int>(point.y));
    }
    // The row's index in the given order, or -1 when no row is the human's, which the ASSERT_GE in
    // the test catches.
    static int human(const poker::DialogLeaderboard& board, LeaderboardOrder order) {
        const auto& rows = board.getRows(order);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].human) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(LeaderboardPictureTest, BothTabs) {
    ASSERT_TRUE(Settings::setNickName("Zoé"));
    store(0, 182'500, 6, 210);
    // Three opponents hold more chips than the human, but only two have a higher level, so the
    // human's place differs between the tabs. Opponent 7 ties on both cash and level and differs
    // by score; opponent 20 holds the largest 64-bit value.
    const struct {
        int id;
        unsigned long long cash;
        int level, score;
    } opponents[] = {{3, 2'450'000, 4, 90},  {14, 915'000, 7, 300}, {7, 182'500, 6, 100}, {11, 40'000, 9, 640},
                     {18, 12'000, 2, 20},    {5, 0, 3, 44},         {20, 18'446'744'073'709'551'615ull, 1, 0},
                     {9, 650, 1, 3},         {16, 77'777, 5, 150}};
    for (const auto& o : opponents) store(o.id, o.cash, o.level, o.score);

    stage::Ref<poker::DialogLeaderboard> board = poker::DialogLeaderboard::create(table);
    ASSERT_TRUE(board);
    board->show();
    std::optional<stage::Image> chips = shoot("leaderboard_chips");
    ASSERT_TRUE(chips);
    board->showTab(LeaderboardOrder::Level);
    std::optional<stage::Image> level = shoot("leaderboard_level");
    ASSERT_TRUE(level);

    const struct {
        LeaderboardOrder order;
        const stage::Image& picture;
    } tabs[] = {{LeaderboardOrder::Chips, *chips}, {LeaderboardOrder::Level, *level}};
    for (const auto& t : tabs) {
        const int at = human(*board, t.order);
        ASSERT_GE(at, 1) << "the stored records put the human between two rows of the first column";
        ASSERT_LT(at + 1, layout::ROWS_PER_COLUMN);
        const stage::Color4B above = pixel(t.picture, bandPoint(*board, at - 1));
        const stage::Color4B below = pixel(t.picture, bandPoint(*board, at + 1));
        EXPECT_TRUE(near(above, below, 8)) << "the rows around the human's are not tinted";
        EXPECT_FALSE(near(pixel(t.picture, bandPoint(*board, at)), above, 20))
            << "the human's row (position " << at << ") is tinted";
    }
    EXPECT_NE(human(*board, LeaderboardOrder::Chips), human(*board, LeaderboardOrder::Level));
    int differing = 0;
    // Sampling every second pixel both ways looks at a quarter of the picture.
    for (int y = 0; y < chips->height(); y += 2)
        for (int x = 0; x < chips->width(); x += 2) differing += near(chips->at(x, y), level->at(x, y), 8) ? 0 : 1;
    EXPECT_GT(differing, 500);
}

}  // namespace
