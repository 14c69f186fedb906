/*
 * Checks the hover buttons by what they paint: each widget is sent synthetic mouse events or state
 * changes, grabbed into an image, and probed at chosen pixels. The fixture gives a plain, an
 * on/off and an icon button the same 60 by 40 size and a solid 24 by 24 image, so one set of
 * coordinates serves the three. Pixel (45, 20) lies right of the image and shows just the fill.
 * Colours come from the shared settings, which SetUp puts back before each test because some tests
 * overwrite them.
 */
#include "Widgets/OVNHoverButton.h"
#include "Widgets/OVNHoverIconButton.h"
#include "Widgets/OVNHoverOnOffButton.h"

#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QToolTip>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QColor kImageColor(255, 0, 255);
const QColor kAlternateColor(0, 160, 0);
// These two are the fills expected when no colour is stored and the registered defaults apply, the
// state SetUp creates.
const QColor kPushIn(48, 131, 251);
const QColor kSelected(164, 205, 255);

QPixmap solid(const QColor& color)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(color);
    return pixmap;
}

// Sums the differences of the three channels and accepts up to 6, so small rounding in painting
// passes. (48, 131, 251) against (50, 130, 250) gives 2 + 1 + 1 = 4 and counts as near.
bool near(const QColor& actual, const QColor& expected)
{
    return std::abs(actual.red() - expected.red()) + std::abs(actual.green() - expected.green())
        + std::abs(actual.blue() - expected.blue())
        <= 6;
}

class OVNHoverButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerDefaultSettings();
        // A colour written by an earlier test would outlive it in the settings; removing the keys
        // makes the tests independent of their order.
        for (const char* key : { "pushInButtonColor", "selectedButtonColor", "horverBorderColor" })
            removeSetting(key);
        // The casts give the braced list a single element type; without them its type could not be
        // deduced from three different pointer types.
        for (OVNHoverButton* button :
            { &plain_, static_cast<OVNHoverButton*>(&onOff_), static_cast<OVNHoverButton*>(&icon_) }) {
            button->resize(60, 40);
            button->setImage(solid(kImageColor));
            button->setImagePosition(ImagePosition::ImageLeft);
        }
    }

    // Grabbing paints the widget without showing it, so most tests need no window. With
    // VISTREL_TEST_GRAB_DIR set, each grab is also saved under a number that keeps counting across
    // the tests of one run.
    static QImage render(OVNHoverButton& button)
    {
        QImage image = button.grab().toImage();
        const QByteArray folder = qgetenv("VISTREL_TEST_GRAB_DIR");
        if (!folder.isEmpty()) {
            static int count = 0;
            image.save(QString::fromLocal8Bit(folder) + QStringLiteral("/button-%1.png").arg(++count));
        }
        return image;
    }

    // As in Qt's own events, the buttons argument is the state after the event: the left button
    // for a press or a drag, none for a release. A move has no causing button, hence NoButton
    // there.
    static void send(QWidget& widget, QEvent::Type type, QPointF position, Qt::MouseButtons buttons = Qt::NoButton)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, position, widget.mapToGlobal(position), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }

    static void enter(QWidget& widget)
    {
        QEnterEvent event(QPointF(30, 20), QPointF(30, 20), widget.mapToGlobal(QPointF(30, 20)));
        QApplication::sendEvent(&widget, &event);
    }

    // Enters first, as a real pointer would, then presses at the centre. The button stays held
    // until the test sends a release.
    static void press(QWidget& widget)
    {
        enter(widget);
        send(widget, QEvent::MouseButtonPress, QPointF(30, 20), Qt::LeftButton);
    }

    // The image at (4, 8) or, in the pressed look, at (5, 9).
    static void expectImageAt(const QImage& image, const QColor& color, int offset)
    {
        // A 24 pixel image at (4, 8) ends at (27, 31), since 4 + 23 = 27 and 8 + 23 = 31. The
        // third probe, one pixel outside the top left corner, must differ; otherwise a larger or
        // unshifted image would also pass.
        EXPECT_TRUE(near(image.pixelColor(4 + offset, 8 + offset), color)) << "offset " << offset;
        EXPECT_TRUE(near(image.pixelColor(27 + offset, 31 + offset), color)) << "offset " << offset;
        EXPECT_FALSE(near(image.pixelColor(3 + offset, 7 + offset), color)) << "offset " << offset;
    }

    OVNHoverButton plain_;
    OVNHoverOnOffButton onOff_;
    OVNHoverIconButton icon_;
};

