#include "table-shots/TableShooter.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/DialogGetFreeChips.h"
#include "dialogs/DialogLevelUp.h"
#include "engine/Game.h"
#include "engine/GameGlobals.h"
#include "engine/Player.h"
#include "profile/OpponentStatsStore.h"
#include "profile/PlayersBuilder.h"
#include "profile/Random48.h"
#include "profile/Settings.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/TableShortcutsLayout.h"
#include "sound/SFX.h"
#include "stage/render/Image.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/sdl/SdlBackend.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"
#include "table/Experience.h"
#include "widgets/Card.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"

namespace tableshots {

namespace {

constexpr int kWidth = 1024, kHeight = 600;
constexpr int kSeats = 6;
// Cards of the announced hands (suit * 13 + rank, ranks from the deuce).
const std::vector<int> kTwoPairCards = {12, 25, 11, 24, 10};
// 9 and 22 are both rank 9, the jacks (22 = 13 + 9); 7, 32 and 44 are a nine, an eight and a
// seven. In the list above, 12 and 25 are aces, 11 and 24 kings, and 10 a queen.
const std::vector<int> kPairCards = {9, 22, 7, 32, 44};

// A winner line as the session announces it, `stackAfter` paid already.
poker::WinnerShown winner(const poker::Player* player, unsigned long long amount, unsigned long long stackAfter,
                          int handType, std::vector<int> cards) {
    poker::WinnerShown w;
    w.seat = player->id;
    w.human = player->type != poker::COMPUTER;
    w.amount = amount;
    w.stackAfter = stackAfter;
    w.handType = handType;
    w.handValue = static_cast<std::uint32_t>(handType) << 24;
    w.cards = std::move(cards);
    return w;
}

// The worst case for text over text: every seat taken by a name of ten wide letters, three
// side pots, the human all in, a showdown among the top-row seats with long hand names.
constexpr int kFullTable = 9;
constexpr const char* kWideName = "WMWMWMWMWM";
const std::vector<std::uint64_t> kFourPots = {1234500, 876500, 543200, 98700};
constexpr std::uint64_t kAllInStack = 1987650;
// The top row's hand types (seats 2 ... 6) and the winner of each pot, last side pot first.
constexpr int kTopRowHands[5] = {3, 8, 7, 6, 4};
constexpr int kPotWinners[4] = {3, 5, 2, 4};

}  // namespace

TableShooter::TableShooter(std::filesystem::path folder)
    : folder_(std::move(folder)), previousLauncher_(poker::BaseThread::launcher()) {
    poker::BaseThread::setLauncher(&poker::BaseThread::noThread);
    poker::NO_HUMAN_MODE = false;
    SFX::setTableSilent(false);
    stage::Stage& stage = stage::Stage::instance();
    stage.reset();
    stage.setDesignResolution(stage::Size(kWidth, kHeight), stage::FitPolicy::ExactFit);
    backend_ = stage::SdlBackend::createOffscreen(kWidth, kHeight);
    if (!backend_) return;
    scene_ = stage::Scene::create();
    stage.runWithScene(scene_);
    GameScene::setMenuSceneMaker([] { return stage::Scene::create(); });
}

// The order matters: leaveTable() steps the backend, so it must come while the backend exists.
// When there was no backend there is no table either, and it returns at once.
TableShooter::~TableShooter() {
    leaveTable();
    GameScene::setMenuSceneMaker(nullptr);
    stage::Stage::instance().reset();
    backend_.reset();
    poker::BaseThread::setLauncher(previousLauncher_);
}

bool TableShooter::shootAll() {
    if (!backend_) {
        std::fprintf(stderr, "table-shots: no off-screen renderer\n");
        return false;
    }
    Settings::setMaxPlayers(kSeats);
    Settings::setNoTimer(true);  // the human's turn waits for the pictures
    Settings::setWinChance(true);  // the line under the human's cards shows its figure
    const bool hand = playHand();
    leaveTable();
    const bool offer = offerFreeChips();
    leaveTable();
    Settings::setAutoRefill(true);
    const bool results = shootResults();
    leaveTable();
    const bool menu = shootMenuBonus();
    const bool worst = shootWorstCase();
    leaveTable();
    // Last, so that the tables before it are seated from the roster as they always were.
    const bool skip = offerSkip();
    leaveTable();
    return hand && offer && results && menu && worst && skip;
}

void TableShooter::leaveTable() {
    if (!table_) return;
    table_->releaseAllPlayersId();
    table_->removeFromParent();
    table_ = nullptr;
    // Runs after the table reference is dropped.
    run(3 * kFrame);  // the game's tick lets its queued answers go
}

void TableShooter::run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) backend_->step(kFrame);
}

