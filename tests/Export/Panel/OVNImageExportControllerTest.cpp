/*
 * Drives the export panel's controller as a user would, from opening the sheet to the finished
 * file, with scripted answers in place of a real save panel. exportPage and exportWith set the
 * answer, open the sheet, let a callback work the controls while it is open, and wait for
 * exportFinished. The fixture holds what the controllers of one test share: the window, the runner
 * and the recorders for the owner and the status messages. Stored settings also carry over from
 * one export to the next within a test, and several tests rely on that.
 */
#include "Export/OVNImageExportController.h"
#include "Core/Settings.h"
#include "Export/ExportPanelTables.h"
#include "Export/ExportTestSupport.h"
#include "Export/ImageExportRunner.h"
#include "Export/OVNPaperPreview.h"
#include "Export/Panel/PanelTestSupport.h"
#include "fakes/Desktop/ScriptedDialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// Five minutes. A wait ends as soon as the signal arrives, so only an export that hangs takes this
// long.
constexpr int kFinishTimeout_ms = 300000;

class ImageExportPanel : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts as a fresh user,
    // whatever an earlier one stored.
    ImageExportPanel() { forgetExportSettings(); }

    // Controllers made in the same test share one runner, which lets a second one find the first
    // one's export still running. They use members of the fixture and must not outlive it.
    std::unique_ptr<OVNImageExportController> makeController()
    {
        return std::make_unique<OVNImageExportController>(&owner, &sink, runner);
    }

    // One export through a new controller; whether it was done.
    bool exportPage(const QImage& page, const std::optional<QString>& answer,
        const std::function<void(OVNImageExportController&)>& whileOpen = {})
    {
        // This controller is gone when the function returns. A test that compares the recorded
        // sender with its controller has to keep its own and call exportWith.
        const auto controller = makeController();
        return exportWith(*controller, page, answer, whileOpen);
    }

    // An answer of std::nullopt cancels the panel. The result is the flag sent with
    // exportFinished, and a timeout also counts as false.
    bool exportWith(OVNImageExportController& controller, const QImage& page, const std::optional<QString>& answer,
        const std::function<void(OVNImageExportController&)>& whileOpen = {})
    {
        dialogs.savePanelAnswers = { answer };
        // The lambda refers to this call's parameters and stays in dialogs after the return, so it
        // must be replaced before another panel opens. Each call of exportWith does so.
        dialogs.whileOpen = [&] {
            if (whileOpen)
                whileOpen(controller);
        };
        // The spy has to be in place before the sheet opens, because an export that is cancelled
        // or refused may finish inside that call. For the same reason the list is checked first:
        // wait only notices signals that arrive after it starts.
        QSignalSpy finished(&controller, &OVNImageExportController::exportFinished);
        controller.beginSheetForWindowWithImageOptions(&window, page);
        if (finished.isEmpty() && !finished.wait(kFinishTimeout_ms))
            return false;
        return finished.front().front().toBool();
    }

    QByteArray fileAt(const QString& name) const
    {
        // A missing file gives the same empty array as an empty one, and the readers then return
        // nothing.
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Qt emits activated only when the user picks an entry, not for setCurrentIndex, so it is sent
    // by hand. The index is set first so that a slot reading the chooser finds the new choice.
    static void choose(QComboBox* chooser, int index)
    {
        chooser->setCurrentIndex(index);
        emit chooser->activated(index);
    }
    // As with choose, setText alone does not emit textEdited, which Qt keeps for typing by the
    // user.
    static void type(QLineEdit* field, const QString& text)
    {
        field->setText(text);
        emit field->textEdited(text);
    }
    // The Custom paper at a size typed in the unit.
    static void typeCustom(
        OVNImageExportController& controller, const QString& width, const QString& height, qint64 unit)
    {
        // The order matters. Custom comes first because a fixed paper disables the size fields and
        // sets the unit to inches. The unit comes before the numbers because changing it converts
        // the size already entered: 4 typed in inches would turn into 101.6 in millimetres.
        choose(controller.exportMediaPopUpButton(), 6);
        choose(controller.exportUnitPopUpButton(), controller.exportUnitPopUpButton()->findData(unit));
        type(controller.exportWidthTextField(), width);
        type(controller.exportHeightTextField(), height);
    }
    static void chooseFormat(OVNImageExportController& controller, qint64 format)
    {
        // Looked up by its data, so the helper does not depend on the order of the entries.
        choose(controller.exportFormatPopUpButton(), controller.exportFormatPopUpButton()->findData(format));
    }
    static void setKeepAspect(OVNImageExportController& controller, bool on)
    {
        // setChecked emits toggled but not clicked, so the click is sent separately.
        controller.exportKeepAspectButton()->setChecked(on);
        emit controller.exportKeepAspectButton()->clicked(on);
    }

    QWidget window;
    ScriptedDialogService dialogs;
    ImageExportRunner runner;
    RecordingOwner owner;
    RecordingStatusSink sink;
    QTemporaryDir folder;
    // Its 4:3 proportions differ from A4's, so keeping the aspect ratio and filling the paper give
    // different sizes.
    const QImage page4000x3000 = quadrantPicture(QSize(4000, 3000));
};

} // namespace

