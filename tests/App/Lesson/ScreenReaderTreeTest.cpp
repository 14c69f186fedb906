/*
 * Compares what a screen reader's client gets over the accessibility bus with what the window
 * shows. The test first brings the window into a busy state, then has a Python client in a second
 * process read the tree once, and checks the resulting list of nodes against the widgets. Since
 * there is a single reading, the widgets have to keep their state from then until the comparisons
 * are done. The popover is the exception: it may close by itself, so it is also checked inside
 * this process, and on the bus only if it stayed open.
 */
#include "App/Lesson/LessonRig.h"

#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/CaptureLeftToolbar.h"
#include "Capture/UI/OVNCameraController.h"
#include "Capture/UI/OVNDeviceSettings.h"
#include "Capture/UI/OVNImageTunePopover.h"
#include "Capture/UI/OVNIntervalTimer.h"
#include "Capture/UI/OVNValueSlider.h"
#include "Widgets/OVNHoverButton.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>

#include <map>
#include <optional>

namespace vistrel::test {
namespace {

// One accessible object as atspi_tree.py reports it.
struct Node {
    // Names of the ancestors, the nearest one last and the object itself left out: a control of
    // the popover has "Image Tune" at the end of its path.
    QStringList path;
    QString role;
    QString name;
    QString description;
    bool showing = false;
    bool enabled = false;
    // Empty for an object that reports no value, which keeps it apart from a slider standing at 0.
    std::optional<double> value;
    double minimum = 0;
    double maximum = 0;
};

// Sees a widget hide.
class HideWatch : public QObject {
public:
    // Stays true once set, so a popover that closed and opened again still counts as hidden.
    bool hidden = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            hidden = true;
        // The event goes on to the widget; the filter just looks.
        return false;
    }
};

class ScreenReaderTreeTest : public LessonRig {
protected:
    void SetUp() override
    {
        // The check comes before the rig is built. TearDown runs after a skip too, where the base
        // class merely resets two empty pointers.
        if (qEnvironmentVariable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != QLatin1String("1"))
            GTEST_SKIP() << "no accessibility bus (test.sh starts one)";
        // Numbers are read in the user's language; the expected texts are English ones.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LessonRig::SetUp();
    }
    void TearDown() override
    {
        // The window goes before the locale changes back, so no widget of this test sees the
        // switch. The locale is global to the process and would otherwise leak into later tests.
        LessonRig::TearDown();
        QLocale::setDefault(QLocale::system());
    }

    // The whole tree of this process, read over the accessibility bus while the window answers.
    std::vector<Node> readTree()
    {
        const QString script
            = qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/tests/App/Lesson/atspi_tree.py");
        // The client asks this very process for its objects, so the event loop must keep turning
        // while it runs. A blocking waitForFinished would leave its calls unanswered; waiting on
        // the process state does not.
        QProcess client;
        client.start(
            QStringLiteral("/usr/bin/python3"), { script, QString::number(QCoreApplication::applicationPid()) });
        // EXPECT rather than ASSERT, as a fatal assertion cannot be used in a function that
        // returns a value. After a failed client the list may be empty, which the caller checks.
        EXPECT_TRUE(client.waitForStarted());
        EXPECT_TRUE(waitUntil([&] { return client.state() == QProcess::NotRunning; }, std::chrono::seconds(90)));
        EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
        std::vector<Node> nodes;
        for (const QByteArray& line : client.readAllStandardOutput().split('\n')) {
            // One JSON object to a line. The empty piece after the last newline does not parse,
            // gives an empty object and is skipped.
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (object.isEmpty())
                continue;
            Node node;
            node.path = object.value("path").toVariant().toStringList();
            node.role = object.value("role").toString();
            node.name = object.value("name").toString();
            node.description = object.value("description").toString();
            node.showing = object.value("showing").toBool();
            node.enabled = object.value("enabled").toBool();
            if (object.contains("value")) {
                node.value = object.value("value").toDouble();
                node.minimum = object.value("minimum").toDouble();
                node.maximum = object.value("maximum").toDouble();
            }
            nodes.push_back(node);
        }
        return nodes;
    }

