/*
 * Runs text recognition on one page image from a dialog and shows, edits and saves the text. A
 * press of the button leads through a short timer to imageToText, which hands the engine, a
 * monitor and copies of the input to a background queue. Progress and result return through the
 * main queue to showProgress and finishRecognition, so widgets are touched only there. The flag
 * running_, changed through setRunning, decides which controls work and whether the window may
 * close.
 */
#include "OCR/OVNOcrOptionsController.h"
#include "Platform/Foundation/LogCategories.h"

#include "Core/FileNaming.h"
#include "Core/Settings.h"
#include "OCR/OcrProgressMonitor.h"
#include "Platform/Desktop/DialogService.h"
#include "Platform/Dispatch/GlobalQueue.h"
#include "Platform/Dispatch/MainQueue.h"
#include "Platform/Foundation/AtomicFile.h"
#include "ui_OVNOcrOptionsController.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace vistrel {

namespace {
const QString kLanguageKey = QStringLiteral("ocrLanguage");
constexpr int kStartDelay_ms = 100;
constexpr int kBarMaximum = 100;
} // namespace

OVNOcrOptionsController::OVNOcrOptionsController(const QImage& page, QWidget* parent, const OcrLanguageTable& languages)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::OVNOcrOptionsController>())
    , languages_(languages)
    , image_(page)
{
    // Creates the widgets, so it must come before the connections and windowDidLoad.
    ui_->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    // The activated signal comes only from a choice by the user, so selecting the stored languages
    // in windowDidLoad does not write the setting back.
    connect(ui_->primaryPopUpButton, &QComboBox::activated, this, &OVNOcrOptionsController::selectLanguageAction);
    connect(ui_->secondaryPopUpButton, &QComboBox::activated, this, &OVNOcrOptionsController::selectLanguageAction);
    connect(ui_->rerunButton, &QPushButton::clicked, this, &OVNOcrOptionsController::rerunButtonAction);
    connect(ui_->saveButton, &QPushButton::clicked, this, &OVNOcrOptionsController::saveButtonAction);
    connect(ui_->exitButton, &QPushButton::clicked, this, &OVNOcrOptionsController::exitButtonAction);
    windowDidLoad();
}

OVNOcrOptionsController::~OVNOcrOptionsController()
{
    // A run still going on keeps its engine; nobody waits for its text any more.
    if (monitor_)
        monitor_->cancel();
}

void OVNOcrOptionsController::windowDidLoad()
{
    qCInfo(lcOcr, "%s", "-[OVNOcrOptionsController windowDidLoad]");
    buildPopupButton(ui_->primaryPopUpButton, languages_);
    buildPopupButton(ui_->secondaryPopUpButton, languages_);
    // A stored "deu+fra" selects German and French. A language that is not in the list leaves its
    // chooser on the first entry.
    const auto [primary, secondary] = OcrLanguageTable::storedSelection(settingObject(kLanguageKey).toString());
    selectPopupItemWithKey(ui_->secondaryPopUpButton, secondary);
    selectPopupItemWithKey(ui_->primaryPopUpButton, primary);
    ocr_ = std::make_shared<RZTesseract>(languages_.dataPath());
    // A starting value only; imageToText sets the chosen language before each run.
    ocr_->setLanguage(QStringLiteral("eng"));
}

int OVNOcrOptionsController::runModal()
{
    return exec();
}

void OVNOcrOptionsController::buildPopupButton(QComboBox* popup, const OcrLanguageTable& languages)
{
    popup->clear();
    popup->addItems(languages.availableTitles());
}

void OVNOcrOptionsController::selectPopupItemWithKey(QComboBox* popup, const QString& code)
{
    const QString title = OcrLanguageTable::titleForCode(code);
    // An unknown code has an empty title and goes straight to -1, without a search for empty text.
    const int index = title.isEmpty() ? -1 : popup->findText(title);
    if (index >= 0)
        popup->setCurrentIndex(index);
}

