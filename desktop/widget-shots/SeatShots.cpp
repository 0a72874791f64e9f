/*
 * Builds four pages of seat widgets and pot panels, each on a fresh scene with the table picture
 * at the back. The full table and the hints place seats where the real table does, while the looks
 * and pot pages use their own grids. Content comes from constant tables that the page functions
 * walk row by row. A seat that cannot be created, or a panel on the pot page, makes the page
 * return null, which the caller reports as a failed page. A missing picture, caption or bet label
 * is simply left out.
 */
#include "widget-shots/SeatShots.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "assets/AssetNames.h"
#include "scenes/GameSceneLayout.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/BidUi.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"

namespace shots {
namespace {

// 2^64 - 1, or 18446744073709551615: twenty digits, the longest amount the widgets can be given.
constexpr std::uint64_t MAX_CHIPS = std::numeric_limits<std::uint64_t>::max();
constexpr const char* TABLE_IMAGE = assets::TABLE.background;
constexpr const char* CAPTION_FONT = assets::FONTS.arial20bold.file;
constexpr stage::Vec2 POT_PANEL_POSITION(512, 5);

// Where the table stands each seat widget and its bet label.
constexpr const auto& SEAT_PLACES = table_layout::SEAT_POSITIONS;

// One seat of the table page.
struct SeatShow {
    int avatar;
    const char* name;
    std::uint64_t cash;
    poker::PlayerState look;
    poker::PlayerRole role;
    const char* words;  // null: silent
    std::uint64_t bet;  // 0: none
};
// A row's index is its seat number and also picks its place in SEAT_PLACES, so reordering rows
// moves players round the table. The size is written out: with a row removed, the last entry would
// be zeroed and its name null.
constexpr std::array<SeatShow, 9> TABLE_SEATS = {{
    {5, "You", 1500, poker::PLAYER_TURN, poker::ROLE_DEALER, nullptr, 0},
    {7, "Maximilian the Magnificent", 0, poker::PLAYER_OUT, poker::ROLE_NONE, "FOLD", 0},
    {3, "Ann", 950, poker::PLAYER_NORMAL, poker::ROLE_SMALL_BLIND, nullptr, 50},
    {10, "Bert", 12345, poker::PLAYER_NORMAL, poker::ROLE_BIG_BLIND, "CALL", 100},
    {14, "Cleo", MAX_CHIPS, poker::PLAYER_NORMAL, poker::ROLE_NONE, "ALL IN", MAX_CHIPS},
    {2, "Dan", 2500000, poker::PLAYER_NORMAL, poker::ROLE_NONE, "RAISE", 999999999},
    {8, "Eve", 123456, poker::PLAYER_WINNER, poker::ROLE_NONE, "Full house", 0},
    {12, "Finn", 9999, poker::PLAYER_NORMAL, poker::ROLE_NONE, nullptr, 123456},
    {17, "Gus", 1000000000, poker::PLAYER_OUT, poker::ROLE_NONE, nullptr, 0},
}};

// A scene with the table picture behind everything.
stage::Scene* tableScene() {
    stage::Scene* scene = stage::Scene::create();
    if (!scene) return nullptr;
    if (stage::Sprite* table = stage::Sprite::create(TABLE_IMAGE)) {
        // Anchored at its lower left corner and left at the origin, the picture needs no position
        // of its own.
        table->setAnchorPoint(stage::Vec2());
        scene->addChild(table, -1);
    }
    return scene;
}

// The text is centred on `at` and stands on it, and its order of 10 draws it over the widgets,
// which are added at the default order.
void caption(stage::Node* parent, const char* text, stage::Vec2 at) {
    if (stage::BitmapLabel* label = stage::BitmapLabel::create(text, CAPTION_FONT)) {
        label->setAnchorPoint(stage::Vec2(0.5f, 0));
        label->setPosition(at);
        parent->addChild(label, 10);
    }
}

// The index tells the widget which seat it is, but the position comes separately from `at`, so a
// page can show one seat number in several places. Null means that nothing was added to the
// parent.
poker::PlayerGui* seat(stage::Node* parent, int index, int avatar, const char* name, std::uint64_t cash, stage::Vec2 at) {
    poker::PlayerGui* gui = poker::PlayerGui::create(index, avatar);
    if (!gui) return nullptr;
    gui->setName(name);
    gui->setCash(cash);
    gui->setPosition(at);
    parent->addChild(gui);
    return gui;
}

}  // namespace

stage::Scene* seatTablePage() {
    stage::Scene* scene = tableScene();
    if (!scene) return nullptr;
    for (std::size_t i = 0; i < TABLE_SEATS.size(); ++i) {
        const SeatShow& s = TABLE_SEATS[i];
        poker::PlayerGui* gui = seat(scene, static_cast<int>(i), s.avatar, s.name, s.cash, SEAT_PLACES[i].widget);
        if (!gui) return nullptr;
        gui->setRole(s.role);
        gui->setState(s.look);
        if (s.words) gui->say(s.words);
        // Ends the row for seats without a bet, so anything meant for every seat must go above
        // this line.
        if (s.bet == 0) continue;
        if (poker::BidUi* bid = poker::BidUi::create(static_cast<int>(i), s.bet)) {
            bid->setPosition(SEAT_PLACES[i].bet);
            scene->addChild(bid);
        }
    }
    if (poker::PotGui* pot = poker::PotGui::create()) {
        pot->setAnchorPoint(stage::Vec2(0.5f, 0));
        pot->setPosition(POT_PANEL_POSITION);
        scene->addChild(pot);
        // The pot panel joins the scene before it gets its amounts, the same order as in potPage.
        pot->updatePots({4500, 1200});
    }
    return scene;
}

stage::Scene* seatLooksPage() {
    stage::Scene* scene = tableScene();
    if (!scene) return nullptr;
    struct Column {
        poker::PlayerState look;
        const char* title;
    };
    constexpr std::array<Column, 4> COLUMNS = {{{poker::PLAYER_NORMAL, "normal"},
                                                {poker::PLAYER_OUT, "out"},
                                                {poker::PLAYER_TURN, "turn"},
                                                {poker::PLAYER_WINNER, "winner"}}};
    // The seat number is chosen only for the side it stands for; y sets the row, and the column
    // loop sets x.
    struct Row {
        int seat;
        int avatar;
        const char* name;
        std::uint64_t cash;
        poker::PlayerRole role;
        float y;
    };
    // Left side: short amounts; right side (mirrored avatar and glow): long amounts.
    constexpr std::array<Row, 2> ROWS = {{{2, 1, "Ann", 950, poker::ROLE_DEALER, 400},
                                          {6, 1, "Maximilian", MAX_CHIPS, poker::ROLE_BIG_BLIND, 170}}};
    for (std::size_t c = 0; c < COLUMNS.size(); ++c) {
        // Four columns at x 150, 390, 630 and 870. A fifth would land at 1110, off the 1024-wide
        // surface.
        const float x = 150 + 240 * static_cast<float>(c);
        caption(scene, COLUMNS[c].title, stage::Vec2(x, 520));
        for (const Row& r : ROWS) {
            poker::PlayerGui* gui = seat(scene, r.seat, r.avatar, r.name, r.cash, stage::Vec2(x, r.y));
            if (!gui) return nullptr;
            gui->setRole(r.role);
            gui->setState(COLUMNS[c].look);
        }
    }
    return scene;
}

stage::Scene* seatHintsPage() {
    stage::Scene* scene = tableScene();
    if (!scene) return nullptr;
    // The same player and amount on both seats, so the two pictures differ only by the side of the
    // table.
    for (int index : {0, 8}) {
        poker::PlayerGui* gui = seat(scene, index, 4, "You", 1500, SEAT_PLACES[index].widget);
        if (!gui) return nullptr;
        gui->showPlayerInfoLabels();
    }
    return scene;
}

stage::Scene* potPage() {
    stage::Scene* scene = tableScene();
    if (!scene) return nullptr;
    // A panel goes through up to three steps in a fixed order: its pots are set, it is tapped,
    // then chips are taken out. The last two are optional.
    struct Panel {
        const char* title;
        stage::Vec2 at;
        std::vector<std::uint64_t> pots;
        bool tap;            // opened by a tap (four pots start closed)
        std::uint64_t paid;  // taken out after the pots (0: nothing)
    };
    // The lower row centres its panels at 256 and 768, the middles of the two halves of the
    // surface. In the last row the two amounts together exceed 64 bits, so a sum of them would
    // wrap round.
    const Panel panels[] = {
        // The open lists of three and four pots stand two side by side: one half each.
        {"side pots", {256, 40}, {12345, 2500, 800}, false, 0},
        {"four pots, opened", {768, 40}, {4000, 3000, 2000, 1000}, true, 0},
        {"one pot", {110, 330}, {1500}, false, 0},
        {"four pots, closed", {330, 330}, {4000, 3000, 2000, 1000}, false, 0},
        {"paying out", {560, 330}, {4000, 3000}, false, 5000},
        {"near 2^64", {844, 330}, {MAX_CHIPS, MAX_CHIPS - 1}, false, 0},
    };
    for (const Panel& p : panels) {
        poker::PotGui* pot = poker::PotGui::create();
        if (!pot) return nullptr;
        pot->setAnchorPoint(stage::Vec2(0.5f, 0));
        pot->setPosition(p.at);
        scene->addChild(pot);
        pot->updatePots(p.pots);
        // The click handler is called directly, as no touch is sent through the stage. It has to
        // follow updatePots, since the tap is meant to open a list that already holds four pots.
        if (p.tap) pot->onClick(pot, stage::ControlEvent::TouchUpInside);
        // Takes 5000 from pots of 4000 and 3000, more than either holds alone, which leaves 2000
        // of the 7000. The page then runs for half a second before its capture.
        if (p.paid) pot->removeCash(p.paid);
        // Titles stand 30 below the panel's bottom edge, at y 10 for the lower row, so those
        // panels have little room to move down.
        caption(scene, p.title, p.at + stage::Vec2(0, -30));
    }
    return scene;
}

}  // namespace shots