TEST_F(OVNHoverButtonTest, IdleShowsTheImageWithoutFill)
{
    const QImage image = render(plain_);
    expectImageAt(image, kImageColor, 0);
    EXPECT_FALSE(near(image.pixelColor(45, 20), kPushIn));
    EXPECT_FALSE(near(image.pixelColor(45, 20), kSelected));
    EXPECT_FALSE(plain_.isHovered());
    EXPECT_FALSE(plain_.isPushIn());
}

TEST_F(OVNHoverButtonTest, HoveredFramesTheBoundsInTheBorderColour)
{
    setSettingColor("horverBorderColor", QColor(200, 0, 0));
    enter(plain_);
    ASSERT_TRUE(plain_.isHovered());
    const QImage image = render(plain_);
    for (const QPoint point :
        { QPoint(0, 0), QPoint(59, 0), QPoint(0, 39), QPoint(59, 39), QPoint(30, 0), QPoint(0, 20) })
        EXPECT_TRUE(near(image.pixelColor(point), QColor(200, 0, 0))) << point.x() << ", " << point.y();
    // One pixel further in, the border colour must be gone, so the frame is exactly one pixel wide
    // on this side.
    EXPECT_FALSE(near(image.pixelColor(1, 20), QColor(200, 0, 0)));
}

TEST_F(OVNHoverButtonTest, PressedFillsWithThePushInColourAndShiftsTheImage)
{
    press(plain_);
    ASSERT_TRUE(plain_.isPushIn());
    const QImage image = render(plain_);
    EXPECT_TRUE(near(image.pixelColor(45, 20), kPushIn));
    // The shifted image reaches x = 28, still well left of the fill probe at 45.
    expectImageAt(image, kImageColor, 1);
    send(plain_, QEvent::MouseButtonRelease, QPointF(30, 20));
    EXPECT_FALSE(plain_.isPushIn());
}

TEST_F(OVNHoverButtonTest, OnWithoutAlternateImageGetsTheSelectedFillAndTheShift)
{
    onOff_.setChecked(true);
    const QImage image = render(onOff_);
    EXPECT_TRUE(near(image.pixelColor(45, 20), kSelected));
    expectImageAt(image, kImageColor, 1);
}

TEST_F(OVNHoverButtonTest, OnWithAlternateImageShowsItWithoutFillOrShift)
{
    onOff_.setAlternateImage(solid(kAlternateColor));
    onOff_.setChecked(true);
    const QImage on = render(onOff_);
    EXPECT_FALSE(near(on.pixelColor(45, 20), kSelected));
    expectImageAt(on, kAlternateColor, 0);

    // Switching off must bring back the first image, so setting the alternate one may not
    // overwrite it.
    onOff_.setChecked(false);
    expectImageAt(render(onOff_), kImageColor, 0);
}

TEST_F(OVNHoverButtonTest, ClickingAnOnOffButtonSwitchesIt)
{
    press(onOff_);
    // The release falls inside the button, which is what completes a click and toggles it; the
    // press alone only sets the push-in state.
    send(onOff_, QEvent::MouseButtonRelease, QPointF(30, 20));
    EXPECT_TRUE(onOff_.isChecked());
    EXPECT_FALSE(onOff_.isPushIn());
}

