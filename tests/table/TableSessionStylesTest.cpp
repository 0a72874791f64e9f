// A table session gives each computer seat the style the "Opponents" mode asks for: Classic
// for all, or each the style its profile names (Classic for a name not known), and tells
// the seats' styles in the hand's first record.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/Player.h"
#include "profile/GameStore.h"
#include "profile/Settings.h"
#include "stage/base/Scheduler.h"
#include "stage/headless/ScopedDataDir.h"
#include "table/EmptyTableView.h"
#include "table/TableSession.h"

namespace poker {
namespace {

// Copies the seats out of the event, so the test can still read them once the callback has
// returned; a later hand would replace them.
class StartRecorder : public TableObserver {
public:
    void onHandStarted(const HandStarted& started) override { seats = started.seats; }
    std::vector<SeatAtStart> seats;
};

// The style goes in as plain text, so a case can pass a name such as "Maniac" that matches no
// known style.
PlayerInfo opponent(int id, const std::string& style) {
    PlayerInfo info;
    info.id = id;
    info.ai = true;
    info.name = "seat";
    info.cash = 10000;
    info.style = style;
    return info;
}

TEST(TableSessionStylesTest, SeatsPlayTheStyleTheModeAsksFor) {
    struct StyleCase {
        const char* name;
        std::optional<OpponentsMode> option;  // empty: the stored setting
        OpponentsMode stored;
        std::string profileStyle;
        std::string plays;
    };
    // In the first two rows the stored setting is the opposite of the option, so a session that
    // ignored the option would fail: the first row would play Classic instead of Rock.
    const std::vector<StyleCase> cases = {
        {"mixed: the profile's style", OPPONENTS_MIXED, OPPONENTS_CLASSIC, "Rock", "Rock"},
        {"classic: Classic whatever the profile says", OPPONENTS_CLASSIC, OPPONENTS_MIXED, "Rock", "Classic"},
        {"mixed, a name not known: Classic", OPPONENTS_MIXED, OPPONENTS_CLASSIC, "Maniac", "Classic"},
        {"the stored setting, mixed", std::nullopt, OPPONENTS_MIXED, "Loose-passive", "Loose-passive"},
        {"the stored setting, classic", std::nullopt, OPPONENTS_CLASSIC, "Loose-passive", "Classic"},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        stage::ScopedDataDir dataDir{GameStore::kAppName};
        Settings::setOpponents(c.stored);
        stage::Scheduler scheduler;
        EmptyTableView view;
        // Declared outside the block below because the session is given a reference to it and must
        // be gone first.
        StartRecorder starts;
        {
            TableSession::Options options;
            options.roster = false;
            options.bigBlind = 100;
            options.opponents = c.option;
            TableSession session(view, options, scheduler);
            session.addObserver(starts);
            ASSERT_TRUE(session.seatPlayer(1, opponent(1, c.profileStyle)));
            ASSERT_TRUE(session.seatPlayer(2, opponent(2, "Tight-aggressive")));
            // The style is already settled when the seat is taken, so it is checked before a hand
            // is dealt. Seat 2 only makes up the table; its style is not checked.
            const Player* seat = session.game()->getPlayer(1);
            ASSERT_NE(seat, nullptr);
            ASSERT_NE(seat->style, nullptr);
            EXPECT_EQ(std::string(seat->style->name), c.plays);
            ASSERT_TRUE(session.dealNextHand());
            // Stops here on a wrong count, since the next lines index the list.
            ASSERT_EQ(starts.seats.size(), 2u);
            EXPECT_EQ(starts.seats[0].seat, 1);
            EXPECT_EQ(starts.seats[0].style, c.plays);
            session.removeObserver(starts);
        }
        // The session is gone but the scheduler, view and recorder still exist, so callbacks left
        // in the queue can run without any game time passing.
        for (int i = 0; i < 3; ++i) scheduler.update(0.0f);
    }
}

}  // namespace
}  // namespace poker
