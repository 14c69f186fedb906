/*
 * Drives the text recognition window through its widgets, found by object name, with a rendered
 * English page as input. The stored language selects the entries of two choosers, a press of the
 * button starts a run, and the run reports through the signals recognitionStarted and
 * recognitionFinished, so the tests keep the event loop turning while they wait. Saving goes
 * through scripted dialogs that supply the answers and record the requests. The language setting
 * is shared state: it is cleared before each test and written before a window is built.
 */
#include "OCR/OVNOcrOptionsController.h"
#include "Core/Settings.h"
#include "OCR/OcrTestData.h"
#include "fakes/Desktop/ScriptedDialogService.h"
#include "support/OcrPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// Recognition on a loaded machine can take a while; this only bounds a hang.
constexpr int kRunBound_ms = 180'000;

// The page size is worked out from the same text and the same size, 24, as the drawing, so the two
// have to be changed together.
QImage englishPage()
{
    return renderTextPage(kEnglishText, 24, textPageSize(kEnglishText, 24));
}

// Shared helpers for the window tests. The scripted dialogs are not handed to the window; tests
// queue answers in them and afterwards read what was asked.
struct OcrWindowFixture : ::testing::Test {
    ScriptedDialogService dialogs;
    OcrLanguageTable staged { stagedTessdata() };
    QTemporaryDir folder;

    // A language stored by an earlier test must not reach this one.
    void SetUp() override { removeSetting("ocrLanguage"); }

    // Stores the language before building the window, since the choosers are expected to show it
    // as soon as the window exists.
    std::unique_ptr<OVNOcrOptionsController> makeWindow(const QString& stored, const OcrLanguageTable& table)
    {
        setSettingObject("ocrLanguage", stored);
        return std::make_unique<OVNOcrOptionsController>(englishPage(), nullptr, table);
    }

