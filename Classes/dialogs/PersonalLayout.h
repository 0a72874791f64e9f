#pragma once
// The layout, captions and pictures of the dialogs that personalise the game: nick name,
// avatar, card faces and card backs. Places are in the background's coordinates.

#include "assets/AssetNames.h"
#include "dialogs/DialogLayout.h"
#include "stage/base/Geometry.h"
#include "stage/base/Color.h"

namespace poker::personal_layout {

// --- Nick name ------------------------------------------------------------------------
inline constexpr const char* NICK_TITLE = "Enter your nick name";
inline constexpr dialog_layout::Place NICK_TITLE_AT{0.5f, 0.0f, 290.0f};
inline constexpr const char* FORM_IMAGE = assets::DIALOG.form;
inline constexpr dialog_layout::Place FORM_AT{0.5f, 0.0f, 190.0f};
inline constexpr const char* FORM_INNER_IMAGE = assets::DIALOG.formInner;
// The edit box sits this far above the form's centre.
inline constexpr float EDIT_BOX_RAISE = 3.0f;
inline constexpr stage::Color3B NICK_TEXT_COLOR{0, 0, 0};
inline constexpr stage::Color3B NICK_PLACEHOLDER_COLOR{166, 166, 166};
inline constexpr const char* NICK_PLACEHOLDER = "nick name:";
inline constexpr const char* CANCEL_TITLE = "Cancel";
inline constexpr dialog_layout::Place CANCEL_AT{0.25f, 0.0f, 70.0f};
inline constexpr const char* OK_TITLE = "OK";
inline constexpr dialog_layout::Place OK_AT{0.75f, 0.0f, 70.0f};
// Said under the form when the name holds a character the game cannot show.
inline constexpr const char* NICK_CHARACTERS_MESSAGE = "Please use only letters, digits and signs";
inline constexpr const char* NICK_EMPTY_MESSAGE = "Please type a name";
inline constexpr const char* NICK_RESERVED_MESSAGE = "Names containing 'player' are kept for the computer";
inline constexpr dialog_layout::Place NICK_MESSAGE_AT{0.5f, 0.0f, 128.0f};
inline constexpr float NICK_MESSAGE_SCALE = 0.5f;

// --- Avatars ------------------------------------------------------------------------------
inline constexpr int AVATAR_COUNT = 18;
inline constexpr int AVATARS_PER_ROW = 6;
inline constexpr const char* AVATAR_IMAGE = assets::AVATARS.pattern;
inline constexpr const char* RING_IMAGE = assets::SEAT.ring;
// Avatar i (from 1) sits at FIRST_AVATAR_AT + (column x AVATAR_STEP.x, row x AVATAR_STEP.y),
// top row first.
inline constexpr stage::Vec2 FIRST_AVATAR_AT{100.0f, 280.0f};
inline constexpr stage::Vec2 AVATAR_STEP{105.0f, -100.0f};

// --- Sample cards -------------------------------------------------------------------------
inline constexpr int FACE_DESIGN_COUNT = 4;
inline constexpr int BACK_DESIGN_COUNT = 9;
// The face dialog shows the deuce of diamonds in each design, face up, in one row.
inline constexpr int FACE_SAMPLE_CARD = 13;
inline constexpr stage::Vec2 FIRST_FACE_AT{165.0f, 200.0f};
inline constexpr float FACE_STEP_X = 130.0f;
inline constexpr float FACE_SCALE = 1.0f;
// The back dialog shows the backs in two rows: five, then four.
inline constexpr int BACK_SAMPLE_CARD = 0;
inline constexpr int BACKS_IN_FIRST_ROW = 5;
inline constexpr stage::Vec2 FIRST_BACK_AT{100.0f, 250.0f};
inline constexpr float BACK_STEP_X = 130.0f;
// The second, shorter row is centred under the first: it starts half a step in for each
// card it has fewer.
inline constexpr stage::Vec2 SECOND_ROW_BACK_AT{
    FIRST_BACK_AT.x + BACK_STEP_X * 0.5f * static_cast<float>(2 * BACKS_IN_FIRST_ROW - BACK_DESIGN_COUNT), 120.0f};
inline constexpr float BACK_SCALE = 0.8f;

}  // namespace poker::personal_layout
