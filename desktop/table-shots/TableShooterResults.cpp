// The pictures of results as a player reads them: pots told last side pot first, a split
// pot and a split side pot, a fold win on its way to the winner, the level-up after the
// last announcement, the turn clock's move, a newcomer's notice, and the menu's bonus.
// Each result is told to a real table as the session tells it, at a table held at the
// human's turn.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/DialogLevelUp.h"
#include "engine/Game.h"
#include "engine/Player.h"
#include "profile/PlayersBuilder.h"
#include "profile/Random48.h"
#include "profile/Settings.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/MenuScene.h"
#include "scenes/BonusTimer.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/sdl/SdlBackend.h"
#include "table-shots/TableShooter.h"
#include "table/Experience.h"
#include "widgets/PlayerGui.h"

namespace tableshots {

namespace {

namespace layout = table_layout;

// Cards of the announced hands (suit * 13 + rank, ranks from the deuce).
const std::vector<int> kTripsCards = {12, 25, 38, 11, 10};
const std::vector<int> kStraightCards = {12, 24, 36, 48, 8};

poker::WinnerShown line(const poker::Player* player, int handType, std::vector<poker::PotTaken> pots,
                        std::vector<int> cards) {
    poker::WinnerShown w;
    w.seat = player->id;
    w.human = player->type != poker::COMPUTER;
    for (const poker::PotTaken& p : pots) w.amount += p.amount;
    w.stackAfter = player->cash + w.amount;
    w.handType = handType;
    w.handValue = static_cast<std::uint32_t>(handType) << 24;
    w.cards = std::move(cards);
    w.pots = std::move(pots);
    return w;
}

}  // namespace

bool TableShooter::shootResults() {
    bool ok = true;
    auto fail = [&ok](const char* what) {
        std::fprintf(stderr, "table-shots: %s\n", what);
        ok = false;
        return false;
    };
    if (!arrive()) return fail("the results table was not built");
    if (!runUntil([this] { return table_->isHumanTurn(); }, 60.0f)) return fail("the human was never asked");
    poker::Game* game = table_->getGame();
    game->pause();
    std::vector<poker::Player*> opponents;
    for (poker::Player* p : game->players) {
        if (p->type == poker::COMPUTER) opponents.push_back(p);
    }
    poker::Player* human = game->getHumanPlayer();
    if (!human || opponents.size() < 2) return fail("fewer than two opponents for the results");
    const auto dealtAway = [this] {
        return runUntil([this] { return !table_->isAnnouncing(); }, 4 * layout::WINNER_DELAY);
    };

    // Three pots, each to another seat, listed best hand first as the session lists them.
    table_->potsCollected({1200, 900, 800});
    table_->winnersAnnounced({line(opponents[0], 3, {{0, 1200}}, kTripsCards),
                              line(opponents[1], 2, {{1, 900}}, kTripsCards),
                              line(human, 1, {{2, 800}}, kTripsCards)});
    run(layout::WINNER_DELAY + 0.8f);
    ok = shoot("result-pots-first") && ok;
    run(2 * layout::WINNER_DELAY);
    ok = shoot("result-pots-last") && ok;
    if (!dealtAway()) fail("the pots' next deal never came");

    table_->potsCollected({603});
    table_->winnersAnnounced({line(human, 4, {{0, 301}}, kStraightCards), line(opponents[0], 4, {{0, 302}}, kStraightCards)});
    run(layout::WINNER_DELAY + 0.8f);
    ok = shoot("result-split-pot") && ok;
    if (!dealtAway()) fail("the split pot's next deal never came");

    table_->potsCollected({900, 600});
    table_->winnersAnnounced({line(opponents[0], 3, {{0, 900}}, kTripsCards), line(human, 2, {{1, 300}}, kTripsCards),
                              line(opponents[1], 2, {{1, 300}}, kTripsCards)});
    run(layout::WINNER_DELAY + 0.8f);
    ok = shoot("result-split-side-pot") && ok;
    if (!dealtAway()) fail("the split side pot's next deal never came");

    // The widest split: three seats of ten wide letters each.
    std::vector<std::pair<poker::PlayerGui*, std::string>> names;
    for (const poker::Player* p : {human, opponents[0], opponents[1]}) {
        poker::PlayerGui* widget = table_->getSeat(p->id);
        names.emplace_back(widget, widget->getName());
        widget->setName("WWWWWWWWWW");
    }
    table_->potsCollected({300000});
    table_->winnersAnnounced({line(human, 4, {{0, 100000}}, kStraightCards),
                              line(opponents[0], 4, {{0, 100000}}, kStraightCards),
                              line(opponents[1], 4, {{0, 100000}}, kStraightCards)});
    run(layout::WINNER_DELAY + 0.8f);
    ok = shoot("result-split-three") && ok;
    if (!dealtAway()) fail("the three-way split's next deal never came");
    for (auto& [widget, name] : names) widget->setName(name);

    // A fold win halfway through the chips' flight.
    table_->potsCollected({12500});
    table_->foldWinAnnounced(opponents[0]->id, 12500, opponents[0]->cash + 12500);
    run(layout::FOLD_WIN_DELAY + layout::WINNINGS_FLIGHT * 0.5f);
    ok = shoot("result-fold-win") && ok;
    if (!dealtAway()) fail("the fold win's next deal never came");

    // A level reached with a showdown: the winner is told first, the celebration after.
    poker::PlayerInfo profile = table_->getSeat(human->id)->info;
    profile.score = profile.scoreNextLevel - 1;
    poker::Experience::addPoints(profile, true);
    const std::uint64_t bonus = poker::Experience::chipsForLevel(profile.level);
    table_->levelReached(profile.level, bonus);
    table_->humanProfileChanged(profile);
    table_->potsCollected({2400});
    table_->winnersAnnounced({line(human, 2, {{0, 2400}}, kTripsCards)});
    poker::PlayersBuilder::getInstance()->save(profile);
    run(layout::WINNER_DELAY + 0.8f);
    ok = shoot("result-level-up-waits") && ok;
    if (!runUntil([this] { return findDialog<poker::DialogLevelUp>(table_.get()) != nullptr; }, 2 * layout::WINNER_DELAY))
        fail("no level-up after the announcement");
    run(1.0f);
    ok = shoot("result-level-up") && ok;
    tapAt(kFelt);
    run(1.0f);

    table_->humanTimedOut(poker::FOLD);
    run(0.8f);
    ok = shoot("result-time-up") && ok;

    table_->getSession()->seatNewcomer();
    run(0.8f);
    ok = shoot("result-sits-down") && ok;
    return ok;
}

bool TableShooter::shootMenuBonus() {
    poker::seedRandom48(kSeed);
    Settings::setBonusTime(0);
    Settings::setBonusTimeStamp();
    Settings::setAskedForNick();  // the nick-name question would cover the menu
    MenuScene* menu = MenuScene::create();
    if (!menu) {
        std::fprintf(stderr, "table-shots: the menu was not built\n");
        return false;
    }
    scene_->addChild(menu);
    run(0.5f);
    const stage::Node* bonus = menu->getBonusTimer();
    const stage::Size size = bonus->getContentSize();
    tapAt(bonus->convertToWorldSpace(stage::Vec2(size.width * 0.5f, size.height * 0.5f)));
    run(0.7f);
    bool ok = shoot("menu-bonus-flight");
    run(0.7f);
    ok = shoot("menu-bonus-landed") && ok;
    menu->removeFromParent();
    run(3 * kFrame);
    return ok;
}

}  // namespace tableshots