TEST_F(OVNHoverButtonTest, AnAlternateTitleReplacesTheTitleWhileOn)
{
    onOff_.setText("Off");
    onOff_.setAlternateTitle("On");
    const HoverButtonRects off = onOff_.calcRectsWithImageAndTitle(onOff_.image(), onOff_.text());
    onOff_.setChecked(true);
    // Red title pixels appear in the title rectangle in both states; the layout is the same.
    const QImage image = render(onOff_);
    // One strongly red pixel is enough, as the glyph shapes depend on the font. The magenta image
    // cannot be mistaken for the title because its blue of 255 fails the limit of 80.
    bool red = false;
    for (int x = int(off.title.left()); x < int(off.title.right()); ++x)
        for (int y = int(off.title.top()); y < int(off.title.bottom()); ++y)
            red = red
                || (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80
                    && image.pixelColor(x, y).blue() < 80);
    EXPECT_TRUE(red);
}

TEST_F(OVNHoverButtonTest, IconModeDrawsNeitherFillNorBorder)
{
    press(icon_);
    const QImage image = render(icon_);
    EXPECT_FALSE(near(image.pixelColor(45, 20), kPushIn));
    EXPECT_FALSE(near(image.pixelColor(0, 0), QColor(0, 0, 0)));
    // The press still shows in icon mode, through the one pixel shift alone.
    expectImageAt(image, kImageColor, 1);
}

TEST_F(OVNHoverButtonTest, AMissingColourMeansNoFill)
{
    // A colour that does not decode reads as nothing.
    setSettingObject("pushInButtonColor", QByteArray("not a colour"));
    press(plain_);
    EXPECT_FALSE(near(render(plain_).pixelColor(45, 20), kPushIn));
}

TEST_F(OVNHoverButtonTest, DraggingOutOfAPressedButtonClearsPushInAtOnce)
{
    std::vector<bool> seen;
    QObject::connect(&plain_, &OVNHoverButton::pushInChanged, [&seen](bool pushIn) { seen.push_back(pushIn); });
    int clicks = 0;
    QObject::connect(&plain_, &QAbstractButton::clicked, [&clicks] { ++clicks; });

    press(plain_);
    // A move that stays inside must leave the push-in state alone; only the next one, at x = 90 on
    // a button 60 wide, leaves the bounds.
    send(plain_, QEvent::MouseMove, QPointF(30, 20), Qt::LeftButton);
    EXPECT_TRUE(plain_.isPushIn());
    send(plain_, QEvent::MouseMove, QPointF(90, 20), Qt::LeftButton);
    EXPECT_FALSE(plain_.isPushIn());
    EXPECT_FALSE(plain_.isHovered());
    EXPECT_FALSE(near(render(plain_).pixelColor(45, 20), kPushIn));
    send(plain_, QEvent::MouseButtonRelease, QPointF(90, 20));

    // Exactly two notifications: one for the press and one for leaving. Neither the inner move nor
    // the release outside may add another, and that release must not count as a click.
    EXPECT_EQ(seen, (std::vector<bool> { true, false }));
    EXPECT_EQ(clicks, 0);
}

TEST_F(OVNHoverButtonTest, PushInIsAnObservableProperty)
{
    bool notified = false;
    QObject::connect(&plain_, &OVNHoverButton::pushInChanged, [&notified] { notified = true; });
    // setProperty returns true only for a property declared in the class; an undeclared name would
    // become a dynamic property and return false.
    EXPECT_TRUE(plain_.setProperty("pushIn", true));
    EXPECT_TRUE(notified);
    EXPECT_TRUE(plain_.property("pushIn").toBool());
    notified = false;
    plain_.setPushIn(true);
    EXPECT_FALSE(notified) << "an equal value is no change";
}

TEST_F(OVNHoverButtonTest, TheTooltipIsTheAccessibleName)
{
    plain_.setAccessibleName("Zoom In");
    plain_.show();
    QHelpEvent help(QEvent::ToolTip, QPoint(30, 20), plain_.mapToGlobal(QPoint(30, 20)));
    QApplication::sendEvent(&plain_, &help);
    EXPECT_EQ(QToolTip::text(), "Zoom In");
    // The tooltip belongs to the whole application, so it is hidden here rather than left up for
    // later tests.
    QToolTip::hideText();
}

} // namespace
} // namespace vistrel
