#pragma once

#include "Export/ExportProperties.h"
#include "Export/ImageExportJob.h"
#include "Platform/Desktop/DialogService.h"

#include <QImage>
#include <QPointer>
#include <QProgressDialog>
#include <QSizeF>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace vistrel {

class ExportDocument;
class ExportStatusSink;
class ImageExportOwner;
class ImageExportRunner;
class OcrLanguageTable;
class OVNPaperPreview;

// Exports one page at a paper size and print resolution: a save panel with this view as its
// accessory (format, paper, width and height with their unit, keep-aspect, swap, preview), then
// the page encoded and written on the runner's queue, the window staying responsive. Its six
// choices are stored whenever the panel ends. One controller per export; keep it until
// exportFinished. Everything here runs on the GUI thread.
class OVNImageExportController : public QWidget, public SavePanelAccessory {
    Q_OBJECT
public:
    // The owner and the sink are not owned and may be null; clear them with the setters when
    // they go away before the controller. The languages a searchable PDF can be recognised in
    // are the table's (by default the application's own).
    OVNImageExportController(ImageExportOwner* owner, ExportStatusSink* statusSink, ImageExportRunner& runner,
        QWidget* parent = nullptr, const OcrLanguageTable* languages = nullptr);
    ~OVNImageExportController() override;

    void setOwner(ImageExportOwner* owner) { owner_ = owner; }
    void setStatusSink(ExportStatusSink* statusSink) { statusSink_ = statusSink; }

    // Shows the save panel window-modal on the window and returns once it is answered; a
    // confirmed export then runs in the background and ends with exportFinished. Absent options
    // get quality 0.95, 300 dpi and LZW. Refused with a message while another export runs.
    void beginSheetForWindowWithImageOptions(
        QWidget* window, const QImage& image, const std::optional<ExportOptions>& options = std::nullopt);
    // The same for a document of many pages, written as one PDF or multi-page TIFF (the other
    // formats cannot be chosen); the first page shows in the preview.
    void beginSheetForWindowWithDocument(
        QWidget* window, const QImage& firstPage, std::shared_ptr<const ExportDocument> document);

    // The defaults, each replaced by its stored setting where there is one.
    void loadDefault();
    void saveDefault() const;
    // The paper size converted from exportUnit to the unit.
    QSizeF mediaSizeInUnit(qint64 unit) const;
    void displayOptionsForExportFormat(qint64 format);
    // A fixed paper comes in landscape and inches with the size fields disabled; Custom (or an
    // index outside the table) keeps the size and unit and enables them.
    void displayOptionsForExportMedia(qint64 media);
    void updatePaperSize();

    double exportSizeWidth() const { return exportSizeWidth_; }
    double exportSizeHeight() const { return exportSizeHeight_; }
    qint64 exportFormat() const { return exportFormat_; }
    qint64 exportUnit() const { return exportUnit_; }
    qint64 exportMedia() const { return exportMedia_; }
    qint64 exportKeepAspect() const { return exportKeepAspect_; }
    bool exportSearchable() const { return exportSearchable_; }
    // The recognition language of a searchable PDF, "eng" or two codes joined by "+".
    QString searchableLanguage() const;

    QComboBox* exportFormatPopUpButton() const { return exportFormatPopUpButton_; }
    QComboBox* exportMediaPopUpButton() const { return exportMediaPopUpButton_; }
    QComboBox* exportUnitPopUpButton() const { return exportUnitPopUpButton_; }
    QLineEdit* exportWidthTextField() const { return exportWidthTextField_; }
    QLineEdit* exportHeightTextField() const { return exportHeightTextField_; }
    QCheckBox* exportKeepAspectButton() const { return exportKeepAspectButton_; }
    QPushButton* exportSwapButton() const { return exportSwapButton_; }
    OVNPaperPreview* paperPreview() const { return paperPreview_; }
    QCheckBox* exportSearchableButton() const { return exportSearchableButton_; }
    QComboBox* primaryLanguagePopUpButton() const { return primaryLanguagePopUpButton_; }
    QComboBox* secondaryLanguagePopUpButton() const { return secondaryLanguagePopUpButton_; }
    // Shown while a searchable PDF's text is recognised; its Cancel stops the export.
    QProgressDialog* recognitionProgress() const { return recognitionProgress_; }

public slots:
    void changeFormatAction();
    void changeMediaAction();
    void changeWidthAction();
    void changeHeightAction();
    void toggleWidthHeightAction();
    void changeUnitAction();
    void changeKeepAspectAction();
    void changeSearchableAction();
    void changeLanguageAction();

signals:
    // The export ended: written (done) or refused, cancelled or failed.
    void exportFinished(bool done);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* accessoryView() override { return this; }
    void savePanelDidOpen(SavePanelControl& panel) override;
    void savePanelDidClose() override;

    void runSheet(QWidget* window, const QImage& image, const std::optional<ExportOptions>& options);
    // Only the formats that hold many pages for a document.
    void showFormatsForDocument();
    void buildView();
    void viewDidLoad();
    void showSize();
    void buildSearchableRow(QGridLayout* grid, int row);
    void showSearchableOptions();
    void showRecognitionProgress();
    void hideRecognitionProgress();
    // The confirmed panel: the job for the path, or a report of why nothing is written.
    std::optional<ImageExportJob> jobForPath(const QString& path);
    void startJob(ImageExportJob job);
    void showRecognitionProgressAt(int page, int percent);
    void jobDidFinish(const ImageExportOutcome& outcome, const QString& path);
    void showStillRunning();
    void presentUnknownFormat();
    void presentFailure(const QString& description, const QString& suggestion);
    void showMessage(const QString& title, const QString& info);

    ImageExportOwner* owner_;
    ExportStatusSink* statusSink_;
    ImageExportRunner& runner_;
    const OcrLanguageTable& languages_;

    // The view's children, alive as long as the controller.
    QComboBox* exportFormatPopUpButton_ = nullptr;
    QComboBox* exportMediaPopUpButton_ = nullptr;
    QComboBox* exportUnitPopUpButton_ = nullptr;
    QLineEdit* exportWidthTextField_ = nullptr;
    QLineEdit* exportHeightTextField_ = nullptr;
    QCheckBox* exportKeepAspectButton_ = nullptr;
    QPushButton* exportSwapButton_ = nullptr;
    OVNPaperPreview* paperPreview_ = nullptr;
    QCheckBox* exportSearchableButton_ = nullptr;
    QComboBox* primaryLanguagePopUpButton_ = nullptr;
    QComboBox* secondaryLanguagePopUpButton_ = nullptr;
    // A window of its own on the main window; deleted with the controller.
    QPointer<QProgressDialog> recognitionProgress_;
    // The panel while it is shown.
    SavePanelControl* savePanel_ = nullptr;

    double exportSizeWidth_ = 0;
    double exportSizeHeight_ = 0;
    qint64 exportFormat_ = 0;
    qint64 exportUnit_ = 0;
    qint64 exportMedia_ = 0;
    qint64 exportKeepAspect_ = 0;
    bool exportSearchable_ = false;

    // Held from the panel's opening until the export has ended.
    QImage image_;
    // Set when the export is of a document; image_ is then its first page.
    std::shared_ptr<const ExportDocument> document_;
    ExportOptions options_;
    QPointer<QWidget> window_;
};

} // namespace vistrel
