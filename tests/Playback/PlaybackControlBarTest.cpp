#include "Playback/PlaybackControlBar.h"

#include "Widgets/AccessibleFaces.h"

#include <QAccessible>
#include <QSlider>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The movie's sliders read as times and as a volume, not as steps of 1/600 s or of 1/100.
TEST(PlaybackControlBarTest, TheSlidersReadAsTimeAndVolume)
{
    installAccessibleFaces();
    PlaybackControlBar bar;
    bar.setTimeSliderMaximum(300);
    bar.setTimeSliderValue(83);
    bar.sliderVolume()->setValue(80);
    struct Case {
        QSlider* slider;
        QString words;
        double value;
    };
    for (const Case& c : { Case { bar.sliderCurrentTime(), QStringLiteral("01:23 of 05:00"), 83 },
             Case { bar.sliderVolume(), QStringLiteral("80 %"), 80 } }) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.slider);
        ASSERT_TRUE(face && face->valueInterface());
        EXPECT_EQ(face->text(QAccessible::Description), c.words);
        EXPECT_DOUBLE_EQ(face->valueInterface()->currentValue().toDouble(), c.value);
    }
}

} // namespace
} // namespace vistrel
