/*
 * Drives the export panel's searchable-PDF switch and its two language choosers through scripted
 * dialogs, from the user's choice to the written file. The fixture renders a page whose text is
 * known, and exportWith runs one export, with one hook while the panel is open and another once
 * the export has begun. The tests then check stored settings, the text Poppler reads back, the
 * progress dialog, the status messages and the owner's calls.
 */
#include "Core/Settings.h"
#include "Export/ExportPanelTables.h"
#include "Export/ExportTestSupport.h"
#include "Export/ImageExportRunner.h"
#include "Export/OVNImageExportController.h"
#include "Export/Panel/PanelTestSupport.h"
#include "OCR/OcrLanguageTable.h"
#include "fakes/Desktop/ScriptedDialogService.h"
#include "support/OcrPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// Five minutes, since recognition runs for real and a slow machine must not fail the test.
constexpr int kFinishTimeout_ms = 300000;

class SearchablePanel : public ::testing::Test {
protected:
    // Settings outlive a single test, so they are cleared before any controller is made. The
    // language key is not among those forgetExportSettings removes and needs its own call.
    SearchablePanel()
    {
        forgetExportSettings();
        removeSetting("ocrLanguage");
        // Fills page and text together; text is what the recognised output is later measured
        // against.
        page = renderProsePage(QSize(1500, 1000), 28, &text);
    }

    // The objects passed in are fixture members, so they outlive the controller, which each test
    // holds as a local.
    std::unique_ptr<OVNImageExportController> makeController()
    {
        return std::make_unique<OVNImageExportController>(&owner, &sink, runner, nullptr, &languages);
    }

    // Picks an entry as a user would. It returns void because ASSERT_GE requires that; a failed
    // assertion leaves only this helper, and the calling test goes on.
    static void choose(QComboBox* chooser, const QString& text)
    {
        const int index = chooser->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        chooser->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, so a handler on that signal would miss
        // the choice.
        emit chooser->activated(index);
    }
    static void setSearchable(OVNImageExportController& controller, bool on)
    {
        // setChecked emits toggled but not clicked, so clicked is sent separately.
        controller.exportSearchableButton()->setChecked(on);
        emit controller.exportSearchableButton()->clicked(on);
    }

    // Runs the panel, confirmed with the name, the choices made while it is open; whether the
    // export was done.
    bool exportWith(OVNImageExportController& controller, const QString& name, const std::function<void()>& whileOpen,
        const std::function<void()>& whileRunning = {})
    {
        // The answer and the hook must be in place before the sheet opens, because the scripted
        // dialog has no user to wait for.
        dialogs.savePanelAnswers = { folder.filePath(name) };
        dialogs.whileOpen = whileOpen;
        // Created before the export starts, so that a signal sent during the opening call is still
        // recorded.
        QSignalSpy finished(&controller, &OVNImageExportController::exportFinished);
        controller.beginSheetForWindowWithImageOptions(&window, page);
        // Runs right after the opening call returns, without processing events in between, so the
        // hook sees the export before its finish is delivered by the event loop.
        if (whileRunning)
            whileRunning();
        // The spy is checked first because wait() needs a new signal. A timeout also returns
        // false, so false alone does not prove that the export was cancelled.
        if (finished.isEmpty() && !finished.wait(kFinishTimeout_ms))
            return false;
        return finished.front().front().toBool();
    }

    QByteArray fileAt(const QString& name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    const OcrLanguageTable languages { QStringLiteral(VISTREL_TESSDATA_DIR) };
    QWidget window;
    ScriptedDialogService dialogs;
    ImageExportRunner runner;
    RecordingOwner owner;
    RecordingStatusSink sink;
    QTemporaryDir folder;
    QImage page;
    QString text;
};

} // namespace