    // Returns the first match in tree order, or null. The pointer leads into the given vector, so
    // it is good only as long as that vector lives unchanged.
    static const Node* named(const std::vector<Node>& nodes, const QString& name, const QString& role)
    {
        for (const Node& node : nodes) {
            if (node.name == name && node.role == role)
                return &node;
        }
        return nullptr;
    }
};

// A screen reader's view of a lesson's window with the movie recording, the interval window
// and the image-tune popover open and two dialogs opened and closed again.
TEST_F(ScreenReaderTreeTest, TheTreeReadsAsTheWindowShows)
{
    // The settings and the about panel are opened and closed just to show, at the end of the test,
    // that closed dialogs leave nothing behind in the tree.
    OVNDeviceSettings* settings = camera().deviceSettings();
    settings->show();
    ASSERT_TRUE(waitUntil([&] { return settings->isVisible(); }));
    settings->reject();
    app().mainWindow()->findChild<QAbstractButton*>(QStringLiteral("btnAbout"))->click();
    QWidget* about = nullptr;
    // The panel is found by its class name among the visible top-level widgets, so its header is
    // not needed here.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("vistrel::OVNAboutPanel"))
            about = top;
    }
    ASSERT_TRUE(about);
    about->close();

    CaptureBottomToolbar* bottom = camera().bottomToolbar();
    bottom->btnRecord()->click();
    ASSERT_TRUE(waitUntil([&] { return camera().recording(); }));
    ASSERT_TRUE(waitForPictures(5));
    // These timers stand still until they are advanced by hand; one interval brings the recording
    // time up to date.
    advanceCameraTimers(OVNCameraController::kVideoInfoInterval);
    ASSERT_TRUE(bottom->recTime()->isVisible());
    bottom->btnSelfTimer()->click();
    ASSERT_TRUE(waitUntil([&] { return camera().intervalTimer() && camera().intervalTimer()->isVisible(); }));

    struct SliderCase {
        OVNValueSlider* slider;
        int position;
        QString text;
        double value;
        double minimum;
        double maximum;
    };
    CaptureLeftToolbar* left = camera().leftToolbar();
    // Position, then the text and number expected for it. Rotation is the position less 180, so
    // 270 reads as 90°. For brightness, 20 reads as 0 and 35 as 1.5, a tenth of an EV to the step.
    // The zoom text is rounded: 1.366 reads as 1.4×.
    const SliderCase sliders[] = {
        { left->sliderZoom(), 15, QStringLiteral("1.4×"), 1.366, 1, 8 },
        { left->sliderBrightness(), 20, QStringLiteral("0.0 EV"), 0, -2, 2 },
        { left->sliderRotate(), 180, QStringLiteral("0°"), 0, -180, 180 },
        { left->sliderRotate(), 270, QStringLiteral("90°"), 90, -180, 180 },
        { left->sliderBrightness(), 35, QStringLiteral("1.5 EV"), 1.5, -2, 2 },
    };
    // The tree is read after all positions are set, so a slider with two rows is compared with its
    // later one: 90° for rotation, 1.5 EV for brightness. The pointers lead into the array above.
    std::map<QString, const SliderCase*> lastOfSlider;
    for (const SliderCase& c : sliders) {
        c.slider->setValue(c.position);
        lastOfSlider[c.slider->accessibleName()] = &c;
    }

    // A popup closes when another window takes the activation, as other tests' windows on this
    // X server may at any time. So the popover is looked for in what the bus reads from at once
    // after it opens, with no event in between, and on the bus when it stayed open meanwhile.
    OVNImageTunePopover* popover = camera().popImageTune();
    HideWatch watch;
    // Watched from before the opening, so a close at any moment up to the end of the reading is
    // noticed.
    popover->installEventFilter(&watch);
    bottom->btnImageTune()->click();
    ASSERT_TRUE(popover->isShown());
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(popover);
    ASSERT_TRUE(application && face);
    // The link is checked both ways, from the application down to the popover and from the popover
    // up to its parent.
    const int index = application->indexOfChild(face);
    ASSERT_GE(index, 0) << "the open popover is not one of the application's children";
    EXPECT_EQ(application->child(index), face);
    EXPECT_EQ(face->parent(), application);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Image Tune"));
    QStringList controls;
    for (int i = 0; i < face->childCount(); ++i)
        controls << face->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(controls.contains(QStringLiteral("WB Temp"))) << controls.join(", ").toStdString();
    EXPECT_TRUE(controls.contains(QStringLiteral("Auto White Balance"))) << controls.join(", ").toStdString();

    // Events run during this call, so the popover may close in the middle of it.
    const std::vector<Node> tree = readTree();
    popover->removeEventFilter(&watch);
    ASSERT_FALSE(tree.empty());

