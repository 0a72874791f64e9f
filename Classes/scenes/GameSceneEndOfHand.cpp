// The end of a hand: paying the winners of a showdown or of a fold win, the paced
// announcements, revealing cards, experience and level-ups, and the human's refills.
//
// Every change of a seat's chips made here reaches the seat widget's profile copy at once
// and the human's stored profile at once; the chip label follows with its animation.

#include <algorithm>
#include <cstdio>

#include "sound/SFX.h"
#include "common/ZQServerHelper.h"
#include "dialogs/DialogLevelUp.h"
#include "engine/Game.h"
#include "engine/GameGlobals.h"
#include "engine/Player.h"
#include "profile/ChipSum.h"
#include "profile/NumberFormat.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "table/Experience.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/BidUi.h"
#include "widgets/Card.h"
#include "widgets/LevelPanel.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"

namespace layout = table_layout;

namespace {

// A chip label that waits hidden at the pot until its winner is paid.
poker::BidUi* winningsLabel(stage::Node* table, int seat, std::uint64_t amount) {
    poker::BidUi* label = poker::BidUi::create(seat, amount);
    if (!label) return nullptr;
    label->setPosition(layout::POT_POSITION);
    label->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    label->setVisible(false);
    table->addChild(label, layout::Z_FLYING);
    return label;
}

void flyToWinner(poker::BidUi* label, const poker::PlayerGui* widget) {
    if (!label || !widget) return;
    label->setVisible(true);
    label->runAction(stage::Sequence::create(
        {stage::MoveTo::create(layout::WINNINGS_FLIGHT, widget->getPosition()), stage::RemoveSelf::create()}));
}

}  // namespace

void GameScene::showWinners(std::vector<poker::Winner> winners) {
    if (poker::NO_HUMAN_MODE) {
        pendingWinners = std::move(winners);
        return;
    }
    std::vector<std::unique_ptr<poker::WinnerData>> records;
    if (!winners.empty()) {
        for (int seat = 0; seat < layout::SEAT_COUNT; ++seat) {
            poker::PlayerGui* widget = seats[seat];
            if (!widget) continue;
            const bool inHand = widget->getState() != poker::PLAYER_OUT;
            bool won = false;
            bool reveal = false;
            for (const poker::Winner& w : winners) {
                if (!w.player) continue;
                const poker::PlayerGui* winnerWidget = getSeat(w.player->id);
                reveal = reveal || w.player->id == seat || (winnerWidget && winnerWidget->handRank == widget->handRank);
            }
            if (inHand) {
                widget->setState(poker::PLAYER_NORMAL);
                if (reveal) showDown(seat);
            }
            for (const poker::Winner& w : winners) {
                if (!w.player || w.player->id != seat) continue;
                // The game leaves a showdown's payout to the table.
                w.player->cash = poker::addChips(w.player->cash, w.amount);
                widget->info.cash = w.player->cash;
                auto record = std::make_unique<poker::WinnerData>();
                record->seat = seat;
                record->amount = w.amount;
                record->player = w.player;
                record->widget = widget;
                record->chipsLabel = winningsLabel(this, seat, w.amount);
                record->handType = w.handType;
                record->handValue = static_cast<int>(w.handValue);
                record->cards = w.cards;
                records.push_back(std::move(record));
                won = true;
            }
            if (won) saveIfHuman(widget);
            if (inHand) increaseLevelAndCheckLevelUp(widget, won);
        }
    }
    auto human = std::find_if(records.begin(), records.end(),
                              [](const auto& r) { return r->player && r->player->type == poker::HUMAN; });
    if (human != records.end()) {
        Settings::statsUpdateBestHand(static_cast<std::uint32_t>((*human)->handValue), (*human)->cards);
        Settings::statsIncreaseHandsWon();
    }
    winnerQueue.schedule(std::move(records));
}

