#pragma once
// The celebration of a new level: the level-up picture in the middle of the screen with
// the new level, the chip bonus that came with it, the new-level sound and four star
// explosions. Any touch anywhere closes it (code 0), as do the cross and the back key;
// touches in its first half second are ignored, so a tap meant for the table does not
// close it unseen. Shown only when alone.
//
// The picture is a child of the dialog's empty box and carries the cross, the labels and
// the explosions. Main thread only.

#include "dialogs/BaseDialog.h"

namespace poker {

class DialogLevelUp : public BaseDialog {
public:
    // `level` is the new level, `bonus` the chips granted with it. Null when the build fails.
    static DialogLevelUp* create(stage::Layer* parent, int level, int bonus);

    // Hides the cross, then the framework's dismissal.
    void dismiss(int code) override;

    void particle(float x, float y);
    void showExplosion();
    void showExplosion1();
    void showExplosion2();
    void showExplosion3();

    stage::Sprite* getPicture() const { return picture_; }
    stage::BitmapLabel* getLevelLabel() const { return levelLabel_; }
    stage::BitmapLabel* getBonusLabel() const { return bonusLabel_; }
    // Whether touches close it yet.
    bool isListening() const { return isDismissOnTouchOutside(); }

protected:
    DialogLevelUp() = default;

private:
    bool initWithLevel(stage::Layer* parent, int level, int bonus);
    stage::BitmapLabel* addPictureLabel(const char* text, const char* font, stage::Vec2 at, stage::Vec2 anchor);

    stage::Sprite* picture_ = nullptr;  // child of the box
    stage::BitmapLabel* levelLabel_ = nullptr;
    stage::BitmapLabel* bonusLabel_ = nullptr;
};

}  // namespace poker
