/*
 * Builds one page with four level panels over the table picture. Two panels are created at 50
 * points and refreshed to 84 once they are in the scene, so the capture finds them in motion. The
 * other two are created with their final numbers and never refreshed, so they stand still. A panel
 * that cannot be created is skipped without failing the page.
 */
#include "widget-shots/LevelPanelShots.h"

#include "assets/AssetNames.h"
#include "profile/PlayerInfo.h"
#include "stage/scene/Sprite.h"
#include "widgets/LevelPanel.h"

namespace widgetshots {

namespace {

// The menu panel and the one with extreme numbers share y 160 and are anchored at their left edge,
// so both grow to the right. A menu panel wider than 317 units, from x 243 to 560, would run into
// its neighbour.
struct LevelPage {
    const char* background = assets::TABLE.background;
    stage::Vec2 tableAt{512.0f, 585.0f};
    float tableScale = 0.8f;
    stage::Vec2 enlargedAt{512.0f, 330.0f};
    float enlargedScale = 3.0f;
    stage::Vec2 menuAt{243.0f, 160.0f};  // anchor (0, 0.5), unscaled, as the menu has it
    stage::Vec2 extremeAt{560.0f, 160.0f};
};
constexpr LevelPage PAGE;

// Level and threshold are fixed, so two profiles differ in score alone: going from 50 to 84 moves
// the bar without reaching the 90 of the next level.
poker::PlayerInfo profile(int score) {
    poker::PlayerInfo p;
    p.level = 3;
    p.score = score;
    p.scoreNextLevel = 90;
    return p;
}

// A panel at level 3 moving from 50/90 to 84/90.
poker::LevelPanel* risingPanel(stage::Vec2 at, float scale) {
    poker::LevelPanel* panel = poker::LevelPanel::create(profile(50));
    if (!panel) return nullptr;
    // Set before the caller's refresh, which is the call that starts the movement.
    panel->animated = true;
    panel->setScaleX(scale);
    panel->setScaleY(scale);
    panel->setPosition(at);
    return panel;
}

}  // namespace

stage::Scene* levelPanelPage() {
    stage::Scene* scene = stage::Scene::create();
    if (stage::Sprite* bg = stage::Sprite::create(PAGE.background)) {
        bg->setPosition(512.0f, 300.0f);
        scene->addChild(bg, -1);
    }
    for (auto [at, scale] : {std::pair{PAGE.tableAt, PAGE.tableScale}, std::pair{PAGE.enlargedAt, PAGE.enlargedScale}}) {
        if (poker::LevelPanel* panel = risingPanel(at, scale)) {
            // The panel must join the scene before the refresh. The page runs for 0.4 seconds, so
            // a longer run in the page table could show the bar already at its end.
            scene->addChild(panel);
            panel->refresh(profile(84));  // on screen: the animation and the stars start
        }
    }
    if (poker::LevelPanel* menu = poker::LevelPanel::create(profile(84))) {
        menu->setAnchorPoint(stage::Vec2(0.0f, 0.5f));
        menu->setPosition(PAGE.menuAt);
        scene->addChild(menu);
    }
    // The largest numbers a profile holds still fit.
    poker::PlayerInfo extreme;
    // 2147483647 is 2^31 - 1, the top of a signed 32-bit integer, and gives ten digits in each of
    // the three numbers.
    extreme.level = 2147483647;
    extreme.score = 2147483647;
    extreme.scoreNextLevel = 2147483647;
    if (poker::LevelPanel* panel = poker::LevelPanel::create(extreme)) {
        panel->setAnchorPoint(stage::Vec2(0.0f, 0.5f));
        panel->setPosition(PAGE.extremeAt);
        scene->addChild(panel);
    }
    return scene;
}

}  // namespace widgetshots
