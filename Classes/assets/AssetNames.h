#pragma once
// Every file the game loads, by screen, as paths under the asset root: the one spelling of
// each name. The game's layout tables take their paths from here, and the asset generator
// (tools/assetgen) draws a file for each; AssetList.h lists them all, and the generator
// fails the build when one of them is not drawn. A rename is an edit of this file only.
//
// Plain constant tables, no code: every layer that loads a file may include it.

namespace assets {

// Table scene: background, top buttons and the action buttons.
struct TablePaths {
    const char* background = "game/bg.png";
    const char* back = "game/btn_back.png";
    const char* backPressed = "game/btn_back_pressed.png";
    const char* options = "game/btn_options.png";
    const char* optionsPressed = "game/btn_options_pressed.png";
    const char* call = "game/btn1.png";  // call and raise
    const char* callPressed = "game/btn1_pressed.png";
    const char* callTall = "game/btn1_2.png";  // two-line captions
    const char* callTallPressed = "game/btn1_2_pressed.png";
    const char* check = "game/btn2.png";
    const char* checkPressed = "game/btn2_pressed.png";
    const char* fold = "game/btn3.png";
    const char* foldPressed = "game/btn3_pressed.png";
    const char* pot = "game/pot.png";
};
inline constexpr TablePaths TABLE;

// Seat widget: forms, chip plates, ring, glow, role and timer icons, bet label, hint arrow.
struct SeatPaths {
    const char* form = "game/form.png";
    const char* formDark = "game/form-dark.png";
    const char* formLight = "game/form-light.png";
    const char* frame = "game/form_frame.png";
    const char* frameDark = "game/form-dark_frame.png";
    const char* frameLight = "game/form-light_frame.png";
    const char* ring = "game/ring.png";
    const char* glow = "game/light.png";
    const char* timer = "game/ic.png";
    const char* dealer = "game/ic_dealer.png";
    const char* bigBlind = "game/ic_bb.png";
    const char* smallBlind = "game/ic_sb.png";
    const char* bid = "game/bid.png";
    const char* arrow = "game/arrow_left.png";
};
inline constexpr SeatPaths SEAT;

// Bet amount picker, vertical and horizontal.
struct SliderPaths {
    const char* track = "game/slider/line.png";
    const char* display = "game/slider/display.png";
    const char* handle = "game/slider/handler.png";
    const char* buttonPanel = "game/slider/btn_bg.png";
    const char* button = "game/slider/btn.png";
    const char* thinScale = "game/slider/scale_thin.png";
    const char* thinHandle = "game/slider/handler2.png";
};
inline constexpr SliderPaths SLIDER;

// Cards: faces cards/<design>/<card>.png, backs back/<design>.png, the two frames.
struct CardPaths {
    const char* facePattern = "cards/%d/%d.png";
    const char* backPattern = "back/%d.png";
    const char* greenFrame = "cards/green_frame.png";
    const char* darkFrame = "cards/dark_frame.png";
    int faceDesigns = 4;
    int cardsPerDesign = 52;
    int backDesigns = 9;
};
inline constexpr CardPaths CARDS;

// Avatars 1..18 and their dark forms.
struct AvatarPaths {
    const char* pattern = "avatars/%d.png";
    const char* darkPattern = "avatars/%d-dark.png";
    int first = 1;
    int last = 18;
};
inline constexpr AvatarPaths AVATARS;

// Menu scene, level panel and bonus timer.
struct MenuPaths {
    const char* background = "menu/bg.png";
    const char* progress = "menu/progress.png";
    const char* progressFill = "menu/scale.png";
    const char* chipsPlate = "menu/score.png";
    const char* bonus = "menu/bonus.png";
    const char* play = "menu/button.png";
    const char* playPressed = "menu/button-pressed.png";
    const char* chipPattern = "menu/chips/%d.png";
    int chipPictures = 3;
    const char* star = "white_star.png";
};
inline constexpr MenuPaths MENU;

// The menu's six icon buttons, each with its pressed (dark) form.
struct MenuIcon {
    const char* name;  // what the generator draws on it
    const char* path;
    const char* darkPath;
};
struct MenuIconPaths {
    MenuIcon feedback{"feedback", "menu/ic_feedback.png", "menu/ic_feedback_dark.png"};
    MenuIcon help{"help", "menu/ic_help.png", "menu/ic_help_dark.png"};
    MenuIcon leaders{"leaders", "menu/ic_leaders.png", "menu/ic_leaders_dark.png"};
    MenuIcon moreGames{"moregames", "menu/ic_moregames.png", "menu/ic_moregames_dark.png"};
    MenuIcon settings{"settings", "menu/ic_settings.png", "menu/ic_settings_dark.png"};
    MenuIcon statistics{"statistics", "menu/ic_statistics.png", "menu/ic_statistics_dark.png"};
};
inline constexpr MenuIconPaths MENU_ICON;
// The same six, in order, for drawing them all.
inline constexpr MenuIcon MENU_ICONS[] = {MENU_ICON.feedback, MENU_ICON.help,     MENU_ICON.leaders,
                                          MENU_ICON.moreGames, MENU_ICON.settings, MENU_ICON.statistics};

// Dialogs: the three backgrounds, cross, button, check box, nick-name form, level-up picture.
struct DialogPaths {
    const char* small = "dialog/bg_small.png";
    const char* big = "dialog/bg_big.png";
    const char* big2 = "dialog/bg_big2.png";
    const char* cross = "dialog/cross.png";
    const char* button = "dialog/button.png";
    const char* buttonPressed = "dialog/button_pressed.png";
    const char* checkOff = "dialog/check_off.png";
    const char* checkOn = "dialog/check_on.png";
    const char* form = "dialog/form.png";
    const char* formInner = "dialog/form_inner.png";
    const char* levelUp = "dialog/levelup_bg.png";
};
inline constexpr DialogPaths DIALOG;

// Logo scene.
struct LogoPaths {
    const char* label = "logo/label.png";
    const char* studios = "logo/studios.png";
    const char* bottom = "logo/bottom.png";
};
inline constexpr LogoPaths LOGO;

// Atlases the generator packs the table's small pictures into, and their index (each
// picture's page and rectangle), read by the texture cache: the pictures keep their own
// names above, and their own files too.
struct AtlasPaths {
    const char* index = "atlas/index.txt";
    const char* folder = "atlas/";  // the pages: atlas/<sheet>-<n>.png
};
inline constexpr AtlasPaths ATLAS;

// Sounds: effects and the background music.
struct SoundPaths {
    const char* deal = "sfx/deal.wav";
    const char* click = "sfx/click.wav";
    const char* timer = "sfx/timer_tick.wav";
    const char* win = "sfx/win.wav";
    const char* newLevel = "sfx/win 2.wav";
    const char* allIn = "sfx/all_in.wav";
    const char* bet = "sfx/raise_bet.mp3";
    const char* fold = "sfx/fold.wav";
    const char* raise = "sfx/raise_more.wav";
    const char* warning = "sfx/warning.wav";
    const char* bonus = "sfx/coinshake.mp3";
    const char* music = "sfx/bg.mp3";
};
inline constexpr SoundPaths SOUNDS;

// A bitmap font: its description and its one page image, which share a name.
struct FontFile {
    const char* file;
    const char* page;
};

#define NINESEATS_FONT(name) FontFile{"fonts/" name ".fnt", "fonts/" name ".png"}
// Bitmap fonts. Names tell size, weight and colour ("arial40by": 40 px, bold, yellow; "bd"
// a dimmed caption; "bb" bold brown; "bg" bold green; "_sh" with a shadow; "_2" the tighter
// lines of two-line captions).
struct FontPaths {
    FontFile arial16white = NINESEATS_FONT("arial16b_white");
    FontFile arial16yellow = NINESEATS_FONT("arial16yellow");
    FontFile arial20bold = NINESEATS_FONT("arial20b");
    FontFile arial20blue = NINESEATS_FONT("arial20blue");
    FontFile arial28black = NINESEATS_FONT("arial28_black");
    FontFile arial32boldBlack = NINESEATS_FONT("arial32_bold_black");
    FontFile arial35green = NINESEATS_FONT("arial35bg");
    FontFile arial40dim = NINESEATS_FONT("arial40bd");
    FontFile arial40yellow = NINESEATS_FONT("arial40by");
    FontFile arial40yellowShadow = NINESEATS_FONT("arial40by_sh");
    FontFile arial50brown = NINESEATS_FONT("arial50bb");
    FontFile at18bold = NINESEATS_FONT("at18b");
    FontFile at40bold = NINESEATS_FONT("at40b");
    FontFile clarendon30yellow = NINESEATS_FONT("clarendon30by");
    FontFile clarendon30dim = NINESEATS_FONT("clarendon30bd");
    FontFile clarendon30yellowTight = NINESEATS_FONT("clarendon30by_2");
    FontFile clarendon30dimTight = NINESEATS_FONT("clarendon30bd_2");
    FontFile numbers80 = NINESEATS_FONT("numbers80");
};
#undef NINESEATS_FONT
inline constexpr FontPaths FONTS;

}  // namespace assets
