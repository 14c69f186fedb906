#pragma once

#include "OCR/OcrLanguageTable.h"
#include "OCR/RZTesseract.h"

#include <QDialog>
#include <QImage>

#include <memory>

class QComboBox;

namespace Ui {
class OVNOcrOptionsController;
}

namespace vistrel {

class OcrProgressMonitor;

// The text recognition window for one page: the user picks a primary and a secondary language,
// runs recognition (a second press of the button cancels it), watches its progress, reads and
// edits the text and saves it as a UTF-8 file. Recognition runs on a utility-priority global
// queue, one run at a time; the window cannot be closed while it runs. GUI thread only.
class OVNOcrOptionsController : public QDialog {
    Q_OBJECT
public:
    enum Response {
        CloseResponse = 0,
        ExitResponse = 1,
    };

    // The languages offered are the table's available ones; the engine reads the table's folder.
    OVNOcrOptionsController(
        const QImage& page, QWidget* parent, const OcrLanguageTable& languages = OcrLanguageTable::shared());
    ~OVNOcrOptionsController() override;

    // Shows the window application-modal and returns its Response when it ends.
    int runModal();

    bool running() const { return running_; }
    const QImage& image() const { return image_; }
    void setImage(const QImage& image) { image_ = image; }
    RZTesseract& ocr() { return *ocr_; }

    // The engine language the choosers select: one code, or "primary+secondary".
    QString selectedLanguage() const;

    static void buildPopupButton(QComboBox* popup, const OcrLanguageTable& languages);
    // Selects the title of the code; an unknown or unavailable code changes nothing.
    static void selectPopupItemWithKey(QComboBox* popup, const QString& code);

public slots:
    void selectLanguageAction();
    // Starts a run 0.1 s later, or cancels the run in progress.
    void rerunButtonAction();
    void imageToText();
    void saveButtonAction();
    void exitButtonAction();
    // Escape: as the close button.
    void reject() override;

signals:
    // A run has begun: the waiting text is shown and the window holds on.
    void recognitionStarted();
    // A run has ended and its outcome is shown.
    void recognitionFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void windowDidLoad();
    bool windowShouldClose();
    void setRunning(bool running);
    void showProgress(int enginePercent);
    void finishRecognition(const Recognition& result, const QString& language);
    QString languageTitles(const QString& specification) const;
    bool writeText(const QString& path, QString* error) const;

    std::unique_ptr<Ui::OVNOcrOptionsController> ui_;
    const OcrLanguageTable languages_;
    QImage image_;
    // Shared with the run in progress, which may outlive the window.
    std::shared_ptr<RZTesseract> ocr_;
    std::shared_ptr<OcrProgressMonitor> monitor_;
    bool running_ = false;
    bool startPending_ = false;
};

} // namespace vistrel