    // Looks a widget up by type and object name. A missing one is recorded as a failure and
    // returned as null, because a fatal assertion cannot be used in a function that returns a
    // value.
    template <typename T> static T* child(OVNOcrOptionsController& window, const char* name)
    {
        T* widget = window.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QStringList items(QComboBox* popup)
    {
        QStringList titles;
        for (int i = 0; i < popup->count(); ++i)
            titles << popup->itemText(i);
        return titles;
    }
    // Acts as a user picking an entry. Setting the text in code does not make Qt send activated,
    // so the signal is sent by hand.
    static void choose(OVNOcrOptionsController& window, const char* name, const QString& title)
    {
        auto* popup = child<QComboBox>(window, name);
        popup->setCurrentText(title);
        emit popup->activated(popup->currentIndex());
    }
    // Counts the window's finished runs.
    struct FinishedRuns {
        int count = 0;
        explicit FinishedRuns(OVNOcrOptionsController* window)
        {
            // The lambda keeps a pointer to this object while the connection lasts as long as the
            // window, so the counter must stay in place until the last run has ended.
            QObject::connect(window, &OVNOcrOptionsController::recognitionFinished, window, [this] { ++count; });
        }
    };
    // Runs the event loop until the condition holds or the time is up. Sleeping instead would hold
    // back the signals being waited for. Each round handles events for at most 20 ms before
    // looking again, and the final check decides the result, so a condition met just at the
    // deadline still counts.
    static bool waitFor(const std::function<bool()>& condition)
    {
        const QDeadlineTimer deadline(kRunBound_ms);
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    // Presses the button and waits until the run has ended.
    static void runRecognition(OVNOcrOptionsController& window)
    {
        // Connected before the press, so that even a very short run is counted.
        const FinishedRuns finished(&window);
        child<QPushButton>(window, "rerunButton")->click();
        // A fatal failure here leaves only this helper; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(waitFor([&] { return finished.count > 0; }));
    }
};

} // namespace

TEST_F(OcrWindowFixture, TheStoredLanguageSelectsBothChoosers)
{
    // The stored text is split at the plus sign and only the first two codes matter: "spa+rus+ita"
    // selects Spanish and Russian and gives "spa+rus". With one code both choosers show the same
    // language, and the selection names it once, as "fra" does. Unknown codes and an empty text
    // end at "eng".
    const struct {
        const char* stored;
        const char* primary;
        const char* secondary;
        const char* selected;
    } cases[] = {
        { "deu+eng", "German", "English", "deu+eng" },
        { "fra", "French", "French", "fra" },
        // A title is not a code: both keep the first language.
        { "English", "English", "English", "eng" },
        { "klingon+xyz", "English", "English", "eng" },
        { "", "English", "English", "eng" },
        { "spa+rus+ita", "Spanish", "Russian", "spa+rus" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto window = makeWindow(c.stored, staged);
        EXPECT_EQ(child<QComboBox>(*window, "primaryPopUpButton")->currentText(), c.primary);
        EXPECT_EQ(child<QComboBox>(*window, "secondaryPopUpButton")->currentText(), c.secondary);
        EXPECT_EQ(window->selectedLanguage(), c.selected);
        // Opening the window does not start a run, and the engine starts in English.
        EXPECT_FALSE(window->running());
        EXPECT_EQ(window->ocr().language(), "eng");
    }
}

TEST_F(OcrWindowFixture, TheChoosersListOnlyTheLanguagesPresent)
{
    // The content is no real language data; for the list it is enough that the files are present.
    writeDataFiles(folder.path(), { "eng", "jpn" }, "data");
    const OcrLanguageTable table(folder.path());
    // Each half falls back on its own: "deu" is missing and becomes "eng", "jpn" is found and
    // stays, which gives "eng+jpn".
    const auto window = makeWindow("deu+jpn", table);
    for (const char* name : { "primaryPopUpButton", "secondaryPopUpButton" })
        EXPECT_EQ(items(child<QComboBox>(*window, name)), (QStringList { "English", "Japanese" }));
    // German is not there to select: the primary keeps the first language.
    EXPECT_EQ(window->selectedLanguage(), "eng+jpn");

    // With no data folder the choosers are empty, but the selection still names a language rather
    // than nothing.
    const auto none = makeWindow("deu", OcrLanguageTable(folder.filePath("missing")));
    EXPECT_EQ(child<QComboBox>(*none, "primaryPopUpButton")->count(), 0);
    EXPECT_EQ(none->selectedLanguage(), "eng");
}

TEST_F(OcrWindowFixture, ChoosingStoresTheLanguage)
{
    const auto window = makeWindow("eng", staged);
    choose(*window, "primaryPopUpButton", "Spanish");
    // The same language in both choosers is stored once, as "spa" and not "spa+spa".
    choose(*window, "secondaryPopUpButton", "Spanish");
    EXPECT_EQ(settingObject("ocrLanguage").toString(), "spa");
    choose(*window, "secondaryPopUpButton", "Russian");
    EXPECT_EQ(settingObject("ocrLanguage").toString(), "spa+rus");
}

TEST_F(OcrWindowFixture, CloseGivesZeroAndExitGivesOne)
{
    const auto closed = makeWindow("eng", staged);
    EXPECT_EQ(closed->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(closed->objectName(), "OVNOcrOptionsController");
    // runModal blocks, so the closing is queued beforehand and happens once its event loop runs.
    QTimer::singleShot(0, closed.get(), [&] { closed->close(); });
    EXPECT_EQ(closed->runModal(), OVNOcrOptionsController::CloseResponse);

    const auto exited = makeWindow("eng", staged);
    // The exit button takes the same queued route but must end with the other response.
    QTimer::singleShot(0, exited.get(), [&] { child<QPushButton>(*exited, "exitButton")->click(); });
    EXPECT_EQ(exited->runModal(), OVNOcrOptionsController::ExitResponse);
    EXPECT_FALSE(exited->isVisible());
}

TEST_F(OcrWindowFixture, RecognisesThePageWhileTheWindowHoldsOn)
{
    const auto window = makeWindow("deu+eng", staged);
    window->show();
    auto* rerun = child<QPushButton>(*window, "rerunButton");
    auto* text = child<QPlainTextEdit>(*window, "ocrTextView");
    auto* progress = child<QProgressBar>(*window, "progressIndicator");
    // Both signals are connected before the press; the counts at the end show that exactly one run
    // took place.
    const FinishedRuns finished(window.get());
    int started = 0;
    // These checks run inside the signal, the moment at which the window is sure to be in its
    // running state.
    QObject::connect(window.get(), &OVNOcrOptionsController::recognitionStarted, window.get(), [&] {
        ++started;
        EXPECT_TRUE(window->running());
        // The engine starts in English and takes the chosen languages only when a run begins.
        EXPECT_EQ(window->ocr().language(), "deu+eng");
        EXPECT_EQ(text->toPlainText(), "--- OCR running, please wait !!! ---");
        EXPECT_EQ(rerun->text(), "Cancel");
        EXPECT_EQ(rerun->accessibleName(), "Cancel");
        // The button has to stay enabled during a run, because it is now the way to cancel.
        EXPECT_TRUE(rerun->isEnabled());
        // Busy until the engine reports its first step.
        EXPECT_EQ(progress->maximum(), 0);
        EXPECT_FALSE(child<QPushButton>(*window, "exitButton")->isEnabled());
        // A running window refuses both ways out: close, and reject, which is what the Escape key
        // calls in a QDialog.
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
        window->reject();
        EXPECT_TRUE(window->isVisible());
        // A second start while one runs is refused.
        window->imageToText();
    });

    // The press only schedules the run; it returns before recognition begins.
    rerun->click();
    // The run starts a moment after the press.
    EXPECT_FALSE(window->running());
    ASSERT_TRUE(waitFor([&] { return finished.count > 0; }));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished.count, 1);
    // Recognition need not be perfect: fewer than one character in a hundred may be wrong.
    EXPECT_LT(characterErrorRate(kEnglishText, text->toPlainText()), 0.01) << text->toPlainText().toStdString();
    EXPECT_EQ(progress->maximum(), 100);
    EXPECT_EQ(progress->value(), 100);
    EXPECT_FALSE(window->running());
    EXPECT_TRUE(rerun->isEnabled());
    EXPECT_EQ(rerun->text(), "Recognize");
    // Once the run is over the same call that was refused above succeeds.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(window->result(), OVNOcrOptionsController::CloseResponse);
}

TEST_F(OcrWindowFixture, ASecondPressCancelsTheRun)
{
    const auto window = makeWindow("eng", staged);
    window->show();
    auto* rerun = child<QPushButton>(*window, "rerunButton");
    const FinishedRuns finished(window.get());
    // Presses the button again as soon as the run has started, when it already reads "Cancel".
    QObject::connect(window.get(), &OVNOcrOptionsController::recognitionStarted, rerun, &QPushButton::click);
    rerun->click();
    // A cancelled run also sends recognitionFinished, so waiting for that signal works for every
    // outcome tested here.
    ASSERT_TRUE(waitFor([&] { return finished.count > 0; }));
    EXPECT_TRUE(child<QPlainTextEdit>(*window, "ocrTextView")->toPlainText().isEmpty());
    EXPECT_EQ(child<QLabel>(*window, "statusText")->text(), "Recognition cancelled.");
    // Progress goes back to 0, unlike a completed run, which stays at 100.
    EXPECT_EQ(child<QProgressBar>(*window, "progressIndicator")->value(), 0);
    EXPECT_TRUE(rerun->isEnabled());
    EXPECT_FALSE(window->running());
}

TEST_F(OcrWindowFixture, LanguageDataThatDoesNotLoadIsNamedInTheWindow)
{
    // The files have the right names, so both languages can be chosen, but the engine cannot load
    // what is in them.
    writeDataFiles(folder.path(), { "eng", "deu" }, QByteArray(4096, 'x'));
    const OcrLanguageTable table(folder.path());
    const auto window = makeWindow("deu+eng", table);
    runRecognition(*window);
    EXPECT_TRUE(child<QPlainTextEdit>(*window, "ocrTextView")->toPlainText().isEmpty());
    const QString status = child<QLabel>(*window, "statusText")->text();
    // The message uses the titles from the choosers, in the order chosen, and not the codes
    // "deu+eng".
    EXPECT_TRUE(status.contains("German, English")) << status.toStdString();
}

TEST_F(OcrWindowFixture, WithoutAPageTheTextIsEmpty)
{
    const auto window = makeWindow("eng", staged);
    window->setImage(QImage());
    // Old text is put in first, to show that it is cleared and not merely absent.
    child<QPlainTextEdit>(*window, "ocrTextView")->setPlainText("old");
    // Called directly and checked without running the event loop: with no page, the text is
    // cleared at once and no run begins.
    window->imageToText();
    EXPECT_FALSE(window->running());
    EXPECT_TRUE(child<QPlainTextEdit>(*window, "ocrTextView")->toPlainText().isEmpty());
}

TEST_F(OcrWindowFixture, SavesTheTextAsUtf8WithoutAByteOrderMark)
{
    const auto window = makeWindow("eng", staged);
    // Umlauts and Japanese characters take several bytes each in UTF-8, so a wrong encoding would
    // change the bytes compared below.
    const QString text = QStringLiteral("Grüße aus Köln\n日本語のテキスト\n");
    child<QPlainTextEdit>(*window, "ocrTextView")->setPlainText(text);
    const QString path = folder.filePath("page.txt");
    {
        // A file is already there, so the save has to replace content and not just create it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older and longer text that is replaced");
    }
    // The answer is queued before the press, because the save asks for its path during the click.
    dialogs.savePanelAnswers = { path };
    child<QPushButton>(*window, "saveButton")->click();

    ASSERT_EQ(dialogs.savePanels.size(), 1u);
    const SavePanelRequest& request = dialogs.savePanels[0];
    EXPECT_EQ(request.prompt, "Save Text");
    EXPECT_EQ(request.message, "Save OCR Text");
    EXPECT_EQ(request.allowedFileTypes, QStringList { "txt" });
    // The proposed name carries date and time, for example TEXT_2024-03-05-140709.txt, so only its
    // shape is checked.
    EXPECT_TRUE(QRegularExpression("^TEXT_\\d{4}-\\d{2}-\\d{2}-\\d{6}\\.txt$").match(request.proposedName).hasMatch())
        << request.proposedName.toStdString();
    EXPECT_EQ(dialogs.parents.at(0), window.get());

    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Comparing the whole file rules out both a byte order mark at the front and remains of the
    // old text.
    EXPECT_EQ(saved.readAll(), text.toUtf8());
    EXPECT_TRUE(dialogs.errors.empty());
    // The target must be the only file in the folder, with no temporary file beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { "page.txt" });
}

TEST_F(OcrWindowFixture, AFailedSaveIsReportedAndACancelledOneDoesNothing)
{
    const auto window = makeWindow("eng", staged);
    child<QPlainTextEdit>(*window, "ocrTextView")->setPlainText("Text");
    // The answers are used in order: first a path whose folder does not exist, then no path, which
    // stands for a cancelled panel.
    dialogs.savePanelAnswers = { folder.filePath("no/such/folder/page.txt"), std::nullopt };
    auto* save = child<QPushButton>(*window, "saveButton");
    save->click();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].localizedDescription.contains("page.txt"));
    // An error has to offer the user a next step besides naming the file.
    EXPECT_FALSE(dialogs.errors[0].recoverySuggestion.isEmpty());

    save->click();
    // The second press did open a panel, so the unchanged error count comes from cancelling and
    // not from a press without effect.
    EXPECT_EQ(dialogs.savePanels.size(), 2u);
    EXPECT_EQ(dialogs.errors.size(), 1u);
}

TEST_F(OcrWindowFixture, EveryControlIsNamedForScreenReaders)
{
    const auto window = makeWindow("eng", staged);
    // Walks all descendants, so a control added later is checked without being listed here.
    // Labels, scroll bars and other helper widgets are passed over.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QComboBox*>(control)
            && !qobject_cast<QProgressBar*>(control) && !qobject_cast<QPlainTextEdit*>(control))
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_FALSE(control->accessibleName().isEmpty());
        // Tooltip and accessible name must be the same text, so a change to one has to be made to
        // the other.
        EXPECT_EQ(control->toolTip(), control->accessibleName());
    }
}