QString OVNOcrOptionsController::selectedLanguage() const
{
    return OcrLanguageTable::specification(
        ui_->primaryPopUpButton->currentText(), ui_->secondaryPopUpButton->currentText());
}

void OVNOcrOptionsController::selectLanguageAction()
{
    setSettingObject(kLanguageKey, selectedLanguage());
}

void OVNOcrOptionsController::rerunButtonAction()
{
    if (running_) {
        // While running_ is true monitor_ is set: imageToText creates it before setRunning(true),
        // and finishRecognition drops it just before setRunning(false). Cancelling is only a
        // request, so the button stays disabled until finishRecognition has run and setRunning
        // enables it again.
        monitor_->cancel();
        ui_->rerunButton->setEnabled(false);
        return;
    }
    if (startPending_)
        return;
    // Further presses during the delay are ignored, so they cannot queue a second start. The timer
    // is bound to this window and does not fire once the window is gone.
    startPending_ = true;
    QTimer::singleShot(kStartDelay_ms, this, [this] {
        startPending_ = false;
        imageToText();
    });
}

void OVNOcrOptionsController::imageToText()
{
    // One run at a time on the engine.
    if (running_)
        return;
    ui_->statusText->clear();
    // Without a picture the window only clears its text; no run begins and neither signal is sent.
    if (image_.isNull()) {
        ui_->ocrTextView->clear();
        return;
    }
    const QString language = selectedLanguage();
    // No run is using the engine at this point, so its language can be changed.
    ocr_->setLanguage(language);
    // The window may be destroyed while the run goes on. Background code only passes this pointer
    // along; it is tested on the main queue, where the window lives.
    QPointer<OVNOcrOptionsController> self(this);
    monitor_ = std::make_shared<OcrProgressMonitor>([self](int percent) {
        MainQueue::shared().async([self, percent] {
            if (self)
                self->showProgress(percent);
        });
    });
    setRunning(true);
    ui_->ocrTextView->setPlainText(tr("--- OCR running, please wait !!! ---"));

    // Everything the run needs is captured by value. The shared pointers keep engine and monitor
    // alive after the window has gone, the image copy is unaffected by a later setImage, and the
    // language is the one used even if a message is built from it afterwards.
    GlobalQueue::async(QueuePriority::Utility, [self, ocr = ocr_, monitor = monitor_, page = image_, language] {
        const Recognition result = ocr->recognize(page, monitor.get());
        MainQueue::shared().async([self, result, language] {
            if (self)
                self->finishRecognition(result, language);
        });
    });
    emit recognitionStarted();
}

void OVNOcrOptionsController::showProgress(int enginePercent)
{
    // A report that arrives after the run has ended must not move the bar again.
    if (!running_)
        return;
    QProgressBar* bar = ui_->progressIndicator;
    bar->setRange(0, kBarMaximum);
    // The bar never moves back within a run: at 40, a report worth 35 leaves it at 40. A full bar
    // from the previous run does not hold the next one up, because the busy range of 0 to 0 set by
    // setRunning resets a value outside it.
    bar->setValue(std::max(bar->value(), OcrProgressMonitor::barValue(enginePercent)));
}

void OVNOcrOptionsController::finishRecognition(const Recognition& result, const QString& language)
{
    // Cancelled before its text arrived: whatever came back is not shown.
    const bool cancelled = monitor_ && monitor_->isCancelled();
    // The cancelled state has to be read before this, since the monitor carries it.
    monitor_.reset();
    ui_->progressIndicator->setRange(0, kBarMaximum);
    switch (cancelled ? RecognitionStatus::Cancelled : result.status) {
    case RecognitionStatus::Recognized:
        ui_->ocrTextView->setPlainText(result.text);
        ui_->progressIndicator->setValue(kBarMaximum);
        break;
    case RecognitionStatus::LanguageNotLoaded:
        ui_->ocrTextView->clear();
        ui_->progressIndicator->setValue(0);
        ui_->statusText->setText(
            tr("The language data for %1 could not be loaded. Reinstall Vistrel or choose another language.")
                .arg(languageTitles(language)));
        break;
    case RecognitionStatus::Cancelled:
        ui_->ocrTextView->clear();
        ui_->progressIndicator->setValue(0);
        ui_->statusText->setText(tr("Recognition cancelled."));
        break;
    }
    // Comes after the outcome is shown and before the signal, so a listener finds the text in
    // place and running() false.
    setRunning(false);
    emit recognitionFinished();
}