// The condition is checked before each step and once more after the last, so a state reached on
// the final step still counts and one that already holds costs no step.
bool TableShooter::runUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
        if (done()) return true;
        backend_->step(kFrame);
    }
    return done();
}

bool TableShooter::shoot(const char* name) {
    const std::optional<stage::Image> image = backend_->capture();
    const std::string path = (folder_ / std::filesystem::path(name).replace_extension("png")).string();
    if (image && image->savePng(path)) return true;
    std::fprintf(stderr, "table-shots: cannot write %s\n", path.c_str());
    return false;
}

void TableShooter::tapAt(stage::Vec2 designPoint) {
    stage::Stage& stage = stage::Stage::instance();
    const stage::Vec2 window = stage.designToWindow(designPoint);
    stage.injectTouchBegan(0, window);
    stage.injectTouchEnded(0, window);
}

// The seat cards of two opponents: one met often enough to show its figures, one new; a
// tap on the felt closes the card again.
bool TableShooter::shootSeatCards() {
    std::vector<poker::PlayerGui*> opponents;
    for (int seat = 1; seat < 9; ++seat) {
        if (poker::PlayerGui* widget = table_->getSeat(seat)) opponents.push_back(widget);
    }
    if (opponents.size() < 2) {
        std::fprintf(stderr, "table-shots: fewer than two opponents for the seat cards\n");
        return false;
    }
    poker::PokerFigures met;
    met.hands = 48;
    met.vpipHands = 46;
    met.vpip = 11;
    met.pfr = 8;
    met.flopsSeen = 14;
    met.showdowns = 4;
    poker::OpponentStatsStore::addHand({{opponents[0]->info.id, met}});
    bool ok = true;
    for (auto [widget, name] : {std::pair{opponents[0], "table-seat-card"}, std::pair{opponents.back(), "table-seat-card-new"}}) {
        const stage::Size size = widget->getContentSize();
        tapAt(widget->convertToWorldSpace(stage::Vec2(size.width * 0.5f, size.height * 0.5f)));
        run(0.1f);
        if (table_->getSeatCard().openSeat() == poker::SeatCardOpener::kNone) {
            std::fprintf(stderr, "table-shots: the tap at %s did not open its card\n", widget->info.name.c_str());
            ok = false;
        }
        ok = shoot(name) && ok;
    }
    tapAt(kFelt);
    run(0.1f);
    return ok;
}

// A new table whose first hand plays unseen, brought on screen once that hand has ended.
bool TableShooter::arrive() {
    // Seeding again for each table makes both start from the same point of the random sequence.
    poker::seedRandom48(kSeed);
    table_ = GameScene::create();
    if (!table_) return false;
    if (!runUntil([this] { return !table_->getPendingWinners().empty(); }, 60.0f)) return false;
    scene_->addChild(table_.get());
    return true;
}

