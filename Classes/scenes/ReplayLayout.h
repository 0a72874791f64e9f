#pragma once
// The replay table's own layout, captions and timings; the seats, cards, pot panel and
// felt stand where the live table's do (GameSceneLayout.h). Positions are in the 1024 x 600
// design space, origin bottom-left.

#include "profile/GameSpeed.h"
#include "scenes/GameSceneLayout.h"

namespace replay_layout {

// The four step buttons stand where the live table's action buttons do, with the look of
// their one-line captions (the call button's).
inline constexpr table_layout::ActionButtonLook BACK_STEP{{0, 0}, {0, 0}, "Prev", assets::TABLE.call,
                                                          assets::TABLE.callPressed};
inline constexpr table_layout::ActionButtonLook PLAY{{128, 0}, {0, 0}, "Play", assets::TABLE.call,
                                                     assets::TABLE.callPressed};
inline constexpr table_layout::ActionButtonLook FORWARD_STEP{{898, 0}, {1, 0}, "Next", assets::TABLE.call,
                                                             assets::TABLE.callPressed};
inline constexpr table_layout::ActionButtonLook SHOW_ALL{{1024, 0}, {1, 0}, "Show all", assets::TABLE.call,
                                                         assets::TABLE.callPressed};
inline constexpr const char* PAUSE_CAPTION = "Pause";
inline constexpr const char* PLAY_CAPTION = "Play";
inline constexpr const char* SHOW_ALL_CAPTION = "Show all";
inline constexpr const char* HIDE_CAPTION = "Hide";
inline constexpr float CAPTION_SCALE = 0.8f;

// The pace of play, in the top-right corner: a tap (or the S key) goes to the next speed.
// It starts at the game's own speed and changes only the replay's.
inline constexpr table_layout::ActionButtonLook SPEED{{1024, 600}, {1, 1}, "Normal", assets::TABLE.call,
                                                      assets::TABLE.callPressed};
inline constexpr const char* SPEED_CAPTIONS[3] = {"Slow", "Normal", "Fast"};
inline constexpr float SPEED_CAPTION_SCALE = 0.7f;
inline constexpr stage::Key SPEED_KEY = stage::Key('S');

// Leaving: the live table's back button in the top-left corner.
inline constexpr stage::Vec2 LEAVE_AT{0, 600};

// The line at the top: the hand, the step and what it was.
inline constexpr const char* STEP_FONT = assets::FONTS.arial20bold.file;
inline constexpr stage::Vec2 STEP_LINE_AT{512, 578};
inline constexpr float STEP_LINE_WIDTH = 700;
inline constexpr const char* STEP_LINE_FORMAT = "Replay of hand #%lld - step %zu of %zu: %s";

// A pot paid, in one line on the board (the live table's three lines would cover the
// board's cards): who, how much, with what.
inline constexpr const char* WINNER_LINE = "%s wins %s with %s";
inline constexpr const char* SPLIT_LINE = "%s split %s with %s";
inline constexpr const char* FOLD_WIN_LINE = "%s wins %s";
inline constexpr float WINNER_LINE_SCALE = 0.7f;

// Seconds a step stays while playing, by the game's speed (GameSpeed 0..2).
inline constexpr float PLAY_STEP_SECONDS[3] = {2.0f, 1.2f, 0.6f};

// Keys (desktop play): Left and Right step, Space plays and pauses, S changes the speed;
// the back key leaves.
inline constexpr int KEY_PRIORITY = -20;  // before the hands dialog under it

}  // namespace replay_layout