// Turns an engine specification into readable names for the error message. A code without a title
// stands as it is: "deu+xyz" becomes "German, xyz".
QString OVNOcrOptionsController::languageTitles(const QString& specification) const
{
    QStringList titles;
    for (const QString& code : specification.split(QLatin1Char('+'))) {
        const QString title = OcrLanguageTable::titleForCode(code);
        titles << (title.isEmpty() ? code : title);
    }
    return titles.join(QStringLiteral(", "));
}

void OVNOcrOptionsController::setRunning(bool running)
{
    // The flag and the controls change together here. Enabling the button for both states also
    // undoes the disabling done by a cancel request.
    running_ = running;
    const QString label = running ? tr("Cancel") : tr("Recognize");
    ui_->rerunButton->setText(label);
    ui_->rerunButton->setToolTip(label);
    ui_->rerunButton->setAccessibleName(label);
    ui_->rerunButton->setEnabled(true);
    // The exit button would end the window under the run's feet; the run is cancelled instead.
    ui_->exitButton->setEnabled(!running);
    ui_->saveButton->setEnabled(!running);
    ui_->primaryPopUpButton->setEnabled(!running);
    ui_->secondaryPopUpButton->setEnabled(!running);
    ui_->ocrTextView->setReadOnly(running);
    // The engine reports nothing while it lays out the page: a busy bar until it does.
    if (running)
        ui_->progressIndicator->setRange(0, 0);
}

void OVNOcrOptionsController::saveButtonAction()
{
    SavePanelRequest request;
    request.prompt = tr("Save Text");
    request.message = tr("Save OCR Text");
    request.proposedName = datedFileName(QStringLiteral("TEXT_"), QStringLiteral(".txt"));
    request.allowedFileTypes = { QStringLiteral("txt") };
    const std::optional<QString> path = dialogService().runSavePanel(this, request);
    // No path means the user dismissed the panel, which is not an error.
    if (!path)
        return;
    QString reason;
    if (writeText(*path, &reason))
        return;
    ErrorReport error;
    error.domain = QStringLiteral("OVNOcrOptionsController");
    error.localizedDescription = tr("The text could not be saved as \"%1\".").arg(QFileInfo(*path).fileName());
    error.recoverySuggestion = reason;
    dialogService().presentError(this, error);
}

// Returns true when the file was written. The error string is filled only on failure and must not
// be null.
bool OVNOcrOptionsController::writeText(const QString& path, QString* error) const
{
    // Written beside the target and renamed over it, so a failed write leaves any old file whole.
    const std::optional<QString> reason = writeFileAtomically(path, ui_->ocrTextView->toPlainText().toUtf8());
    if (reason)
        *error = *reason;
    return !reason;
}

void OVNOcrOptionsController::exitButtonAction()
{
    // Tested here as well as by disabling the button, because this is a public slot that can be
    // called without it.
    if (!running_)
        done(ExitResponse);
}

bool OVNOcrOptionsController::windowShouldClose()
{
    qCInfo(lcOcr, "%s", "-[OVNOcrOptionsController windowShouldClose:]");
    return !running_;
}

void OVNOcrOptionsController::closeEvent(QCloseEvent* event)
{
    if (!windowShouldClose()) {
        event->ignore();
        return;
    }
    // For a visible dialog QDialog's handler calls reject(), which asks windowShouldClose again
    // and ends the window with CloseResponse.
    QDialog::closeEvent(event);
}

void OVNOcrOptionsController::reject()
{
    // Replaces QDialog's own reject, so that Escape cannot end the window during a run.
    if (windowShouldClose())
        done(CloseResponse);
}

} // namespace vistrel