TEST_F(ImageExportPanel, AFreshUserGetsTheDefaultsAndStoredValuesReplaceThem)
{
    auto controller = makeController();
    // The size starts at 3.5 x 2.1 although the chosen paper is entry 0. An export with these
    // defaults is still made on A4, as the test of the four formats shows.
    EXPECT_EQ(controller->exportSizeWidth(), 3.5);
    EXPECT_EQ(controller->exportSizeHeight(), 2.1);
    EXPECT_EQ(controller->exportFormat(), kExportFormatPDF);
    EXPECT_EQ(controller->exportUnit(), kExportUnitInches);
    EXPECT_EQ(controller->exportMedia(), 0);
    EXPECT_EQ(controller->exportKeepAspect(), 1);
    EXPECT_TRUE(controller->exportKeepAspectButton()->isChecked());
    ASSERT_EQ(controller->exportMediaPopUpButton()->count(), 7);
    EXPECT_EQ(controller->exportMediaPopUpButton()->itemText(3), "ID Card (3.5x2.1 in)");

    // The height is left out on purpose: the 2.1 expected below shows that each missing value
    // falls back to its own default.
    setSettingDouble("imageExportSizeWidth", 10.5);
    setSettingInteger("imageExportFormat", kExportFormatTIFF);
    setSettingInteger("imageExportUnit", kExportUnitMillimeters);
    setSettingInteger("imageExportMedia", 6);
    setSettingInteger("imageExportKeepAspect", 0);
    controller = makeController();
    EXPECT_EQ(controller->exportSizeWidth(), 10.5);
    EXPECT_EQ(controller->exportSizeHeight(), 2.1);
    EXPECT_EQ(controller->exportFormat(), kExportFormatTIFF);
    EXPECT_EQ(controller->exportUnit(), kExportUnitMillimeters);
    EXPECT_EQ(controller->exportMedia(), 6);
    EXPECT_FALSE(controller->exportKeepAspectButton()->isChecked());
}

TEST_F(ImageExportPanel, AFixedPaperComesInInchesAndLandscapeWithTheSizeFieldsDisabled)
{
    const auto controller = makeController();
    // Without this step the checks below could pass on the defaults alone, which are already
    // inches and 3.5 x 2.1.
    typeCustom(*controller, "10", "20", kExportUnitCentimeters);
    choose(controller->exportMediaPopUpButton(), 3);
    EXPECT_EQ(controller->exportUnit(), kExportUnitInches);
    EXPECT_EQ(controller->exportUnitPopUpButton()->currentData().toLongLong(), kExportUnitInches);
    EXPECT_EQ(controller->exportWidthTextField()->text(), "3.5");
    EXPECT_EQ(controller->exportHeightTextField()->text(), "2.1");
    EXPECT_FALSE(controller->exportWidthTextField()->isEnabled());
    EXPECT_FALSE(controller->exportHeightTextField()->isEnabled());
    EXPECT_FALSE(controller->exportUnitPopUpButton()->isEnabled());
    // The sizes come from single-precision values. 2.1f widened to double is not equal to 2.1, so
    // the exact comparison needs float literals.
    EXPECT_EQ(controller->paperPreview()->paperSize(), QSizeF(3.5f, 2.1f));

    // Custom keeps what the fixed paper left and lets it be changed.
    choose(controller->exportMediaPopUpButton(), 6);
    EXPECT_TRUE(controller->exportWidthTextField()->isEnabled());
    EXPECT_EQ(controller->exportWidthTextField()->text(), "3.5");
}

