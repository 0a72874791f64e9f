// Seating: who sits down, leaves, sits out or is refilled before each deal, newcomers
// during a hand, and the profiles written back or handed back when the table goes.

#include <algorithm>

#include "dialogs/DialogGetFreeChips.h"
#include "engine/Game.h"
#include "engine/GameGlobals.h"
#include "engine/Player.h"
#include "profile/GameStore.h"
#include "profile/PlayersBuilder.h"
#include "profile/Random.h"
#include "profile/Random48.h"
#include "profile/Settings.h"
#include "table/Experience.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "table/SeatingRules.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "stage/services/Store.h"
#include "widgets/BidUi.h"
#include "widgets/Card.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"

namespace layout = table_layout;

namespace {

constexpr const char* kSource = "Classes/scenes/GameScene";
constexpr int kSeatingAttempts = 1000;

void takeSeat(std::vector<int>& free, int seat) { free.erase(std::remove(free.begin(), free.end(), seat), free.end()); }

// The human hands back its number only: its avatar was never counted among the opponents',
// and taking it off the count could free an opponent's claim on the same picture.
poker::PlayerInfo releasedIdentity(const poker::PlayerInfo& info) {
    if (info.ai) return info;
    poker::PlayerInfo human = info;
    human.avatar = -1;
    return human;
}

}  // namespace

poker::Player* GameScene::addPlayer(int seat, const poker::PlayerInfo& info) {
    if (seat < 0 || seat >= layout::SEAT_COUNT || seats[seat]) {
        STAGE_LOG_ERROR_AT(kSource);
        return nullptr;
    }
    poker::PlayerGui* widget = poker::PlayerGui::create(seat, info.avatar);
    if (!widget) {
        STAGE_LOG_ERROR_AT(kSource);
        return nullptr;
    }
    poker::Player* player = game->addPlayer(info.ai ? poker::COMPUTER : poker::HUMAN, info.cash, seat);
    if (player && info.ai) {
        player->style = &poker::PlayingStyles::forProfile(info.style, Settings::getOpponents() == poker::OPPONENTS_MIXED);
    }
    widget->setPosition(layout::SEAT_POSITIONS[seat].widget);
    addChild(widget);
    const bool noTimer = Settings::isNoTimer();
    widget->timerEnabled = !noTimer;
    if (noTimer) widget->getTimerIcon()->setVisible(false);
    widget->info = info;
    widget->setName(info.name);
    widget->setCash(info.cash);
    widget->setRole(poker::ROLE_NONE);
    widget->setUnseen(poker::NO_HUMAN_MODE);
    seats[seat] = widget;
    return player;
}

void GameScene::addRandomPlayer() {
    std::vector<int> free;
    for (int seat = 0; seat < layout::SEAT_COUNT; ++seat) {
        if (!seats[seat]) free.push_back(seat);
    }
    if (free.empty()) return;
    const int seat = free[static_cast<std::size_t>(poker::random<int>(0, static_cast<int>(free.size()) - 1))];
    poker::Player* human = game->getHumanPlayer();
    poker::PlayerInfo profile;
    if (!poker::PlayersBuilder::getInstance()->buildRandomAI(profile, human ? human->cash : 0)) return;
    poker::Player* player = addPlayer(seat, profile);
    if (!player) {
        poker::PlayersBuilder::getInstance()->setPlayerUnused(profile);
        return;
    }
    player->folded = true;
    poker::PlayerGui* widget = seats[seat];
    widget->setState(poker::PLAYER_OUT);
    widget->setCascadeOpacityEnabled(true);
    widget->setOpacity(0);
    widget->runAction(stage::FadeIn::create(layout::NEWCOMER_FADE));
}

void GameScene::unseat(poker::Player* player) {
    if (poker::PlayerGui* widget = getSeat(player->id)) {
        const poker::PlayerInfo leaving = poker::Experience::leavingProfile(widget->info);
        poker::PlayersBuilder::getInstance()->save(leaving);
        poker::PlayersBuilder::getInstance()->setPlayerUnused(leaving);
        widget->removeFromParent();
        seats[player->id] = nullptr;
    }
    game->removePlayer(player);
}

int GameScene::seatsThatCanAct() const {
    int n = 0;
    for (const poker::Player* p : game->players) n += !p->folded && p->cash > 0 ? 1 : 0;
    return n;
}

void GameScene::clearTable() {
    dealClock = 0;
    for (poker::BidUi* label : roundBids) label->removeFromParent();
    roundBids.clear();
    for (poker::Card* card : boardCards) card->removeFromParent();
    boardCards.clear();
    for (auto& cards : holeCards) {
        for (poker::Card* card : cards) card->removeFromParent();
        cards.clear();
    }
    // Labels still flying (a raise's old label, winnings) go with the hand they belong to.
    std::vector<stage::Node*> strays;
    for (stage::Node* child : getChildren()) {
        if (dynamic_cast<poker::BidUi*>(child)) strays.push_back(child);
    }
    for (stage::Node* label : strays) label->removeFromParent();
}

