/*
 * Builds the celebration as one picture on an otherwise empty box; the cross, both labels and the
 * star bursts all hang on that picture, so it has to exist before them. The build also starts two
 * independent timed sequences on the dialog: one turns on closing by touch, the other fires the
 * four bursts in turn. Each burst step calls one of the showExplosion methods, which pass their
 * place from the layout table to particle.
 */
#include "dialogs/DialogLevelUp.h"

#include <string>
#include <vector>

#include "dialogs/TableDialogsLayout.h"
#include "profile/NumberFormat.h"
#include "sound/SFX.h"
#include "stage/actions/Actions.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"
#include "stage/ui/Particles.h"

namespace poker {

namespace look = table_dialogs;

DialogLevelUp* DialogLevelUp::create(stage::Layer* parent, int level, int bonus) {
    // The local reference owns the dialog during the build, so a failed build lets go of the
    // half-made dialog on return; on success autorelease hands it to the caller.
    stage::Ref<DialogLevelUp> dialog = stage::adopt(new DialogLevelUp());
    if (!dialog->initWithLevel(parent, level, bonus)) return nullptr;
    return dialog.autorelease();
}

bool DialogLevelUp::initWithLevel(stage::Layer* parent, int level, int bonus) {
    if (!initWithSize(parent, DIALOG_CUSTOM)) return false;
    picture_ = stage::Sprite::create(look::LEVEL_UP_PICTURE);
    if (!picture_) return false;
    addDialogChild(picture_);

    // The cross belongs on the picture, whose corner it marks.
    stage::Ref<stage::ControlButton> cross = getCrossButton();
    // The local reference to the cross keeps it alive between leaving the box and joining the
    // picture, when it has no parent to hold it.
    cross->removeFromParent(/*cleanup=*/false);
    cross->setPosition(look::LEVEL_UP_CROSS_AT);
    picture_->addChild(cross.get());
    setCrossShown(true);

    levelLabel_ = addPictureLabel(std::to_string(level).c_str(), look::LEVEL_FONT, look::LEVEL_AT, {0.5f, 0.5f});
    // A negative bonus is shown as 0. Cast directly to the unsigned type, -1 would read
    // 18,446,744,073,709,551,615.
    bonusLabel_ = addPictureLabel(formatNumberWithCommas(static_cast<std::uint64_t>(bonus < 0 ? 0 : bonus)).c_str(),
                                  look::BONUS_FONT, look::BONUS_AT, look::BONUS_ANCHOR);
    setShowOnlyIfAlone(true);
    // The box is empty, so every touch falls outside it; it starts counting after a while.
    setDismissOnTouchOutside(false);
    runAction(stage::Sequence::create({stage::DelayTime::create(look::LEVEL_UP_DEAF_SECONDS),
                                       stage::CallFunc::create([this] { setDismissOnTouchOutside(true); })}));
    SFX::playNewLevel();

    // Entry i must be the method that reads EXPLOSIONS[i], because the loop below pairs it with
    // the delay of the same index.
    void (DialogLevelUp::*const bursts[])() = {&DialogLevelUp::showExplosion, &DialogLevelUp::showExplosion1,
                                               &DialogLevelUp::showExplosion2, &DialogLevelUp::showExplosion3};
    std::vector<stage::FiniteTimeAction*> steps;
    for (int i = 0; i < 4; ++i) {
        // The steps run one after the other, so each delay counts from the burst before it, not
        // from the opening: delays of 0.2 and 0.3 would put the second burst at 0.5 seconds.
        steps.push_back(stage::DelayTime::create(look::EXPLOSIONS[i].delayBefore));
        // Captured by value below, since the array is local and gone by the time the step runs.
        auto burst = bursts[i];
        steps.push_back(stage::CallFunc::create([this, burst] { (this->*burst)(); }));
    }
    runAction(stage::Sequence::create(steps));
    return true;
}

stage::BitmapLabel* DialogLevelUp::addPictureLabel(const char* text, const char* font, stage::Vec2 at,
                                                   stage::Vec2 anchor) {
    // A label that cannot be built is left out and the dialog still opens; its getter then gives
    // null.
    stage::BitmapLabel* label = stage::BitmapLabel::create(text, font);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    picture_->addChild(label);
    return label;
}

void DialogLevelUp::dismiss(int code) {
    setCrossShown(false);
    BaseDialog::dismiss(code);
}

// The coordinates are the picture's own. A burst that cannot be created is skipped, and the later
// ones still come. A finished burst removes itself, so nothing here keeps a pointer to it.
void DialogLevelUp::particle(float x, float y) {
    stage::Texture* star = stage::TextureCache::shared().addImage(look::STAR_IMAGE);
    stage::Particles* burst = stage::Particles::createExplosion(look::EXPLOSION_PARTICLES, star);
    if (!burst) return;
    burst->setPosition(x, y);
    burst->setDuration(look::EXPLOSION_SECONDS);
    burst->setAutoRemoveOnFinish(true);
    picture_->addChild(burst);
    burst->resetSystem();
}

void DialogLevelUp::showExplosion() { particle(look::EXPLOSIONS[0].at.x, look::EXPLOSIONS[0].at.y); }
void DialogLevelUp::showExplosion1() { particle(look::EXPLOSIONS[1].at.x, look::EXPLOSIONS[1].at.y); }
void DialogLevelUp::showExplosion2() { particle(look::EXPLOSIONS[2].at.x, look::EXPLOSIONS[2].at.y); }
void DialogLevelUp::showExplosion3() { particle(look::EXPLOSIONS[3].at.x, look::EXPLOSIONS[3].at.y); }

}  // namespace poker