TEST_F(ImageExportPanel, ChangingTheUnitConvertsTheSize)
{
    const auto controller = makeController();
    typeCustom(*controller, "4", "3", kExportUnitInches);
    const QSizeF preview = controller->paperPreview()->paperSize();
    // Entry 2 is millimetres: 4 x 25.4 = 101.6 and 3 x 25.4 = 76.2.
    choose(controller->exportUnitPopUpButton(), 2);
    EXPECT_EQ(controller->exportWidthTextField()->text(), "101.6");
    EXPECT_EQ(controller->exportHeightTextField()->text(), "76.2");
    EXPECT_NEAR(controller->mediaSizeInUnit(kExportUnitInches).width(), 4.0, 1e-9);
    EXPECT_NEAR(controller->mediaSizeInUnit(kExportUnitCentimeters).height(), 7.62, 1e-9);
    // The paper is still as large as before, so the preview must not move when only the unit
    // changes.
    EXPECT_EQ(controller->paperPreview()->paperSize(), preview);
}

TEST_F(ImageExportPanel, DefaultsTurnThePageIntoA4AtItsProportionsAt300DpiInEveryFormat)
{
    struct Case {
        qint64 format;
        QString name;
    };
    for (const Case& c : { Case { kExportFormatPNG, "a4.png" }, Case { kExportFormatJPEG, "a4.jpg" },
             Case { kExportFormatTIFF, "a4.tiff" }, Case { kExportFormatPDF, "a4.pdf" } }) {
        ASSERT_TRUE(exportPage(page4000x3000, folder.filePath(c.name), [&](OVNImageExportController& controller) {
            chooseFormat(controller, c.format);
        })) << c.name.toStdString();
        const QString path = folder.filePath(c.name);
        if (c.format == kExportFormatPNG) {
            const auto png = readPngInfo(fileAt(c.name));
            ASSERT_TRUE(png);
            // The paper's short side sets the limit: 8.3 in x 300 = 2490 pixels high, and 2490 x 4
            // / 3 = 3320 wide. The file holds just the scaled page, without margins to fill the
            // rest of the paper.
            EXPECT_EQ(png->size, QSize(3320, 2490));
            // Unit 1 means pixels per metre in PNG, and 300 / 0.0254 is 11811.
            EXPECT_EQ(png->unit, 1);
            EXPECT_EQ(png->pixelsPerUnitX, 11811u); // 300 dpi
            EXPECT_EQ(png->pixelsPerUnitY, 11811u);
        } else if (c.format == kExportFormatJPEG) {
            const auto jpeg = readJpegInfo(fileAt(c.name));
            ASSERT_TRUE(jpeg);
            EXPECT_EQ(jpeg->size, QSize(3320, 2490));
            // In a JFIF header, unit 1 means dots per inch.
            EXPECT_EQ(jpeg->densityUnit, 1);
            EXPECT_EQ(jpeg->density, QSize(300, 300));
        } else if (c.format == kExportFormatTIFF) {
            const auto info = toolOutput("tiffinfo", { path });
            ASSERT_TRUE(info);
            EXPECT_TRUE(info->contains("Image Width: 3320 Image Length: 2490")) << info->toStdString();
            EXPECT_TRUE(info->contains("Resolution: 300, 300 pixels/inch")) << info->toStdString();
            EXPECT_TRUE(info->contains("Compression Scheme: LZW")) << info->toStdString();
        } else {
            // A PDF measures in points of 1/72 inch, so 8.3 in become 597.6 and 11.0667 in become
            // 796.8.
            const auto info = toolOutput("pdfinfo", { path });
            ASSERT_TRUE(info);
            // 11.066… × 8.3 in.
            EXPECT_TRUE(QRegularExpression("Page size:\\s+796\\.8 x 597\\.6 pts").match(*info).hasMatch())
                << info->toStdString();
        }
    }
    // The owner is called once for each of the four successful exports.
    EXPECT_EQ(owner.senders.size(), 4u);
}

