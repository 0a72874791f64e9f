// The builders keep texts inside their room: a button title stays on one line within the
// button's label width, and a label given a largest width is drawn smaller to fit it.

#include <gtest/gtest.h>

#include <string>

#include "GameDialogFixture.h"
#include "stage/text/BitmapLabel.h"

namespace {

namespace layout = poker::dialog_layout;

TEST_F(GameDialogTest, AButtonTitleStaysOnOneLineWithinTheLabelWidth) {
    const struct {
        const char* title;
        float scale;
        // True when the title is too wide at the requested scale, so that a smaller one must have
        // been chosen.
        bool shrunk;
    } cases[] = {
        {"No", layout::BUTTON_SCALE, false},
        {"Prev. page", layout::BUTTON_SCALE, true},
        {"Stakes/Speed", layout::SETTINGS_BUTTON_SCALE, true},
        {"A title far too long for any button", layout::BUTTON_SCALE, true},
    };
    stage::Ref<poker::BaseDialog> dialog = poker::BaseDialog::create(parent.get(), poker::DIALOG_BIG);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        stage::ControlButton* button = dialog->createButton(100.0f, 100.0f, c.title, c.scale);
        ASSERT_NE(button, nullptr);
        for (stage::ControlState state : {stage::ControlState::Normal, stage::ControlState::Highlighted}) {
            auto* label = dynamic_cast<stage::BitmapLabel*>(button->getTitleLabelForState(state));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), c.title);
            // The content height is in the label's own units, before scaling. A title wrapped onto
            // a second line would be taller than one line height.
            EXPECT_FLOAT_EQ(label->getContentSize().height, static_cast<float>(label->getFont()->lineHeight()))
                << "one line";
            // Width times scale is the width as drawn; the 0.01 allows for float rounding.
            EXPECT_LE(label->getContentSize().width * label->getScale(), layout::BUTTON_LABEL_WIDTH + 0.01f) << "on screen";
            // The label's width is also in unscaled units, so it grows as the scale falls: 170 on
            // the button at scale 0.8 is 212.5.
            EXPECT_GE(label->getWidth(), layout::BUTTON_LABEL_WIDTH);
            EXPECT_EQ(label->getAlignment(), stage::TextAlign::Center);
            if (c.shrunk) {
                EXPECT_LT(label->getScale(), c.scale);
            } else {
                EXPECT_FLOAT_EQ(label->getScale(), c.scale);
            }
        }
    }
}

// At scale 0.6 a limit of 300 leaves room for 300 / 0.6 = 500 units of text. Anything longer is
// scaled down until it fills the 300 exactly.
TEST_F(GameDialogTest, ALabelWiderThanItsLargestWidthIsDrawnSmaller) {
    stage::Ref<poker::BaseDialog> dialog = poker::BaseDialog::create(parent.get(), poker::DIALOG_BIG);
    const struct {
        const char* text;
        float maxWidth;
        bool shrunk;
    } cases[] = {
        {"18,446,744,073,709,551,615", 300.0f, true},
        {"0", 300.0f, false},
        {"18,446,744,073,709,551,615", 0.0f, false},  // no largest width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.maxWidth));
        poker::BaseDialog::LabelOptions options;
        options.text = c.text;
        options.scale = 0.6f;
        options.maxWidth = c.maxWidth;
        stage::BitmapLabel* label = dialog->createLabel(options);
        ASSERT_NE(label, nullptr);
        const float drawn = label->getContentSize().width * label->getScale();
        if (c.shrunk) {
            EXPECT_FLOAT_EQ(drawn, c.maxWidth);
            EXPECT_LT(label->getScale(), 0.6f);
        } else {
            // Text that fits keeps the requested scale; the limit never enlarges it to fill the
            // room.
            EXPECT_FLOAT_EQ(label->getScale(), 0.6f);
        }
    }
}

}  // namespace