bool TableShooter::playHand() {
    bool ok = true;
    auto fail = [&ok](const char* what) {
        std::fprintf(stderr, "table-shots: %s\n", what);
        ok = false;
        return false;
    };
    if (!arrive()) return fail("the table was not built or its first hand never ended");
    run(0.5f);
    ok = shoot("table-seated") && ok;
    ok = shootSeatCards() && ok;

    // The next deal, once the human's two cards have landed and fanned out.
    if (!runUntil([this] { return table_->getHoleCards(0).size() == 2; }, 60.0f)) return fail("the human was not dealt");
    run(2.0f);
    ok = shoot("table-dealt") && ok;

    if (!runUntil([this] { return table_->isHumanTurn(); }, 60.0f)) return fail("the human was never asked");
    stage::Stage::instance().injectKey(table_layout::RAISE_KEY);
    run(0.6f);
    if (!table_->isPickerOpen()) fail("the picker did not open");
    ok = shoot("table-picker") && ok;
    stage::Stage::instance().injectKey(table_layout::RAISE_KEY);  // confirms the raise

    // The human calls or checks from here on, until the flop is on the board.
    auto flopShown = [this] {
        // A bet beyond the human's stack offers neither a call nor a check: then it folds.
        if (table_->isHumanTurn()) stage::Stage::instance().injectKey(table_layout::CHECK_OR_CALL_KEY);
        if (table_->isHumanTurn()) stage::Stage::instance().injectKey(table_layout::FOLD_KEY);
        return table_->getBoardCards().size() >= 3;
    };
    if (!runUntil(flopShown, 60.0f)) return fail("no flop came");
    run(1.5f);
    ok = shoot("table-flop") && ok;

    // A showdown of two pots told as the session tells one: the human takes the main pot
    // and an opponent the side pot. The hand stops where it is; the screen is told what
    // the session would have paid and taught.
    poker::Game* game = table_->getGame();
    game->pause();
    poker::Player* human = game->getHumanPlayer();
    poker::Player* opponent = nullptr;
    for (poker::Player* p : game->players) {
        if (p->type == poker::COMPUTER && !p->folded) opponent = p;
    }
    if (!human || !opponent) return fail("no two seats for a showdown");
    poker::PlayerInfo profile = table_->getSeat(human->id)->info;
    profile.scoreNextLevel = profile.score + 1000;  // no level-up yet
    poker::Experience::addPoints(profile, true);
    table_->humanProfileChanged(profile);
    unsigned long long stack = human->cash + 1200;
    table_->winnersAnnounced({winner(human, 1200, stack, 2, kTwoPairCards),
                              winner(opponent, 450, opponent->cash + 450, 1, kPairCards)});
    run(table_layout::WINNER_DELAY + 0.8f);
    ok = shoot("table-main-pot") && ok;
    run(table_layout::WINNER_DELAY);
    ok = shoot("table-side-pot") && ok;

    // The side pot's hand is dealt away before the next one is told.
    if (!runUntil([this] { return !table_->isAnnouncing(); }, table_layout::WINNER_DELAY + 1.0f))
        fail("the showdown's next deal never came");

    // One more win brings the next level, its bonus paid at once.
    profile.score = profile.scoreNextLevel - 1;
    poker::Experience::addPoints(profile, true);
    const std::uint64_t bonus = poker::Experience::chipsForLevel(profile.level);
    stack += 300 + bonus;
    table_->stackShown(human->id, stack);
    table_->levelReached(profile.level, bonus);
    table_->humanProfileChanged(profile);
    table_->winnersAnnounced({winner(human, 300, stack, 2, kTwoPairCards)});
    // Stored as the session would, so the next table starts from this level.
    profile.cash = stack;
    poker::PlayersBuilder::getInstance()->save(profile);
    // The celebration comes once the hand's announcement has had its time.
    if (!runUntil([this] { return findDialog<poker::DialogLevelUp>(table_.get()) != nullptr; },
                  2 * table_layout::WINNER_DELAY + 1.0f))
        fail("no level-up dialog");
    run(1.0f);
    ok = shoot("table-level-up") && ok;
    return ok;
}

