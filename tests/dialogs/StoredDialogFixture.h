#pragma once
// GameDialogTest with a fresh store (the settings and profiles the dialogs read and
// write), sound and music as on a fresh installation with the music never started, and
// helpers that tap the places a dialog's layout names.

#include "GameDialogFixture.h"
#include "app/SFX.h"
#include "dialogs/BaseDialog.h"
#include "engine/GameGlobals.h"
#include "profile/GameStore.h"
#include "stage/headless/ScopedDataDir.h"

class StoredDialogTest : public GameDialogTest {
protected:
    void SetUp() override {
        GameDialogTest::SetUp();
        SFX::playingBg = false;
        poker::NO_HUMAN_MODE = false;
        // Music an earlier test of this process started.
        stage::Audio::shared().stopMusic();
        sound->clear();
    }

    // A point of the dialog's background on screen.
    static stage::Vec2 onScreen(const poker::BaseDialog* dialog, stage::Vec2 inBackground) {
        return dialog->getBackground()->convertToWorldSpace(inBackground);
    }
    // Where a node's anchor is on screen.
    static stage::Vec2 onScreen(const stage::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // A toggle at `offset` from the design centre, as the toggle menu places it.
    static stage::Vec2 toggleOnScreen(const poker::BaseDialog* dialog, stage::Vec2 offset) {
        return onScreen(dialog, stage::Vec2(512.0f, 300.0f) + offset);
    }
    void tapAt(stage::Vec2 point) {
        backend.tap(point);
        frame();
    }
    // Shows the dialog and lets it finish growing.
    void showSettled(poker::BaseDialog* dialog) {
        dialog->show();
        frames(kSettle);
    }
    stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
};
