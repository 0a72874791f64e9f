#pragma once
// The pace of the computer seats, as the settings store it ("gamespeed").

enum GameSpeed : int {
    GAME_SPEED_SLOW = 0,
    GAME_SPEED_NORMAL = 1,
    GAME_SPEED_FAST = 2,
};
