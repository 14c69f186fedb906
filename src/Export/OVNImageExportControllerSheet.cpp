// The save panel's run and the export that follows it.
#include "Export/OVNImageExportController.h"

#include "Core/FileNaming.h"
#include "Core/Settings.h"
#include "Export/ExportDocument.h"
#include "Export/ExportPanelTables.h"
#include "Export/ExportStatusSink.h"
#include "Export/ImageExportOwner.h"
#include "Export/ImageExportRunner.h"
#include "Export/OVNPaperPreview.h"
#include "OCR/OcrLanguageTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel {

namespace {

constexpr double kDefaultQuality = 0.95;
constexpr int kDefaultResolution_dpi = 300;
constexpr int kDefaultTiffCompression = 5; // LZW
// A paper side must be longer than this to be exported.
constexpr double kMinimumPaperSide_in = 0.01;

// Writing back what value() returns keeps a caller's entry and fills in only the absent ones:
// options holding just a resolution of 600 come out with 600, quality 0.95 and compression 5.
ExportOptions withDefaults(const std::optional<ExportOptions>& given)
{
    ExportOptions options = given.value_or(ExportOptions());
    options.insert(NSImageCompressionFactor, options.value(NSImageCompressionFactor, kDefaultQuality));
    options.insert(
        kOVNExportPropertiesResolution, options.value(kOVNExportPropertiesResolution, kDefaultResolution_dpi));
    options.insert(NSImageCompressionMethod, options.value(NSImageCompressionMethod, kDefaultTiffCompression));
    return options;
}

// A name typed without one of the format's extensions gets the first one, as the panel adds it
// to a name without any.
QString withAllowedExtension(const QString& path, const QStringList& extensions)
{
    // The suffix is the text after the last dot, compared without regard to case, so "scan.PDF"
    // passes where pdf is allowed, while "page.v2" gains a second extension. The empty test has to
    // come first because front() needs an element.
    if (extensions.isEmpty() || extensions.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
        return path;
    return path + QLatin1Char('.') + extensions.front();
}

// A code that is not in the table gives an empty string.
QString formatName(qint64 format)
{
    const auto row = std::find_if(kExportFormatTable.begin(), kExportFormatTable.end(),
        [format](const ExportFormatRow& r) { return r.code == format; });
    return row == kExportFormatTable.end() ? QString() : QString::fromLatin1(row->name);
}

bool holdsManyPages(qint64 format)
{
    return format == kExportFormatPDF || format == kExportFormatTIFF;
}

} // namespace

void OVNImageExportController::beginSheetForWindowWithImageOptions(
    QWidget* window, const QImage& image, const std::optional<ExportOptions>& options)
{
    // Later steps test document_ to choose between one page and a document, so it must be empty
    // before runSheet starts.
    document_.reset();
    runSheet(window, image, options);
}

void OVNImageExportController::beginSheetForWindowWithDocument(
    QWidget* window, const QImage& firstPage, std::shared_ptr<const ExportDocument> document)
{
    // Set before runSheet, which reads it for the format list and the panel's message.
    document_ = std::move(document);
    runSheet(window, firstPage, std::nullopt);
}

// Disables the rows a document cannot use and, for a single page, enables them all again. The
// current format is then corrected separately, because disabling a row does not change
// exportFormat_.
void OVNImageExportController::showFormatsForDocument()
{
    auto* model = qobject_cast<QStandardItemModel*>(exportFormatPopUpButton_->model());
    for (int row = 0; model && row < exportFormatPopUpButton_->count(); ++row) {
        QStandardItem* item = model->item(row);
        const bool allowed = !document_ || holdsManyPages(exportFormatPopUpButton_->itemData(row).toLongLong());
        item->setFlags(allowed ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    }
    // The current format may be a single-page one such as JPEG; a document then starts with PDF.
    if (document_ && !holdsManyPages(exportFormat_))
        exportFormat_ = kExportFormatPDF;
}

void OVNImageExportController::runSheet(
    QWidget* window, const QImage& image, const std::optional<ExportOptions>& options)
{
    // Set ahead of the checks because presentFailure uses it as the window for its message.
    window_ = window;
    // Each refusal emits exportFinished(false) before this call returns, so connect to the signal
    // before beginning the sheet.
    if (runner_.isRunning()) {
        showStillRunning();
        emit exportFinished(false);
        return;
    }
    if (image.isNull() || image.deviceIndependentSize().isEmpty()) {
        presentFailure(tr("There is no page to export."), tr("Take a photo or open a picture first."));
        emit exportFinished(false);
        return;
    }
    options_ = withDefaults(options);
    image_ = image;

    paperPreview_->setImage(image_);
    paperPreview_->setKeepAspect(exportKeepAspect_);
    // Must precede the next call and the allowed file types below, since it may change
    // exportFormat_.
    showFormatsForDocument();
    displayOptionsForExportFormat(exportFormat_);
    displayOptionsForExportMedia(exportMedia_);

    AccessorySavePanelRequest request;
    request.panel.message = document_ ? tr("Export The Document") : tr("Export The Image");
    request.panel.directory = settingObject(QStringLiteral("saveLocation")).toString();
    request.panel.proposedName = datedFileName(QStringLiteral("SCAN_"));
    request.panel.allowedFileTypes = exportFormatExtensions(exportFormat_);
    request.panel.prompt = tr("Export");
    request.accessory = this;
    const std::optional<QString> path = dialogService().runSavePanelWithAccessory(window, request);

    // The choices are read from the members only now, after the panel has been answered, so the
    // job does not depend on the format the request was built with. A cancelled panel gives no
    // path and therefore no job.
    std::optional<ImageExportJob> job = path ? jobForPath(*path) : std::nullopt;
    saveDefault();
    if (job)
        startJob(std::move(*job));
    else
        emit exportFinished(false);
}

void OVNImageExportController::savePanelDidOpen(SavePanelControl& panel)
{
    // Borrowed from the dialog service; savePanelDidClose clears it so that no pointer outlives
    // the panel.
    savePanel_ = &panel;
}

void OVNImageExportController::savePanelDidClose()
{
    savePanel_ = nullptr;
}

// Each empty result has already been reported to the user here, so runSheet only has to emit the
// signal.
std::optional<ImageExportJob> OVNImageExportController::jobForPath(const QString& path)
{
    if (!isKnownExportFormat(exportFormat_)) {
        presentUnknownFormat();
        return std::nullopt;
    }
    QSizeF paper = mediaSizeInUnit(kExportUnitInches);
    // Put as a negated "greater than" so that NaN is refused too, since every comparison with it
    // is false. A side of exactly 0.01 is also refused.
    if (!(paper.width() > kMinimumPaperSide_in && paper.height() > kMinimumPaperSide_in)) {
        presentFailure(tr("No file was written: the paper size is too small."),
            tr("Type a width and a height larger than zero and export again."));
        return std::nullopt;
    }
    // The minimum above is tested on the paper as chosen, before it is adapted to the page.
    if (exportKeepAspect_)
        paper = paperAtPageProportions(paper, image_.deviceIndependentSize());
    ImageExportJob job;
    job.image = image_;
    job.format = exportFormat_;
    job.options = options_;
    setExportMediaSize(job.options, paper);
    job.path = withAllowedExtension(path, exportFormatExtensions(exportFormat_));
    // The searchable choice can stay set while another format is selected, so the format is tested
    // as well.
    if (exportFormat_ == kExportFormatPDF && exportSearchable_ && exportSearchableButton_->isEnabled())
        job.recognition = TextRecognitionChoice { languages_.dataPath(), searchableLanguage() };
    return job;
}

// The path and the recognition flag are read first because the job is moved into the runner below.
void OVNImageExportController::startJob(ImageExportJob job)
{
    const QString path = job.path;
    const bool recognising = job.recognition.has_value();
    // The guarded pointer turns null when the controller is destroyed, so a late callback does
    // nothing.
    auto completion = [self = QPointer(this), path](const ImageExportOutcome& outcome) {
        if (self)
            self->jobDidFinish(outcome, path);
    };
    auto progress = [self = QPointer(this)](int page, int percent) {
        if (self)
            self->showRecognitionProgressAt(page, percent);
    };
    bool started = false;
    if (document_) {
        // The paper is passed again as chosen because, with keep-aspect on, the size inside the
        // job already follows the first page's proportions.
        const ExportDocumentChoice choice { job, mediaSizeInUnit(kExportUnitInches), exportKeepAspect_ != 0 };
        started = runner_.start(document_->workFor(choice), std::move(completion), std::move(progress));
    } else {
        started = runner_.start(std::move(job), std::move(completion), std::move(progress));
    }
    // The runner can still refuse after the check in runSheet. The sink is told of a beginning
    // only once the start has succeeded, so that exportProgressEnded in jobDidFinish matches it.
    if (!started) {
        showStillRunning();
        emit exportFinished(false);
        return;
    }
    if (statusSink_)
        statusSink_->exportProgressBegan(document_ ? tr("Exporting the document…") : tr("Exporting the page…"));
    if (recognising)
        showRecognitionProgress();
}

// Progress is ended for every outcome before the result is reported. Written emits true and
// returns; the other cases share the final exportFinished(false).
void OVNImageExportController::jobDidFinish(const ImageExportOutcome& outcome, const QString& path)
{
    if (statusSink_)
        statusSink_->exportProgressEnded();
    hideRecognitionProgress();
    const QString fileName = QFileInfo(path).fileName();
    switch (outcome.status) {
    case ImageExportOutcome::Status::Written:
        showMessage(document_ ? tr("Document exported") : tr("Page exported"), fileName);
        // The owner is read after the signal, so a slot may clear it with setOwner, but must leave
        // the controller alive until this returns, for instance by using deleteLater.
        emit exportFinished(true);
        if (owner_)
            owner_->gotoModeCapture(this);
        return;
    case ImageExportOutcome::Status::UnknownFormat:
        presentUnknownFormat();
        break;
    case ImageExportOutcome::Status::EncodingFailed:
        presentFailure(tr("The page could not be encoded as %1.").arg(formatName(exportFormat_)),
            tr("Choose a smaller paper size or another format and export again."));
        break;
    case ImageExportOutcome::Status::LanguageNotLoaded:
        presentFailure(tr("No file was written: the language data for the text recognition could not be loaded."),
            tr("Choose another language or export without recognising the text."));
        break;
    case ImageExportOutcome::Status::Cancelled:
        showMessage(tr("Export cancelled"), fileName);
        break;
    case ImageExportOutcome::Status::WriteFailed:
        presentFailure(tr("The page could not be saved as “%1”.").arg(fileName),
            tr("%1. Choose another folder or free some space, then export again.").arg(outcome.reason));
        break;
    }
    emit exportFinished(false);
}

// Not modal: the window stays usable while the text is recognised.
void OVNImageExportController::showRecognitionProgress()
{
    // Created once and then only hidden and shown again. If its parent window destroys it, the
    // pointer is null and the next run builds a new one.
    if (!recognitionProgress_) {
        recognitionProgress_
            = new QProgressDialog(tr("Recognising the text…"), tr("Cancel"), 0, 100, window_ ? window_.data() : this);
        recognitionProgress_->setWindowTitle(tr("Searchable PDF"));
        recognitionProgress_->setAccessibleName(tr("Recognising the text…"));
        recognitionProgress_->setWindowModality(Qt::NonModal);
        // By default the dialog resets and hides itself at 100, yet the export may not have ended
        // by then; jobDidFinish hides it instead.
        recognitionProgress_->setAutoReset(false);
        recognitionProgress_->setAutoClose(false);
        connect(recognitionProgress_, &QProgressDialog::canceled, this, [this] { runner_.cancel(); });
    }
    // Clears the value left by an earlier run before the dialog appears.
    showRecognitionProgressAt(0, 0);
    recognitionProgress_->show();
}

// The bar covers the whole document; the label names the page being recognised.
void OVNImageExportController::showRecognitionProgressAt(int page, int percent)
{
    if (!recognitionProgress_)
        return;
    if (!document_) {
        recognitionProgress_->setValue(percent);
        return;
    }
    // At least 1, because it is the divisor below.
    const int pages = std::max(1, document_->pageCount());
    recognitionProgress_->setLabelText(tr("Recognising page %1 of %2…").arg(page + 1).arg(pages));
    // Pages count from zero. Halfway through the second of four pages, (1 * 100 + 50) / 4 gives
    // 37; the end of the last one, (3 * 100 + 100) / 4, gives 100.
    recognitionProgress_->setValue((page * 100 + percent) / pages);
}

void OVNImageExportController::hideRecognitionProgress()
{
    if (recognitionProgress_)
        recognitionProgress_->hide();
}

void OVNImageExportController::showStillRunning()
{
    showMessage(tr("An export is still running"), tr("Wait until it has finished, then export again."));
}

void OVNImageExportController::presentUnknownFormat()
{
    presentFailure(
        tr("No file was written: the format is unknown."), tr("Choose PDF, TIFF, JPEG or PNG and export again."));
}

void OVNImageExportController::presentFailure(const QString& description, const QString& suggestion)
{
    dialogService().presentError(window_, ErrorReport { QStringLiteral("vistrel.export"), 0, description, suggestion });
}

void OVNImageExportController::showMessage(const QString& title, const QString& info)
{
    // Without a sink the message is dropped, whereas failures go through the dialog service and do
    // not depend on one.
    if (statusSink_)
        statusSink_->showExportMessage(title, info);
}

} // namespace vistrel