void GameScene::markWinnerCards(const poker::WinnerData& data) {
    auto mark = [&data](poker::Card* card) {
        const bool part = std::find(data.cards.begin(), data.cards.end(), card->getCard()) != data.cards.end();
        card->setState(part ? poker::CARD_HIGHLIGHTED : poker::CARD_DARK);
    };
    const bool computer = data.player && data.player->type == poker::COMPUTER;
    for (poker::Card* card : holeCards[data.seat]) {
        if (computer) reorderChild(card, layout::Z_FLYING);
        mark(card);
    }
    for (poker::Card* card : boardCards) mark(card);
}

void GameScene::recordHumanWin(const poker::WinnerData& data) {
    if (!data.player || data.player->type != poker::HUMAN) return;
    Settings::statsUpdateHighestChipsLevel(data.player->cash);
    Settings::statsUpdateLargestPotWon(data.amount);
}

void GameScene::showWinner(std::unique_ptr<poker::WinnerData> data) {
    if (!data) return;
    for (poker::PlayerGui* widget : seats) {
        if (widget && widget->getState() != poker::PLAYER_OUT) widget->setState(poker::PLAYER_NORMAL);
    }
    for (auto& cards : holeCards) {
        for (poker::Card* card : cards) card->setState(poker::CARD_NORMAL);
    }
    for (poker::Card* card : boardCards) card->setState(poker::CARD_NORMAL);
    markWinnerCards(*data);

    poker::PlayerGui* widget = data->widget;
    if (widget) {
        reorderChild(widget, layout::Z_WINNER_WIDGET);
        widget->setState(poker::PLAYER_WINNER);
        if (data->player) widget->setCash(data->player->cash);
    }
    SFX::playWin();
    recordHumanWin(*data);
    potGui->removeCash(data->amount);
    flyToWinner(data->chipsLabel, widget);

    const int type = data->handType >= 0 && data->handType <= 8 ? data->handType : 0;
    const char* hand = *layout::HAND_NAMES[type] ? layout::HAND_NAMES[type] : layout::HIGH_CARD;
    char message[256];
    std::snprintf(message, sizeof message, layout::WINNER_MESSAGE, widget ? widget->getName().c_str() : "", hand,
                  poker::formatNumberWithCommas(data->amount).c_str());
    showBoardMessage(message);
    if (data->last) potGui->reset();
}

void GameScene::showWinnerAllOpponentsFold(int seat, unsigned long long amount) {
    poker::Player* player = game->getPlayer(seat);
    if (poker::NO_HUMAN_MODE) {
        poker::Winner winner;
        winner.player = player;
        winner.amount = amount;
        pendingWinners = {winner};
        return;
    }
    auto record = std::make_unique<poker::WinnerData>();
    record->seat = seat;
    record->amount = amount;
    record->player = player;
    record->widget = getSeat(seat);
    record->chipsLabel = winningsLabel(this, seat, amount);
    // The game has paid the winner already; the profile follows at once.
    if (record->widget && player) {
        record->widget->info.cash = player->cash;
        saveIfHuman(record->widget);
    }
    foldWin = std::move(record);
    runAction(stage::Sequence::create({stage::DelayTime::create(layout::FOLD_WIN_DELAY),
                                       stage::CallFunc::create([this] { showWinnerAllFold(); })}));
}

void GameScene::showWinnerAllFold() {
    std::unique_ptr<poker::WinnerData> data = std::move(foldWin);
    if (!data) return;
    SFX::playWin();
    poker::PlayerGui* widget = data->widget;
    if (widget) {
        reorderChild(widget, layout::Z_WINNER_WIDGET);
        widget->setState(poker::PLAYER_WINNER);
        if (data->player) widget->setCash(data->player->cash);
    }
    potGui->removeCash(data->amount);
    if (data->player && data->player->type == poker::HUMAN) {
        recordHumanWin(*data);
        Settings::statsIncreaseHandsWon();
    }
    flyToWinner(data->chipsLabel, widget);
    runAction(stage::Sequence::create({stage::DelayTime::create(layout::FOLD_WIN_NEXT_DEAL),
                                       stage::CallFunc::create([this] { newDeal(); })}));
    if (widget) increaseLevelAndCheckLevelUp(widget, true);
}