TEST_F(ImageExportPanel, CustomMillimetresWithoutKeepAspectStretchTheCutPixelSize)
{
    ASSERT_TRUE(exportPage(page4000x3000, folder.filePath("custom.png"), [](OVNImageExportController& controller) {
        chooseFormat(controller, kExportFormatPNG);
        typeCustom(controller, "210", "297", kExportUnitMillimeters);
        setKeepAspect(controller, false);
    }));
    const auto png = readPngInfo(fileAt("custom.png"));
    ASSERT_TRUE(png);
    // 210 / 25.4 x 300 is 2480.3 and 297 / 25.4 x 300 is 3507.9. Both are cut, so the height is
    // 3507 and not 3508.
    EXPECT_EQ(png->size, QSize(2480, 3507));
    EXPECT_EQ(png->pixelsPerUnitX, 11811u);
    const QImage written(folder.filePath("custom.png"));
    // Stretched: the page's quadrants meet in the middle of the portrait paper.
    EXPECT_TRUE(nearColor(written.pixel(620, 870), kTopLeft, 8));
    EXPECT_TRUE(nearColor(written.pixel(1860, 2630), kBottomRight, 8));
}

TEST_F(ImageExportPanel, ASuccessfulExportGoesBackToCaptureAndACancelDoesNot)
{
    // The cancelled export runs first, so the recorders can be checked while they are still empty.
    EXPECT_FALSE(exportPage(page4000x3000, std::nullopt));
    EXPECT_TRUE(owner.senders.empty());
    EXPECT_TRUE(sink.events.isEmpty());
    ASSERT_EQ(dialogs.accessoryPanels.size(), 1u);
    const AccessorySavePanelRequest& request = dialogs.accessoryPanels.front();
    // The digits change from run to run, so only the shape of the name is checked.
    EXPECT_TRUE(QRegularExpression("^SCAN_\\d{4}-\\d\\d-\\d\\d-\\d{6}$").match(request.panel.proposedName).hasMatch())
        << request.panel.proposedName.toStdString();
    EXPECT_EQ(request.panel.allowedFileTypes, QStringList({ "pdf" }));
    EXPECT_EQ(request.panel.prompt, "Export");
    EXPECT_EQ(request.panel.message, "Export The Image");

    const auto controller = makeController();
    ASSERT_TRUE(exportWith(*controller, page4000x3000, folder.filePath("done.pdf")));
    ASSERT_EQ(owner.senders.size(), 1u);
    // Compared by address, which is why this controller is kept alive here.
    EXPECT_EQ(owner.senders.front(), controller.get());
    // The busy message has to end before the success message appears.
    EXPECT_EQ(sink.events, QStringList({ "began: Exporting the page…", "ended", "Page exported: done.pdf" }));
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(ImageExportPanel, EveryEndOfThePanelStoresTheChoicesAndAFixedPaperComesBackLandscape)
{
    // Cancelled on purpose: the choices must be stored even though nothing is exported.
    EXPECT_FALSE(exportPage(page4000x3000, std::nullopt, [](OVNImageExportController& controller) {
        chooseFormat(controller, kExportFormatJPEG);
        choose(controller.exportMediaPopUpButton(), 1);
        // Paper 1 comes as 8.3 x 5.8, so the swap makes it 5.8 x 8.3, and that is the size
        // expected in the settings.
        emit controller.exportSwapButton()->clicked();
        setKeepAspect(controller, false);
    }));
    EXPECT_EQ(settingInteger("imageExportFormat"), kExportFormatJPEG);
    EXPECT_EQ(settingInteger("imageExportMedia"), 1);
    EXPECT_EQ(settingInteger("imageExportKeepAspect"), 0);
    // The values pass through single precision, and 5.8f widened to double differs from 5.8, so
    // the expected numbers take the same way.
    EXPECT_EQ(settingFloat("imageExportSizeWidth"), double(5.8f));
    EXPECT_EQ(settingFloat("imageExportSizeHeight"), double(8.3f));

    // No callback here: format, paper and aspect setting all come from what the cancelled export
    // stored.
    ASSERT_TRUE(exportPage(page4000x3000, folder.filePath("a5.jpg")));
    const auto jpeg = readJpegInfo(fileAt("a5.jpg"));
    ASSERT_TRUE(jpeg);
    // The swap is not kept for a fixed paper, which is back at 8.3 x 5.8: 2490 x 1740 pixels at
    // 300 dpi. With the aspect setting stored as off, the page fills all of it.
    EXPECT_EQ(jpeg->size, QSize(2490, 1740));
}

TEST_F(ImageExportPanel, TheExtensionFollowsTheFormatAndIsAddedWhenTypedWithout)
{
    ASSERT_TRUE(exportPage(page4000x3000, folder.filePath("page"), [](OVNImageExportController& controller) {
        chooseFormat(controller, kExportFormatPNG);
        chooseFormat(controller, kExportFormatTIFF);
    }));
    // One entry for each change made while the panel is open. The first extension of a list is the
    // one added to a bare name, so "page" becomes "page.tiff".
    EXPECT_EQ(dialogs.accessoryFileTypes, std::vector<QStringList>({ { "png" }, { "tiff", "tif" } }));
    EXPECT_TRUE(readTiffInfo(fileAt("page.tiff")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("page")));
    // A name with one of the format's extensions stays as typed.
    ASSERT_TRUE(exportPage(page4000x3000, folder.filePath("other.TIF")));
    // TIFF is still the stored format, and the extension is matched without regard to case, so
    // nothing is appended to ".TIF".
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("other.TIF")));
}