bool TableShooter::offerFreeChips() {
    Settings::setAutoRefill(false);
    poker::PlayerInfo profile = poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo();
    profile.cash = 0;
    poker::PlayersBuilder::getInstance()->save(profile);
    if (!arrive()) {
        std::fprintf(stderr, "table-shots: the second table was not built\n");
        return false;
    }
    if (!runUntil([this] { return findDialog<poker::DialogGetFreeChips>(table_.get()) != nullptr; }, 30.0f)) {
        std::fprintf(stderr, "table-shots: no free-chips offer\n");
        return false;
    }
    run(1.0f);
    bool ok = shoot("table-free-chips");
    // "Not now": the way back to chips stays on the table.
    auto* offer = findDialog<poker::DialogGetFreeChips>(table_.get());
    const stage::Size size = offer->getNoButton()->getContentSize();
    tapAt(offer->getNoButton()->convertToWorldSpace(stage::Vec2(size.width * 0.5f, size.height * 0.5f)));
    run(1.0f);
    if (!table_->getGetChips().isShown()) {
        std::fprintf(stderr, "table-shots: no Get chips button after Not now\n");
        ok = false;
    }
    return shoot("table-get-chips") && ok;
}

// The human folds its first turn; the hand goes on without it and offers the skip.
bool TableShooter::offerSkip() {
    Settings::setMaxPlayers(kSeats);
    poker::PlayerInfo profile = poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo();
    profile.cash = 5000;
    poker::PlayersBuilder::getInstance()->save(profile);
    if (!arrive()) {
        std::fprintf(stderr, "table-shots: the third table was not built\n");
        return false;
    }
    // Folded at its every turn until a hand goes on without it.
    auto offered = [this] {
        if (table_->isHumanTurn()) stage::Stage::instance().injectKey(table_layout::FOLD_KEY);
        return table_->getSkipHand().isShown();
    };
    if (!runUntil(offered, 120.0f)) {
        std::fprintf(stderr, "table-shots: no skip button after the human's fold\n");
        return false;
    }
    run(0.5f);
    bool ok = shoot("table-skip");
    // Skipped hands with "Show all hands at showdown", until a showdown shows a hand of a
    // weaker kind than the winner's face up (which only the setting turns over).
    Settings::setShowAllHands(true);
    auto showdown = [this] {
        stage::Stage& stage = stage::Stage::instance();
        if (table_->isHumanTurn()) stage.injectKey(table_layout::FOLD_KEY);
        if (table_->getSkipHand().isShown()) stage.injectKey(table_shortcuts::SKIP_KEY);
        if (table_->getBoardMessage()->getString().rfind("WINNER", 0) != 0) return false;
        const poker::PlayerGui* winner = nullptr;
        for (int seat = 0; seat < 9; ++seat) {
            const poker::PlayerGui* widget = table_->getSeat(seat);
            if (widget && widget->getState() == poker::PLAYER_WINNER) winner = widget;
        }
        for (int seat = 1; seat < 9 && winner; ++seat) {
            const poker::PlayerGui* widget = table_->getSeat(seat);
            const auto& cards = table_->getHoleCards(seat);
            if (widget && widget != winner && widget->handRank != winner->handRank && !cards.empty() &&
                !cards[0]->isFaceDown())
                return true;
        }
        return false;
    };
    if (!runUntil(showdown, 300.0f)) {
        std::fprintf(stderr, "table-shots: no showdown with a weaker hand shown after skips\n");
        ok = false;
    }
    run(0.3f);
    ok = shoot("table-show-all") && ok;
    Settings::setShowAllHands(false);
    return ok;
}

}  // namespace tableshots

