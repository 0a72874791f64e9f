#pragma once
// GameDialogTest with a fresh store for the statistics and settings the dialogs read, and
// ways to find what a dialog put on its background: labels by their y, cards in order.

#include <string>
#include <vector>

#include "GameDialogFixture.h"
#include "profile/GameStore.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/Card.h"

class StoredDialogTest : public GameDialogTest {
protected:
    static stage::Store& store() { return poker::GameStore::get(); }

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