TEST_F(ImageExportPanel, AFailedWriteIsReportedWithItsReasonAndStaysOnThePage)
{
    const QString gone = folder.filePath("gone");
    // The folder has to exist at first, so that the write fails because of the removal and not
    // because of a path that was never there.
    ASSERT_TRUE(QDir().mkpath(gone));
    // The folder is removed while the panel is open.
    EXPECT_FALSE(exportPage(page4000x3000, QDir(gone).filePath("page.pdf"),
        [&](OVNImageExportController&) { QDir(gone).removeRecursively(); }));
    EXPECT_TRUE(owner.senders.empty());
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors.front().localizedDescription, "The page could not be saved as “page.pdf”.");
    // The reason comes from the system and its wording varies, so it is not compared. The text
    // only has to be longer than its fixed ending, which shows that some reason stands in front of
    // it.
    EXPECT_GT(dialogs.errors.front().recoverySuggestion.size(),
        QString(". Choose another folder or free some space, then export again.").size());
    // The busy message still ends, but no success message follows. The folder must not be created
    // again either.
    EXPECT_EQ(sink.events, QStringList({ "began: Exporting the page…", "ended" }));
    EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST_F(ImageExportPanel, BadSizesEndWithAClearMessageAndNoFile)
{
    struct Case {
        QString width, height;
        QString message;
    };
    const QString tooSmall = "No file was written: the paper size is too small.";
    // The first four widths are zero, negative or not a number, and the fifth case has a height
    // that is positive but still refused. A million inches passes the size check and only fails in
    // the encoder, hence the other message.
    const Case cases[] = {
        { "0", "5", tooSmall },
        { "-3", "5", tooSmall },
        { "nan", "5", tooSmall },
        { "abc", "5", tooSmall },
        { "5", "0.005", tooSmall },
        { "1000000", "1000000", "The page could not be encoded as PNG." },
    };
    for (const Case& c : cases) {
        // Errors add up in the recorder, so it is emptied to allow a count of exactly one per
        // case.
        dialogs.errors.clear();
        EXPECT_FALSE(exportPage(page4000x3000, folder.filePath("bad.png"), [&](OVNImageExportController& controller) {
            chooseFormat(controller, kExportFormatPNG);
            typeCustom(controller, c.width, c.height, kExportUnitInches);
        })) << c.width.toStdString();
        ASSERT_EQ(dialogs.errors.size(), 1u) << c.width.toStdString();
        EXPECT_EQ(dialogs.errors.front().localizedDescription, c.message) << c.width.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("bad.png"))) << c.width.toStdString();
    }
    EXPECT_TRUE(owner.senders.empty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(ImageExportPanel, AnUnknownStoredFormatAllowsEveryExtensionAndWritesNothing)
{
    // Written straight into the settings because it stands for a format the panel does not know.
    setSettingInteger("imageExportFormat", 7);
    EXPECT_FALSE(exportPage(page4000x3000, folder.filePath("page.xyz")));
    ASSERT_EQ(dialogs.accessoryPanels.size(), 1u);
    // An empty list places no limit on the extension.
    EXPECT_TRUE(dialogs.accessoryPanels.front().panel.allowedFileTypes.isEmpty());
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors.front().localizedDescription, "No file was written: the format is unknown.");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
    // Closing the panel stores the choices again, and this must not replace the unknown value with
    // a known one.
    EXPECT_EQ(settingInteger("imageExportFormat"), 7);
}

