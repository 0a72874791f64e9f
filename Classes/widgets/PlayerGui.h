#pragma once
// One occupied seat at the table: the form with the avatar, the name and the chip plate,
// a role icon (dealer or blind), a speech bubble, the turn ring, the winner glow and a
// 30-second turn timer. The table creates one per seated player and drives it with
// values (look, cash, name, role, words); the widget never sees the game.
//
// The widget keeps a copy of the seat's profile in `info`, which the table reads back
// when it saves profiles. `timerListener` is borrowed: the table that sets it outlives the
// widget or clears it first.
//
// What a reader might not assume:
//   - Every change of look, even to the same look, stops a running timer; the turn look
//     starts it again when `timerEnabled`.
//   - The timer runs as an action of the widget, so pausing the widget pauses the timer;
//     `onTimerDone` comes once, on the tick that shows 0, 30 seconds after the start.
//   - Avatars are mirrored to face the middle of the table, by seat and avatar number.
//
// Main thread only.

#include <cstdint>
#include <string>

#include "profile/PlayerInfo.h"
#include "stage/base/Ref.h"
#include "stage/scene/Action.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ScrollView.h"
#include "widgets/CashSprite.h"
#include "widgets/SeatTypes.h"
#include "widgets/TimerListener.h"

namespace poker {

class PlayerGui : public stage::Sprite {
public:
    // Null when the form image, a plate or a font cannot be loaded. A missing avatar
    // picture leaves the avatar empty (with a log line) and the seat usable.
    static PlayerGui* create(int seat, int avatar);

    // Whether the avatar is drawn mirrored on this seat (it faces the table's middle).
    static bool isAvatarMirrored(int seat, int avatar);

    void setName(std::string name);
    void setCash(std::uint64_t cash);
    void setRole(PlayerRole role);
    void setState(PlayerState state);
    void updateTexture(const char* path);
    void setAvatarDark(bool dark);
    // The speech bubble, on one line shrunk to the form's frame when it is wider; nothing
    // while the seat is unseen.
    void say(const char* text);
    // Whether the table plays this seat unseen (no-human mode): then `say` leaves the
    // bubble as it is. Off when made; the table sets it.
    void setUnseen(bool unseen) { unseen_ = unseen; }
    bool isUnseen() const { return unseen_; }

    void startTimer();
    void stopTimer();
    void timerTick();

    // No role, the normal look, no hand announced.
    void reset();
    // "Your avatar" and "Your chips" with arrows, for five seconds.
    void showPlayerInfoLabels();
    // The hints gone before their time (the seat's first hand is dealt); none shown is fine.
    void hidePlayerInfoLabels();

    const std::string& getName() const { return name_; }
    PlayerState getState() const { return state_; }
    int getSeat() const { return seat_; }
    int getAvatarId() const { return avatarId_; }
    int getSecondsLeft() const { return secondsLeft_; }
    bool isTimerRunning() const { return timerAction_ && timerAction_->getTarget(); }

    // The parts, for the table's layout and for tests.
    stage::Sprite* getAvatarSprite() const { return avatarSprite_; }
    stage::Sprite* getGlowSprite() const { return glowSprite_; }
    stage::Sprite* getRingSprite() const { return ringSprite_; }
    stage::Sprite* getRoleIcon() const { return roleIcon_; }
    stage::Sprite* getTimerIcon() const { return timerIcon_; }
    stage::BitmapLabel* getTimerLabel() const { return timerLabel_; }
    stage::BitmapLabel* getNameLabel() const { return nameLabel_; }
    stage::ScrollView* getNameView() const { return nameView_; }
    stage::BitmapLabel* getSayLabel() const { return sayLabel_; }
    CashSprite* getCashFrame() const { return cashFrame_; }
    CashSprite* getCashFrameDark() const { return cashFrameDark_; }
    CashSprite* getCashFrameLight() const { return cashFrameLight_; }

    // Written and read by the table.
    int handRank = 0;            // hand type last announced for this seat
    bool timerEnabled = true;    // the turn look starts the timer
    TimerListener* timerListener = nullptr;  // borrowed
    PlayerInfo info;

protected:
    PlayerGui() = default;

private:
    bool initWithAvatar(int seat, int avatar);
    bool buildParts();
    void addHint(stage::Node* hint);
    static stage::Texture* loadTexture(const std::string& path);

    std::string name_;
    stage::BitmapLabel* sayLabel_ = nullptr;
    int seat_ = 0;
    PlayerState state_ = PLAYER_NORMAL;
    stage::Sprite* avatarSprite_ = nullptr;
    stage::Sprite* glowSprite_ = nullptr;
    stage::Sprite* ringSprite_ = nullptr;
    stage::BitmapLabel* nameLabel_ = nullptr;
    stage::ScrollView* nameView_ = nullptr;
    stage::Sprite* roleIcon_ = nullptr;
    int avatarId_ = 0;
    stage::Sprite* timerIcon_ = nullptr;
    stage::BitmapLabel* timerLabel_ = nullptr;
    CashSprite* cashFrame_ = nullptr;
    CashSprite* cashFrameDark_ = nullptr;
    CashSprite* cashFrameLight_ = nullptr;
    int secondsLeft_ = 0;
    bool unseen_ = false;
    stage::Ref<stage::Action> timerAction_;
};

}  // namespace poker
