// The panel in Qt's own file dialog, as a user meets it.
#include "Export/ExportPanelTables.h"
#include "Export/ExportTestSupport.h"
#include "Export/ImageExportRunner.h"
#include "Export/OVNImageExportController.h"
#include "Export/Panel/PanelTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// Does nothing unless the environment variable names a folder, so ordinary runs leave no pictures
// behind.
void saveScreenshot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("VISTREL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window->grab().save(folder + "/" + name + ".png");
}

} // namespace

TEST(RealSavePanel, HoldsTheAccessoryAndWritesTheChosenFormat)
{
    forgetExportSettings();
    QWidget window;
    window.resize(1200, 800);
    window.show();
    QTemporaryDir folder;
    ImageExportRunner runner;
    RecordingOwner owner;
    OVNImageExportController controller(&owner, nullptr, runner);

    bool insideDialog = false;
    Qt::WindowModality modality = Qt::NonModal;
    QString nameAfterFormat;
    auto* poll = new QTimer;
    // The dialog can only be reached once it is the active modal widget, so the timer looks again
    // every 10 ms and returns early until then. All results go into locals captured by reference
    // and are checked after the export.
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped first, so the steps below run only once even if later calls process events.
        poll->stop();
        poll->deleteLater();
        modality = dialog->windowModality();
        insideDialog = dialog->isAncestorOf(&controller) && controller.isVisible();
        QComboBox* formats = controller.exportFormatPopUpButton();
        const int png = formats->findData(kExportFormatPNG);
        formats->setCurrentIndex(png);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
        // emitted by hand.
        emit formats->activated(png);
        auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
        // Read before the name is replaced below, so it shows the suffix that the format change
        // alone produced.
        nameAfterFormat = QFileInfo(nameEdit->text()).suffix();
        dialog->setDirectory(folder.path());
        nameEdit->setText("page.png");
        saveScreenshot(dialog, "export-panel");
        // Queued, so the dialog closes only after this slot has returned.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    poll->start(10);

    QSignalSpy finished(&controller, &OVNImageExportController::exportFinished);
    controller.beginSheetForWindowWithImageOptions(&window, quadrantPicture(QSize(400, 300)));
    // The signal may already have arrived while the sheet was being opened; wait() only counts new
    // ones and would then time out.
    ASSERT_TRUE(finished.size() == 1 || finished.wait(300000));
    EXPECT_TRUE(finished.front().front().toBool());
    EXPECT_EQ(modality, Qt::WindowModal);
    EXPECT_TRUE(insideDialog);
    EXPECT_EQ(nameAfterFormat, "png");
    // The controller is a local of this test, so a parent left over from the dialog would still
    // refer to it after the test.
    EXPECT_EQ(controller.parentWidget(), nullptr);
    // A file that cannot be opened gives empty bytes, which readPngInfo rejects, so the assertion
    // below covers a missing file too.
    const auto png = readPngInfo([&] {
        QFile file(folder.filePath("page.png"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    ASSERT_TRUE(png);
    // Both sides of the 400 × 300 picture are scaled by 8.3, so its 4:3 shape is kept.
    EXPECT_EQ(png->size, QSize(3320, 2490));
    EXPECT_EQ(owner.senders.size(), 1u);
}