TEST_F(SearchablePanel, TheSwitchIsForPdfOnlyAndIsRemembered)
{
    {
        // This controller is destroyed at the end of the block, so the one made later can only get
        // its state from the stored settings.
        const auto controller = makeController();
        EXPECT_TRUE(controller->exportSearchableButton()->isEnabled());
        EXPECT_FALSE(controller->exportSearchableButton()->isChecked());
        EXPECT_FALSE(controller->primaryLanguagePopUpButton()->isEnabled());
        setSearchable(*controller, true);
        EXPECT_TRUE(controller->primaryLanguagePopUpButton()->isEnabled());
        EXPECT_TRUE(controller->secondaryLanguagePopUpButton()->isEnabled());
        // The other formats disable the switch and the language chooser but must not clear the
        // choice: back on PDF it is still checked.
        for (qint64 format : { kExportFormatTIFF, kExportFormatJPEG, kExportFormatPNG }) {
            controller->displayOptionsForExportFormat(format);
            EXPECT_FALSE(controller->exportSearchableButton()->isEnabled()) << format;
            EXPECT_FALSE(controller->primaryLanguagePopUpButton()->isEnabled()) << format;
        }
        controller->displayOptionsForExportFormat(kExportFormatPDF);
        EXPECT_TRUE(controller->exportSearchableButton()->isChecked());
        choose(controller->primaryLanguagePopUpButton(), OcrLanguageTable::titleForCode("deu"));
        choose(controller->secondaryLanguagePopUpButton(), OcrLanguageTable::titleForCode("eng"));
        // The primary language comes first, joined to the secondary with a plus sign.
        EXPECT_EQ(controller->searchableLanguage(), "deu+eng");
        controller->saveDefault();
    }
    // The OCR window's choice is the same one.
    EXPECT_EQ(settingObject("ocrLanguage").toString(), "deu+eng");
    const auto again = makeController();
    EXPECT_TRUE(again->exportSearchable());
    EXPECT_TRUE(again->exportSearchableButton()->isChecked());
    EXPECT_EQ(again->searchableLanguage(), "deu+eng");
}

TEST_F(SearchablePanel, ASearchableExportShowsProgressAndWritesTheText)
{
    const auto controller = makeController();
    bool progressShown = false;
    EXPECT_TRUE(exportWith(
        *controller, "searchable.pdf", [&] { setSearchable(*controller, true); },
        [&] { progressShown = controller->recognitionProgress() && controller->recognitionProgress()->isVisible(); }));
    EXPECT_TRUE(progressShown);
    // The dialog is hidden, not deleted, when the export ends; the pointer is used here without a
    // null check.
    EXPECT_FALSE(controller->recognitionProgress()->isVisible());
    const auto output = runPoppler("pdftotext", fileAt("searchable.pdf"), { "%PDF%", "-" });
    ASSERT_TRUE(output);
    // A small error rate is accepted because recognition may misread a few characters; an exact
    // comparison would be brittle.
    EXPECT_LT(characterErrorRate(text, output->output), 0.02) << output->output.toStdString();
    EXPECT_EQ(owner.senders.size(), 1u);

    // Off again: the plain export, no text.
    EXPECT_TRUE(exportWith(*controller, "plain.pdf", [&] { setSearchable(*controller, false); }));
    // The same controller is used again, so this also shows that nothing of the searchable export
    // carries over.
    const auto plain = runPoppler("pdftotext", fileAt("plain.pdf"), { "%PDF%", "-" });
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->output.trimmed().isEmpty());
}

TEST_F(SearchablePanel, CancellingTheRecognitionWritesNothingAndStaysOnThePage)
{
    const auto controller = makeController();
    // The hook clicks the first push button found in the progress dialog, its Cancel button. The
    // dialog must therefore exist as soon as the opening call returns.
    EXPECT_FALSE(exportWith(
        *controller, "cancelled.pdf", [&] { setSearchable(*controller, true); },
        [&] { controller->recognitionProgress()->findChild<QPushButton*>()->click(); }));
    EXPECT_FALSE(QFile::exists(folder.filePath("cancelled.pdf")));
    // A finished export calls the owner once; a cancelled one must not call it at all.
    EXPECT_TRUE(owner.senders.empty());
    EXPECT_TRUE(sink.events.contains("Export cancelled: cancelled.pdf")) << sink.events.join("\n").toStdString();
    // Cancelling is the user's own choice, so it is reported as a status message and not as an
    // error dialog.
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(SearchablePanel, TheNewControlsAreNamedForScreenReaders)
{
    const auto controller = makeController();
    QStringList names;
    for (QWidget* control : std::initializer_list<QWidget*> { controller->exportSearchableButton(),
             controller->primaryLanguagePopUpButton(), controller->secondaryLanguagePopUpButton() }) {
        // The tooltip and the accessible name must stay the same text; a change to one needs the
        // same change to the other.
        EXPECT_EQ(control->toolTip(), control->accessibleName());
        names << control->accessibleName();
    }
    EXPECT_EQ(names, QStringList({ "Searchable", "Primary Language", "Secondary Language" }));
    EXPECT_EQ(controller->exportSearchableButton()->text(), "Searchable (recognise text)");
}
