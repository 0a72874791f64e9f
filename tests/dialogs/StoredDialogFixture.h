#pragma once
// GameDialogTest with a fresh store (the settings, profiles and statistics the dialogs
// read and write), sound and music as on a fresh installation with the music never
// started, helpers that tap the places a dialog's layout names, and ways to find what a
// dialog put on its background: labels by their y, cards in order.

#include <string>
#include <vector>

#include "GameDialogFixture.h"
#include "dialogs/BaseDialog.h"
#include "profile/GameStore.h"
#include "sound/SFX.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/Card.h"

class StoredDialogTest : public GameDialogTest {
protected:
    void SetUp() override {
        GameDialogTest::SetUp();
        SFX::playingBg = false;
        SFX::setTableSilent(false);
        // Music an earlier test of this process started.
        stage::Audio::shared().stopMusic();
        sound->clear();
    }

    static stage::Store& store() { return poker::GameStore::get(); }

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

    template <typename T>
    static std::vector<T*> childrenOf(const stage::Node* node) {
        std::vector<T*> found;
        for (stage::Node* child : node->getChildren()) {
            if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
        }
        return found;
    }
    // The background's labels centred on the row at y, left to right.
    static std::vector<stage::BitmapLabel*> labelsAt(const poker::BaseDialog& dialog, float y) {
        std::vector<stage::BitmapLabel*> row;
        for (stage::BitmapLabel* label : childrenOf<stage::BitmapLabel>(dialog.getBackground())) {
            if (label->getPosition().y == y) row.push_back(label);
        }
        return row;
    }
    // Where a child's box ends on the right, in its parent's space.
    static float rightEdge(const stage::Node* node) {
        const stage::Size size = node->getContentSize();
        return node->getPosition().x + size.width * node->getScaleX() * (1.0f - node->getAnchorPoint().x);
    }
    static float leftEdge(const stage::Node* node) {
        return node->getPosition().x - node->getContentSize().width * node->getScaleX() * node->getAnchorPoint().x;
    }

    stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
};
