/*
 * Covers key and wheel delivery, first on the dispatcher alone and then through the running stage.
 * Listeners write what they hear into a shared log, so one comparison shows who was called and in
 * which order. The stage tests feed input through the backend and step a frame to have it
 * delivered. They also check that input arriving at the wrong moment is dropped for good, not
 * postponed.
 */
#include "stage/input/KeyDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/input/TextInput.h"
#include "stage/scene/Scene.h"
#include "stage/scene/TransitionTileFade.h"

namespace {

using stage::Key;
using stage::KeyDispatcher;

// Notes every key it sees and takes the ones it is told to.
class Listener : public stage::KeyHandler {
public:
    // The log is held by pointer and must outlive the listener.
    Listener(std::string name, std::vector<std::string>* log, bool takes) : name_(std::move(name)), log_(log), takes_(takes) {}
    bool onKeyPressed(Key key) override {
        log_->push_back(name_ + ":" + std::to_string(static_cast<int>(key)));
        // Runs after the entry is logged and before the key is answered, so a test can change the
        // handler list in mid-delivery.
        if (onKey) onKey();
        return takes_;
    }
    bool onWheel(float steps) override {
        log_->push_back(name_ + ":wheel" + std::to_string(static_cast<int>(steps)));
        return takes_;
    }
    std::function<void()> onKey;

private:
    std::string name_;
    std::vector<std::string>* log_;
    bool takes_;
};

class KeyDispatcherTest : public StageTest {
protected:
    std::vector<std::string> log;
    KeyDispatcher& keys = KeyDispatcher::shared();
};

TEST_F(KeyDispatcherTest, LettersMapToTheirUpperCaseCode) {
    EXPECT_EQ(stage::keyForLetter('f'), static_cast<Key>('F'));
    EXPECT_EQ(stage::keyForLetter('F'), static_cast<Key>('F'));
    EXPECT_EQ(stage::keyForLetter('1'), Key::Unknown);
    // '@' is the code just before 'A', which tests the lower edge of the letter range.
    EXPECT_EQ(stage::keyForLetter('@'), Key::Unknown);
}

TEST_F(KeyDispatcherTest, LowerPriorityFirstAndTheFirstTakerEndsTheDelivery) {
    Listener late("late", &log, true), taker("taker", &log, true), passer("passer", &log, false);
    // Added in the reverse of their priorities, so the order in the log can come from the
    // priorities alone.
    keys.addHandler(&late, 5);
    keys.addHandler(&taker, 1);
    keys.addHandler(&passer, 0);
    EXPECT_TRUE(keys.dispatchKey(Key::Up));
    // The passer at 0 declines, the taker at 1 accepts, and the listener at 5 hears nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"passer:2", "taker:2"}));
    keys.removeHandler(&taker);
    log.clear();
    EXPECT_TRUE(keys.dispatchWheel(-1));
    EXPECT_EQ(log, (std::vector<std::string>{"passer:wheel-1", "late:wheel-1"}));
    keys.removeAllHandlers();
    EXPECT_FALSE(keys.dispatchKey(Key::Up));
}

TEST_F(KeyDispatcherTest, ChangesDuringADeliveryAreSafe) {
    Listener first("first", &log, false), second("second", &log, false), added("added", &log, false);
    first.onKey = [&] {
        keys.removeHandler(&second);
        // Priority -10 would put it ahead of the handler now running, yet it must not hear the
        // current key.
        keys.addHandler(&added, -10);
    };
    keys.addHandler(&first, 0);
    keys.addHandler(&second, 1);
    keys.dispatchKey(Key::Enter);
    EXPECT_EQ(log, (std::vector<std::string>{"first:1"})) << "a removed handler is not called, an added one waits";
    // Without this the hook would run again and add the same handler a second time.
    first.onKey = nullptr;
    log.clear();
    keys.dispatchKey(Key::Enter);
    EXPECT_EQ(log, (std::vector<std::string>{"added:1", "first:1"}));
}

// Keys reach the handlers with the next frame, not while an entry is open or a
// transition runs, and a stage reset forgets every handler.
class StageKeysTest : public KeyDispatcherTest {
protected:
    void SetUp() override {
        // The base sets up the stage first; the scene is then started and stepped once, so it is
        // running before the listener registers.
        KeyDispatcherTest::SetUp();
        first = stage::Scene::create();
        stage::Stage::instance().runWithScene(first.get());
        backend.step(kFrame);
        keys.addHandler(&listener, 0);
    }
    void TearDown() override {
        // The listener is a member of the fixture, so it is unregistered before the fixture goes
        // away. After the reset test it is no longer registered, and the call is made all the
        // same.
        keys.removeHandler(&listener);
        KeyDispatcherTest::TearDown();
    }
    stage::Ref<stage::Scene> first;
    Listener listener{"l", &log, true};
};

class NullTextHandler : public stage::TextInputHandler {
public:
    void onTextChanged(const std::string&) override {}
    void onTextCommitted(const std::string&) override {}
    void onTextCancelled() override {}
};

TEST_F(StageKeysTest, DeliveredWithTheNextFrame) {
    backend.key(stage::keyForLetter('c'));
    backend.wheel(2);
    EXPECT_TRUE(log.empty());
    backend.step(kFrame);
    // 'c' is sent as 'C', code 67, and the wheel follows in the order of input.
    EXPECT_EQ(log, (std::vector<std::string>{"l:67", "l:wheel2"}));
}

TEST_F(StageKeysTest, DroppedWhileATextEntryIsOpen) {
    NullTextHandler entry;
    stage::Stage::instance().openTextInput(stage::TextInputRequest{}, &entry);
    backend.key(Key::Enter);
    backend.step(kFrame);
    EXPECT_TRUE(log.empty());
    stage::Stage::instance().closeTextInput(&entry);
    backend.key(Key::Enter);
    backend.step(kFrame);
    // A single entry: the Enter pressed while the entry was open does not turn up late.
    EXPECT_EQ(log, (std::vector<std::string>{"l:1"}));
}

TEST_F(StageKeysTest, DroppedDuringATransitionAndForgottenByAReset) {
    stage::Ref<stage::Scene> second = stage::Scene::create();
    stage::Stage::instance().replaceScene(stage::TransitionTileFade::create(0.5f, second.get(), stage::TransitionTileFade::Direction::TowardsTopRight));
    backend.step(kFrame);
    ASSERT_TRUE(stage::Stage::instance().isInTransition());
    backend.key(Key::Up);
    backend.step(kFrame);
    EXPECT_TRUE(log.empty());
    // Enough frames to outlast the half-second transition, which the next line confirms.
    backend.steps(60, kFrame);
    ASSERT_FALSE(stage::Stage::instance().isInTransition());
    backend.key(Key::Up);
    backend.step(kFrame);
    // One entry for two presses, so the key pressed during the transition is gone.
    EXPECT_EQ(log, (std::vector<std::string>{"l:2"}));
    stage::Stage::instance().reset();
    EXPECT_FALSE(keys.hasHandler(&listener));
}

}  // namespace
