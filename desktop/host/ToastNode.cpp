/*
 * Builds a self-removing message box: show() finds the running scene, create() makes the node, and
 * initWithText() sizes it, places it and starts its timed sequence. Nothing else has to keep or
 * remove the toast afterwards.
 */
#include "desktop/host/ToastNode.h"

#include <algorithm>

#include "stage/actions/DelayTime.h"
#include "stage/base/Ref.h"
#include "stage/actions/FadeOut.h"
#include "stage/actions/RemoveSelf.h"
#include "stage/actions/Sequence.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/text/BitmapLabel.h"

namespace desktop {

const ToastNode::Layout ToastNode::kLayout{};

ToastNode* ToastNode::create(const std::string& text) {
    stage::Ref<ToastNode> toast = stage::adopt(new ToastNode());
    // On failure the Ref releases the half-built node.
    if (!toast->initWithText(text)) return nullptr;
    return toast.autorelease();
}

bool ToastNode::initWithText(const std::string& text) {
    const Layout& l = kLayout;
    if (!ColorLayer::initWithColor(l.background, l.minWidth, l.height)) return false;
    text_ = text;
    // Lets the fade, which runs on the box, reach the label too.
    setCascadeOpacityEnabled(true);
    // Without the font the box still shows, so the message is at least seen to come.
    stage::BitmapLabel* label = stage::BitmapLabel::create(text, l.font);
    float width = l.minWidth;
    if (label) {
        // A 200 wide label gives 200 + 36 = 236; a 100 wide one gives 136, so the minimum of 160
        // holds.
        width = std::max(width, label->getContentSize().width + 2.0f * l.padding);
        label->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
        label->setPosition(width * 0.5f, l.height * 0.5f);
        addChild(label);
    }
    setContentSize(stage::Size(width, l.height));
    const stage::Size design = stage::Stage::instance().getDesignSize();
    // Turns the wanted centre into a corner: on a 1024 wide design a 160 wide box goes to x 432, y
    // 90 - 28 = 62.
    setPosition(design.width * 0.5f - width * 0.5f, l.bottom - l.height * 0.5f);
    // Waits 1.5 s and fades for 0.5 s, 2 s in all; removal comes last.
    runAction(stage::Sequence::create({stage::DelayTime::create(l.seconds - l.fadeSeconds),
                                       stage::FadeOut::create(l.fadeSeconds), stage::RemoveSelf::create()}));
    return true;
}

ToastNode* ToastNode::show(const std::string& text) {
    stage::Scene* scene = stage::Stage::instance().getRunningScene();
    if (!scene) return nullptr;
    ToastNode* toast = create(text);
    if (toast) scene->addChild(toast, kLayout.zOrder);
    return toast;
}

}  // namespace desktop
