#pragma once
// A table on the headless backend with the game's assets: built off screen (its first hand
// plays unseen), brought on screen, and driven frame by frame with taps at the buttons'
// places and keys. Computer turns are decided at once on the calling thread, the random
// sequence is seeded, and a scripted policy can take over every computer seat.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameAssetsFixture.h"
#include "RecordingHost.h"
#include "ScriptedPolicy.h"
#include "TurnsOnCallingThread.h"
#include "common/ZQBaseDialog.h"
#include "dialogs/DialogLevelUp.h"
#include "engine/Game.h"
#include "engine/Player.h"
#include "profile/PlayersBuilder.h"
#include "profile/Random48.h"
#include "profile/Settings.h"
#include "scenes/GameScene.h"
#include "stage/scene/Scene.h"
#include "stage/ui/ControlButton.h"
#include "widgets/PlayerGui.h"

class TableTest : public GameAssetsTest {
protected:
    static constexpr long kSeed = 20240611;
    // A point of the table where nothing takes touches.
    static constexpr stage::Vec2 kEmptyFelt{600.0f, 140.0f};

    void SetUp() override {
        GameAssetsTest::SetUp();
        poker::seedRandom48(kSeed);
        poolAtStart = freeOpponents();
        GameScene::setMenuSceneMaker([this] {
            ++menusMade;
            return stage::Scene::create();
        });
    }
    void TearDown() override {
        if (table) {
            table->releaseAllPlayersId();
            table->removeFromParent();
            table = nullptr;
            frames(3);  // the game's tick lets its queued answers go
        }
        // Every table of a test hands its opponents back to the roster.
        EXPECT_EQ(freeOpponents(), poolAtStart);
        GameScene::setMenuSceneMaker(nullptr);
        GameAssetsTest::TearDown();
    }

    // A new table, its first hand dealt unseen.
    void build() {
        table = GameScene::create();
        ASSERT_TRUE(table);
    }
    // Frames until `done`, at most `seconds`; scripted seats answer when `scripted`.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            takeOverComputers();
            // A celebration in the way of the hand is closed as a player would.
            if (closeLevelUps) {
                auto* levelUp = findDialog<poker::DialogLevelUp>();
                if (levelUp && levelUp->isListening() && !levelUp->isDismissing()) backend.tap(kEmptyFelt);
            }
            frame();
        }
        return done();
    }
    // Builds the table, lets the unseen hand end and brings the table on screen.
    void arrive() {
        build();
        ASSERT_TRUE(runUntil([this] { return !table->getPendingWinners().empty(); }, 60.0f));
        scene->addChild(table.get());
        frame();
    }
    // Arrives and waits for the first hand the human is dealt into, up to its first turn.
    void arriveAndPlayToHumanTurn() {
        arrive();
        ASSERT_TRUE(runUntil([this] { return table->isHumanTurn(); }, 120.0f))
            << "the human was never asked to act";
    }
    // Reaches the human's turn and stops the game's tick there, so that the moves the
    // table sends stay queued for the test to read.
    void holdAtHumanTurn() {
        arriveAndPlayToHumanTurn();
        table->getGame()->pause();
    }
    // Forgets the queued moves with the game references they hold.
    void dropPendingMoves() {
        poker::Game* game = table->getGame();
        for (size_t n = game->pendingActions.size(); n > 0; --n) game->release();
        game->pendingActions.clear();
    }
    const poker::Bid& lastMove() const { return table->getGame()->pendingActions.back(); }
    void takeOverComputers() {
        if (!scripted || !table) return;
        for (poker::Player* p : table->getGame()->players) {
            if (p->type == poker::COMPUTER) p->policy = &policy;
        }
    }
    poker::Player* human() const { return table->getGame()->getHumanPlayer(); }
    std::vector<poker::Player*> computers() const {
        std::vector<poker::Player*> out;
        for (poker::Player* p : table->getGame()->players) {
            if (p->type == poker::COMPUTER) out.push_back(p);
        }
        return out;
    }
    static stage::Vec2 centreOf(const stage::Node* node) {
        const stage::Size size = node->getContentSize();
        return node->convertToWorldSpace(stage::Vec2(size.width * 0.5f, size.height * 0.5f));
    }
    void tap(stage::Vec2 at) {
        backend.tap(at);
        frame();
    }
    void tapButton(const stage::ControlButton* button) { tap(centreOf(button)); }
    void key(stage::Key k) {
        backend.key(k);
        frame();
    }
    size_t pendingMoves() const { return table->getGame()->pendingActions.size(); }
    bool dialogUp() const { return zq::ZQBaseDialog::hasDialogOn(table.get()); }
    template <class D>
    D* findDialog() const {
        for (stage::Node* child : table->getChildren()) {
            if (auto* d = dynamic_cast<D*>(child)) return d;
        }
        return nullptr;
    }
    poker::PlayerInfo storedHuman() const { return poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo(); }
    // The opponents the roster can still hand out.
    int freeOpponents() const {
        std::vector<poker::PlayerInfo> taken;
        poker::PlayerInfo info;
        while (poker::PlayersBuilder::getInstance()->buildRandomAI(info, 0)) taken.push_back(info);
        for (const poker::PlayerInfo& t : taken) poker::PlayersBuilder::getInstance()->setPlayerUnused(t);
        return static_cast<int>(taken.size());
    }

    stage::Ref<GameScene> table;
    enginetest::TurnsOnCallingThread turns;
    enginetest::ScriptedPolicy policy;
    bool scripted = false;
    bool closeLevelUps = true;
    RecordingHost::Installed host;
    int menusMade = 0;
    int poolAtStart = 0;  // opponents the roster could hand out when the test began
};