    if (!watch.hidden) {
        const Node* pane = nullptr;
        for (const Node& node : tree) {
            // A push button of the same name is passed over, so that it is not taken for the
            // popover.
            if (node.name == QLatin1String("Image Tune") && node.role != QLatin1String("push button"))
                pane = &node;
        }
        ASSERT_TRUE(pane) << "no image-tune popover in the tree";
        EXPECT_TRUE(pane->showing);
        const Node* wb = named(tree, QStringLiteral("WB Temp"), QStringLiteral("slider"));
        ASSERT_TRUE(wb);
        EXPECT_EQ(wb->path.last(), QStringLiteral("Image Tune"));
        // The test camera has no white balance: both read as unavailable, with no temperature.
        EXPECT_FALSE(wb->enabled);
        EXPECT_EQ(wb->description, QStringLiteral("Not available"));
        const Node* automatic = named(tree, QStringLiteral("Auto White Balance"), QStringLiteral("check box"));
        ASSERT_TRUE(automatic);
        EXPECT_EQ(automatic->path.last(), QStringLiteral("Image Tune"));
        EXPECT_FALSE(automatic->enabled);
    }

    // Sliders in their own units and words, as they are now.
    for (const auto& [name, c] : lastOfSlider) {
        // The name used as the key is the slider's accessible name, the same one the bus reports.
        const Node* node = named(tree, name, QStringLiteral("slider"));
        ASSERT_TRUE(node) << name.toStdString();
        EXPECT_TRUE(node->enabled) << name.toStdString();
        EXPECT_EQ(node->description, c->text) << name.toStdString();
        ASSERT_TRUE(node->value) << name.toStdString();
        // The expected zoom is given to three decimals, hence the tolerance; the limits are
        // compared as exact doubles.
        EXPECT_NEAR(*node->value, c->value, 0.001) << name.toStdString();
        EXPECT_DOUBLE_EQ(node->minimum, c->minimum) << name.toStdString();
        EXPECT_DOUBLE_EQ(node->maximum, c->maximum) << name.toStdString();
    }

    // The interval window reads as a window under its title, beside the main one.
    const Node* intervalWindow = named(tree, QStringLiteral("Self Timer"), QStringLiteral("frame"));
    ASSERT_TRUE(intervalWindow) << "no interval window in the tree";
    // A path of one entry means the window hangs directly under the application, not inside the
    // main window.
    EXPECT_EQ(intervalWindow->path.size(), 1);
    EXPECT_TRUE(intervalWindow->showing);

    // The time and count labels: a name and the text they show.
    OVNIntervalTimer* interval = camera().intervalTimer();
    const std::pair<QString, QLabel*> labels[] = {
        { QStringLiteral("Recording Time"), bottom->recTime() },
        { QStringLiteral("Total Time"), interval->findChild<QLabel*>(QStringLiteral("textTotalTime")) },
        { QStringLiteral("Shots Taken"), interval->findChild<QLabel*>(QStringLiteral("textProgress")) },
        { QStringLiteral("Time Left"), interval->findChild<QLabel*>(QStringLiteral("textRemainTime")) },
    };
    for (const auto& [name, label] : labels) {
        ASSERT_TRUE(label) << name.toStdString();
        const Node* node = named(tree, name, QStringLiteral("label"));
        ASSERT_TRUE(node) << name.toStdString();
        EXPECT_TRUE(node->showing) << name.toStdString();
        // Without this, a label and a description that are both empty would pass as equal.
        EXPECT_FALSE(label->text().isEmpty()) << name.toStdString();
        // The label is read now, the node earlier. The camera controller's timers have not been
        // advanced in between.
        EXPECT_EQ(node->description, label->text()) << name.toStdString();
    }
    // The loop above has already asserted that this node exists, so the pointer can be followed. A
    // text such as 00:00:01 matches.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                    .match(named(tree, QStringLiteral("Recording Time"), QStringLiteral("label"))->description)
                    .hasMatch());

    // The closed dialogs are gone, their lists with them.
    for (const Node& node : tree) {
        EXPECT_NE(node.role, QStringLiteral("dialog")) << node.name.toStdString();
        // An entry of this name may remain in the tree as long as it is not showing.
        EXPECT_FALSE(node.name == QLatin1String("Deutsch") && node.showing) << node.path.join('/').toStdString();
    }

    popover->hide();
    // The recording is ended and waited for here, so that the rig is not taken down in the middle
    // of a movie.
    bottom->btnRecord()->click();
    EXPECT_TRUE(waitUntil([&] { return !camera().recording(); }));
}

} // namespace
} // namespace vistrel::test