void GameScene::showDown(int seat) {
    if (seat <= 0 || seat >= layout::SEAT_COUNT || !seats[seat]) return;
    const stage::Vec2 at = seats[seat]->getPosition();
    const stage::Vec2 offset = layout::SHOWDOWN_CARD_OFFSET;
    const stage::Vec2 targets[2] = {{at.x - offset.x, at.y + offset.y}, {at.x + offset.x, at.y + offset.y}};
    for (std::size_t i = 0; i < holeCards[seat].size(); ++i) {
        poker::Card* card = holeCards[seat][i];
        if (card->isFaceDown()) card->rotate();
        if (i < 2) card->runAction(stage::MoveTo::create(layout::SHOWDOWN_CARD_MOVE, targets[i]));
    }
}

bool GameScene::increaseLevel(poker::PlayerGui* widget, bool won) {
    poker::PlayerInfo info = widget->info;
    const bool levelUp = poker::Experience::addPoints(info, won);
    widget->info = info;
    if (!info.ai) {
        levelPanel->refresh(info);
        const std::string nick = Settings::getNickName();
        if (!nick.empty()) zq::ZQServerHelper::sendScore(nick, info.score);
    }
    return levelUp;
}

void GameScene::increaseLevelAndCheckLevelUp(poker::PlayerGui* widget, bool won) {
    if (!widget) return;
    if (increaseLevel(widget, won) && !widget->info.ai) {
        const std::uint64_t bonus = poker::Experience::chipsForLevel(widget->info.level);
        if (poker::Player* player = game->getPlayer(widget->getSeat())) {
            setSeatChips(widget, player, poker::addChips(player->cash, bonus));
            Settings::statsUpdateHighestChipsLevel(player->cash);
        }
        queueLevelUp(widget->info.level, static_cast<int>(std::min<std::uint64_t>(bonus, INT32_MAX)));
    }
    poker::PlayersBuilder::getInstance()->save(widget->info);
}

void GameScene::queueLevelUp(int level, int bonus) {
    heldLevelUps.push_back({level, bonus});
    showHeldLevelUp();
}

// The celebration comes when no other dialog is up; the table pauses only while it shows.
void GameScene::showHeldLevelUp() {
    if (heldLevelUps.empty() || left || tablePaused || zq::ZQBaseDialog::hasDialogOn(this)) return;
    const HeldLevelUp next = heldLevelUps.front();
    heldLevelUps.pop_front();
    poker::DialogLevelUp* dialog = poker::DialogLevelUp::create(this, next.level, next.bonus);
    if (!dialog) return;
    dialog->setListener(this);
    dialog->show();
    if (dialog->getParent() == this) {
        pause();
        stage::log("level up: %d", next.level);
    }
}

void GameScene::setSeatChips(poker::PlayerGui* widget, poker::Player* player, std::uint64_t cash) {
    if (player) player->cash = cash;
    if (widget) {
        widget->setCash(cash);
        saveIfHuman(widget);
    }
}

void GameScene::saveIfHuman(const poker::PlayerGui* widget) {
    if (widget && !widget->info.ai) poker::PlayersBuilder::getInstance()->save(widget->info);
}

void GameScene::refillChips() {
    poker::Player* human = game->getHumanPlayer();
    if (!human) return;
    poker::PlayerGui* widget = getSeat(human->id);
    const int level = widget ? widget->info.level : 1;
    setSeatChips(widget, human, poker::Experience::chipsForLevel(level));
    Settings::statsUpdateHighestChipsLevel(human->cash);
}

void GameScene::reloadChips() {
    if (!game) return;
    const poker::PlayerInfo profile = poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo();
    poker::Player* human = game->getHumanPlayer();
    if (!human) return;
    if (poker::PlayerGui* widget = getSeat(human->id)) {
        widget->setCash(profile.cash);
        widget->info = profile;
        widget->setName(profile.name);
    }
    human->cash = profile.cash;
}
