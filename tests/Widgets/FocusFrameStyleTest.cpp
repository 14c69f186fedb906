#include "Widgets/FocusFrameStyle.h"
#include "Widgets/OVNHoverButton.h"

#include "Core/SettingsDefaults.h"

#include <QApplication>
#include <QBoxLayout>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vistrel {
namespace {

QPixmap solid(const QColor& color)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(color);
    return pixmap;
}

// How far a pixel lies inside the image's edge.
int depthOf(const QImage& image, int x, int y)
{
    return std::min({ x, y, image.width() - 1 - x, image.height() - 1 - y });
}

// The keyboard focus on a toolbar button shows as a solid frame in the highlight colour along
// its edge and leaves the inside as it was, so it does not look like a chosen tool.
TEST(FocusFrameStyleTest, TheFocusIsAFrameAlongTheEdgeNotAFill)
{
    registerDefaultSettings();
    struct Case {
        const char* name;
        std::function<QAbstractButton*(QWidget*)> make;
    };
    const Case cases[] = {
        { "tool button",
            [](QWidget* parent) {
                auto* button = new QToolButton(parent);
                button->setAutoRaise(true);
                button->setIcon(QIcon(solid(Qt::darkGray)));
                button->setIconSize(QSize(24, 24));
                return button;
            } },
        { "hover button",
            [](QWidget* parent) {
                auto* button = new OVNHoverButton(parent);
                button->setImage(solid(Qt::darkGray));
                button->setFocusPolicy(Qt::StrongFocus);
                return button;
            } },
    };
    FocusFrameStyle style;
    for (const Case& c : cases) {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        QAbstractButton* button = c.make(&window);
        button->setStyle(&style);
        button->setFixedSize(44, 44);
        layout->addWidget(button);
        window.show();
        QApplication::setActiveWindow(&window);
        const QImage plain = button->grab().toImage();
        // Other tests' windows on the same X server may take the activation: given back before
        // the key that moves the focus onto the button, and again before the picture.
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, Qt::Key_Tab);
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(button->hasFocus()) << c.name;
        const QImage focused = button->grab().toImage();
        ASSERT_EQ(plain.size(), focused.size());

        const QColor highlight = button->palette().color(QPalette::Highlight);
        int framePixels = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) == plain.pixel(x, y))
                    continue;
                EXPECT_LE(depthOf(focused, x, y), 6) << c.name << ": changed inside at " << x << "," << y;
                EXPECT_EQ(focused.pixelColor(x, y), highlight) << c.name << " at " << x << "," << y;
                ++framePixels;
            }
        }
        // A closed frame of the frame's width around at least a button 30 pixels wide.
        EXPECT_GE(framePixels, 4 * 30 * FocusFrameStyle::kFrameWidth) << c.name;
    }
}

} // namespace
} // namespace vistrel