TEST_F(ImageExportPanel, APageOfZeroSizeOpensNoPanel)
{
    // The finish signal is still needed when no panel opens, or exportWith would sit out its whole
    // timeout.
    EXPECT_FALSE(exportPage(QImage(), folder.filePath("page.pdf")));
    EXPECT_TRUE(dialogs.accessoryPanels.empty());
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors.front().localizedDescription, "There is no page to export.");
}

TEST_F(ImageExportPanel, ExportsRunInTheBackgroundOneAtATime)
{
    const auto first = makeController();
    QSignalSpy firstFinished(first.get(), &OVNImageExportController::exportFinished);
    dialogs.savePanelAnswers = { folder.filePath("first.png") };
    dialogs.whileOpen = [&] { chooseFormat(*first, kExportFormatPNG); };
    // Called directly because exportWith would wait for the end, and the test needs the time in
    // between.
    first->beginSheetForWindowWithImageOptions(&window, page4000x3000);
    // The panel has returned while the page is still being written.
    EXPECT_TRUE(runner.isRunning());
    EXPECT_TRUE(firstFinished.isEmpty());

    dialogs.whileOpen = {};
    EXPECT_FALSE(exportPage(page4000x3000, folder.filePath("second.png")));
    // The second attempt is turned away before a panel opens, so the count is still that of the
    // first export. The user is told through a status message.
    EXPECT_EQ(dialogs.accessoryPanels.size(), 1u);
    EXPECT_TRUE(sink.events.contains("An export is still running: Wait until it has finished, then export again."))
        << sink.events.join("\n").toStdString();

    // The refused attempt must not disturb the first export, which still finishes and writes its
    // file.
    ASSERT_TRUE(firstFinished.wait(kFinishTimeout_ms));
    EXPECT_TRUE(firstFinished.front().front().toBool());
    EXPECT_FALSE(runner.isRunning());
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("first.png")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("second.png")));
}

TEST_F(ImageExportPanel, EveryControlIsNamedForScreenReadersAndHasItsNameAsTooltip)
{
    const auto controller = makeController();
    // The order here must match that of the expected names below.
    const QList<QWidget*> controls { controller->exportFormatPopUpButton(), controller->exportMediaPopUpButton(),
        controller->exportUnitPopUpButton(), controller->exportWidthTextField(), controller->exportHeightTextField(),
        controller->exportKeepAspectButton(), controller->exportSwapButton(), controller->paperPreview() };
    QStringList names;
    for (QWidget* control : controls) {
        EXPECT_FALSE(control->accessibleName().isEmpty());
        EXPECT_EQ(control->toolTip(), control->accessibleName());
        names << control->accessibleName();
    }
    EXPECT_EQ(names,
        QStringList({ "Format", "Paper", "Unit", "Width", "Height", "Keep Aspect Ratio", "Swap Width and Height",
            "Paper Preview" }));
}