namespace tableshots {

// Three moments of a full table with the longest names: the arrival, its first-visit hints
// up while the result of the hand played unseen is announced; the river's betting with the
// human all in, the street word on the board and the three side pots' list opened; and the
// first announcement of the showdown among the top row that follows. The hand the table
// deals is stopped after its deal; the screen is then told the rest as the session would
// tell it. (The hints go when the human is dealt in, so the later two show none.)
bool TableShooter::shootWorstCase() {
    Settings::setMaxPlayers(kFullTable);
    Settings::setAutoRefill(true);
    poker::PlayerInfo stored = poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo();
    stored.cash = kAllInStack;
    poker::PlayersBuilder::getInstance()->save(stored);
    if (!arrive()) {
        std::fprintf(stderr, "table-shots: the full table was not built\n");
        return false;
    }
    // The arrival: the hints are up while the result of the hand played unseen is
    // announced, at once for a player who taps the felt.
    for (int seat = 0; seat < kFullTable; ++seat) {
        if (poker::PlayerGui* widget = table_->getSeat(seat)) widget->setName(kWideName);
    }
    run(0.5f);
    tapAt(kFelt);
    run(table_layout::BOARD_GROW + 0.2f);
    bool ok = shoot("table-worst-arrival");
    // The first deal to all nine seats (newcomers sit a hand out first); the human checks
    // or calls until then (or folds when neither is offered).
    auto allDealt = [this] {
        // A bet beyond the human's stack offers neither a call nor a check: then it folds.
        if (table_->isHumanTurn()) stage::Stage::instance().injectKey(table_layout::CHECK_OR_CALL_KEY);
        if (table_->isHumanTurn()) stage::Stage::instance().injectKey(table_layout::FOLD_KEY);
        for (int seat = 0; seat < kFullTable; ++seat) {
            if (!table_->getSeat(seat) || table_->getHoleCards(seat).size() != 2) return false;
        }
        return true;
    };
    if (!runUntil(allDealt, 300.0f)) {
        std::fprintf(stderr, "table-shots: no deal to all nine seats\n");
        return false;
    }
    for (int seat = 0; seat < kFullTable; ++seat) table_->getSeat(seat)->setName(kWideName);
    run(5.0f);  // the deal of nine seats and the fan of the human's cards
    table_->getGame()->pause();
    std::vector<int> used;
    for (int seat = 0; seat < kFullTable; ++seat) {
        poker::PlayerGui* widget = table_->getSeat(seat);
        if (!widget) {
            std::fprintf(stderr, "table-shots: seat %d is empty at the full table\n", seat);
            return false;
        }
        widget->setName(kWideName);
        for (const poker::Card* card : table_->getHoleCards(seat)) used.push_back(card->getCard());
    }
    std::vector<int> board;
    for (int card = 51; card >= 0 && board.size() < 5; --card) {
        if (std::find(used.begin(), used.end(), card) == used.end()) board.push_back(card);
    }
    table_->potsCollected(kFourPots);
    run(table_layout::POT_WAIT + table_layout::POT_FLIGHT + 0.1f);  // the live hand's bets reach the pot
    table_->boardCardsShown(poker::FLOP, {board[0], board[1], board[2]});
    table_->boardCardsShown(poker::TURN, {board[3]});
    table_->boardCardsShown(poker::RIVER, {board[4]});
    table_->streetShown(poker::RIVER);
    table_->stackShown(0, 0);
    table_->bidShown(0, poker::ALL_IN, kAllInStack);
    table_->bidShown(2, poker::CALL, kAllInStack);
    table_->bidShown(8, poker::RAISE, 2 * kAllInStack);
    table_->bidShown(1, poker::CALL, kAllInStack);
    table_->bidShown(7, poker::ALL_IN, kAllInStack / 2);
    run(0.8f);
    poker::PotGui* pot = table_->getPotGui();
    if (!pot->isExpanded()) tapAt(pot->convertToWorldSpace(stage::Vec2(pot->getContentSize().width * 0.5f, 20.0f)));
    run(0.1f);
    ok = shoot("table-worst-river") && ok;

    table_->potsCollected(kFourPots);
    for (int i = 0; i < 5; ++i) table_->handRankShown(2 + i, kTopRowHands[i]);
    std::vector<poker::WinnerShown> winners;
    for (int i = 0; i < 4; ++i) {
        poker::Player* player = table_->getGame()->getPlayer(kPotWinners[i]);
        if (!player) return false;
        const std::uint64_t amount = kFourPots[static_cast<std::size_t>(3 - i)];
        winners.push_back(winner(player, amount, player->cash + amount, kTopRowHands[kPotWinners[i] - 2],
                                 {board[0], board[1], board[2], board[3], board[4]}));
    }
    table_->winnersAnnounced(winners);
    run(table_layout::WINNER_DELAY + 0.5f);
    return shoot("table-worst-showdown") && ok;
}

}  // namespace tableshots
