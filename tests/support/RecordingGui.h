#pragma once
// A display that writes every call of the engine into a list of lines, in order, and
// pays showdown winners into the stacks as the table does. Optional hooks let a test act
// like the table (ask for the first turn when the last card lands). Every call must come
// from the thread that made the display (the engine's main thread), never a seat's.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/GuiInterface.h"
#include "engine/Payout.h"
#include "engine/Player.h"

namespace enginetest {

inline const char* actionName(poker::Action action) {
    static const char* const kNames[] = {"FOLD", "CHECK", "CALL", "BET", "RAISE", "ALL_IN"};
    return action >= 0 && action <= 5 ? kNames[action] : "?";
}

class RecordingGui : public poker::GuiInterface {
public:
    std::vector<std::string> calls;
    std::vector<poker::Winner> winners;        // of the last showWinners
    std::vector<poker::Action> buttons;        // of the last showPlayerButtons
    std::vector<poker::Pot> lastPots;          // of the last showPot
    int foldWinner = -1;                       // of the last showWinnerAllOpponentsFold
    unsigned long long foldAmount = 0;
    bool handEnded = false;
    bool humanToAct = false;
    bool payWinners = true;
    std::function<void()> onLastCard;          // called after the last hole card
    const std::thread::id mainThread = std::this_thread::get_id();

    void clear() {
        calls.clear();
        winners.clear();
        buttons.clear();
        handEnded = false;
        humanToAct = false;
        foldWinner = -1;
        foldAmount = 0;
        lastPots.clear();
    }

    void checkThread(const std::string& what) const {
        EXPECT_EQ(std::this_thread::get_id(), mainThread) << "display called off the main thread: " << what;
    }
    void record(std::string line) {
        checkThread(line);
        calls.push_back(std::move(line));
    }

    // The recorded lines that start with `prefix`.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : calls) {
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        }
        return out;
    }

    void retainGui() override { record("retainGui"); }
    void releaseGui() override { record("releaseGui"); }
    void onPlayerGotCard(int id, int card, bool last) override {
        record("card " + std::to_string(id) + " " + std::to_string(card) + (last ? " last" : ""));
        if (last && onLastCard) onLastCard();
    }
    void showPlayerButtons(std::vector<poker::Action> actions) override {
        std::string line = "buttons";
        for (poker::Action a : actions) line += std::string(" ") + actionName(a);
        record(line);
        buttons = actions;
        humanToAct = true;
    }
    void showCurrentPlayer(int id) override { record("current " + std::to_string(id)); }
    void showDealer(int id) override { record("dealer " + std::to_string(id)); }
    void showBigBlind(int id) override { record("bigBlind " + std::to_string(id)); }
    void showSmallBlind(int id) override { record("smallBlind " + std::to_string(id)); }
    void showWinners(std::vector<poker::Winner> list) override {
        std::string line = "winners";
        for (const poker::Winner& w : list) line += " " + std::to_string(w.player->id) + ":" + std::to_string(w.amount);
        if (payWinners) poker::payWinners(list);
        record(line);
        winners = std::move(list);
        handEnded = true;
    }
    void showHandRank(int id, int type, int value) override {
        record("rank " + std::to_string(id) + " " + std::to_string(type) + " " + std::to_string(value));
    }
    void showBid(int id, poker::Action action, unsigned long long total) override {
        record("bid " + std::to_string(id) + " " + actionName(action) + " " + std::to_string(total));
    }
    void showCash(int id, unsigned long long cash) override {
        record("cash " + std::to_string(id) + " " + std::to_string(cash));
    }
    void showPot(std::vector<poker::Pot> pots) override {
        std::string line = "pots";
        for (const poker::Pot& p : pots) line += " " + std::to_string(p.amount);
        record(line);
        lastPots = std::move(pots);
    }
    void onStateChange(poker::GameState state) override { record("street " + std::to_string(state)); }
    void showFlopCards(int a, int b, int c) override {
        record("flop " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    }
    void showTurnCard(int c) override { record("turn " + std::to_string(c)); }
    void showRiverCard(int c) override { record("river " + std::to_string(c)); }
    void showWinnerAllOpponentsFold(int id, unsigned long long amount) override {
        record("foldWinner " + std::to_string(id) + " " + std::to_string(amount));
        foldWinner = id;
        foldAmount = amount;
        handEnded = true;
    }
};

}  // namespace enginetest