void GameScene::newDeal() {
    if (left) return;
    disableButtons();
    closeHumanTurn();
    game->resetPlayers();
    potGui->reset();
    showBoardMessage("");
    for (poker::PlayerGui* widget : seats) {
        if (!widget) continue;
        reorderChild(widget, 0);
        widget->reset();
    }

    const int maxPlayers = Settings::getMaxPlayers();
    std::vector<int> free = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    int seated = 0;
    poker::Player* human = nullptr;
    for (poker::Player* player : game->getActivePlayers()) {
        if (player->type == poker::COMPUTER) {
            const double draw = player->cash == 0 ? 0.0 : poker::drawFraction48();
            if (poker::SeatingRules::opponentLeaves(player->cash, draw)) {
                unseat(player);
                continue;
            }
        }
        ++seated;
        takeSeat(free, player->id);
        if (player->type != poker::HUMAN) continue;
        human = player;
        if (resetChips) {
            setSeatChips(getSeat(player->id), player, *resetChips);
            resetChips.reset();
        }
        if (player->cash == 0) {
            if (Settings::isAutoRefill()) {
                refillChips();
            } else {
                player->folded = true;
                if (poker::PlayerGui* widget = getSeat(player->id)) widget->setState(poker::PLAYER_OUT);
            }
        }
    }

    if (!human && !free.empty() && !seats[0]) {
        poker::PlayerInfo profile;
        if (poker::PlayersBuilder::getInstance()->buildHumanPlayer(profile)) {
            human = addPlayer(0, profile);
            if (human) {
                ++seated;
                takeSeat(free, 0);
                if (poker::NO_HUMAN_MODE) {
                    human->folded = true;
                    seats[0]->setState(poker::PLAYER_OUT);
                }
            }
        }
    } else if (human && human->cash == 0 && !Settings::isAutoRefill() && !freeChipsDeclined) {
        offerFreeChips(getSeat(human->id) ? getSeat(human->id)->info.level : 1);
    }

    if (seated == 1 || game->getActivePlayers().size() <= 1) {
        const bool humanSitsOut = !human || human->folded;
        const poker::SeatingRules::Range range =
            poker::SeatingRules::opponentsToAdd(humanSitsOut, static_cast<int>(free.size()), seated, maxPlayers);
        int wanted = range.empty() ? 0 : poker::random<int>(range.low, range.high);
        const std::uint64_t reference = human ? human->cash : 0;
        for (int attempt = 0; attempt < kSeatingAttempts && !free.empty() && wanted > 0; ++attempt) {
            const int seat = free[static_cast<std::size_t>(poker::random<int>(0, static_cast<int>(free.size()) - 1))];
            poker::PlayerInfo profile;
            if (!poker::PlayersBuilder::getInstance()->buildRandomAI(profile, reference)) continue;
            if (!addPlayer(seat, profile)) {
                poker::PlayersBuilder::getInstance()->setPlayerUnused(profile);
                continue;
            }
            takeSeat(free, seat);
            --wanted;
        }
    }

    clearTable();
    if (seatsThatCanAct() < 2) {
        // The game cannot deal a hand to fewer than two: say so, and seat again later.
        if (!loggedNoPlayers) STAGE_LOG_ERROR_AT(kSource);
        loggedNoPlayers = true;
        showBoardMessage(layout::WAITING_MESSAGE);
        retrySeatingLater();
        return;
    }
    loggedNoPlayers = false;
    game->minBid = Settings::getMinimumBid();
    game->newDeal();
}

void GameScene::retrySeatingLater() {
    runAction(stage::Sequence::create(
        {stage::DelayTime::create(winnerDelay), stage::CallFunc::create([this] { newDeal(); })}));
}

void GameScene::offerFreeChips(int level) {
    poker::DialogGetFreeChips* dialog = poker::DialogGetFreeChips::create(this, level);
    if (!dialog) return;
    dialog->setListener(this);
    dialog->show();
}

void GameScene::savePlayersInfo() {
    if (playersReleased) return;
    playersReleased = true;
    for (poker::PlayerGui* widget : seats) {
        if (!widget) continue;
        const poker::PlayerInfo info = widget->info.ai ? poker::Experience::leavingProfile(widget->info) : widget->info;
        poker::PlayersBuilder::getInstance()->save(info);
        poker::PlayersBuilder::getInstance()->setPlayerUnused(releasedIdentity(info));
    }
    poker::GameStore::get().flush();
}

void GameScene::releaseAllPlayersId() {
    left = true;
    detachGame();
    if (playersReleased) return;
    playersReleased = true;
    for (poker::PlayerGui* widget : seats) {
        if (widget && widget->info.id > 0) poker::PlayersBuilder::getInstance()->setPlayerUnused(widget->info);
    }
}
