#pragma once

#include "OCR/PageScale.h"
#include "OCR/PixOwner.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace tesseract {
class TessBaseAPI;
}

namespace vistrel {

class OcrProgressMonitor;

enum class RecognitionStatus {
    Recognized,
    // The language data could not be loaded (missing, unreadable or corrupt file).
    LanguageNotLoaded,
    // Stopped through the progress monitor; no text.
    Cancelled,
};

struct Recognition {
    RecognitionStatus status = RecognitionStatus::Recognized;
    QString text;
};

// One Tesseract engine over a folder of language files ("<code>.traineddata"). Not locked:
// one thread at a time may use a wrapper; the constructor sets the process environment and
// belongs on the GUI thread.
class RZTesseract {
public:
    using EngineFactory = std::function<std::unique_ptr<tesseract::TessBaseAPI>()>;

    // The language folder inside the application's data folder ("" when there is none).
    static QString defaultDataPath();

    // Sets TESSDATA_PREFIX to the data folder. The factory is for tests that watch the
    // engine's life; by default a plain engine.
    explicit RZTesseract(QString dataPath = defaultDataPath(), EngineFactory makeEngine = {});
    ~RZTesseract();

    RZTesseract(const RZTesseract&) = delete;
    RZTesseract& operator=(const RZTesseract&) = delete;

    const QString& absoluteDataPath() const { return absoluteDataPath_; }
    // The engine language: a code such as "eng", or codes joined by "+".
    const QString& language() const { return language_; }
    void setLanguage(const QString& language);
    PageScalePolicy scalePolicy() const { return scalePolicy_; }
    void setScalePolicy(PageScalePolicy policy) { scalePolicy_ = policy; }

    // The engine, or null after freeTesseract().
    tesseract::TessBaseAPI* tesseract() const { return tesseract_.get(); }

    // Loads the language, hands the page over and returns its text without leading and
    // trailing newlines. The monitor (optional) reports progress and can cancel the run.
    Recognition recognize(const QImage& image, OcrProgressMonitor* monitor = nullptr);
    // Hands the page over, enlarged by the scale policy; an empty image hands over nothing.
    void setEngineImage(const QImage& image);
    // 32-bit RGBA words (red in the top byte, alpha in the bottom one), premultiplied, at
    // 300 dpi vertically; null for an empty image.
    static PixOwner pixForImage(const QImage& image);
    // The engine's text with the newlines at both ends removed (spaces stay).
    static QString trimmedText(const char* utf8);

    // Ends and deletes the engine; again does nothing.
    void freeTesseract();

private:
    QString absoluteDataPath_;
    QString language_ = QStringLiteral("eng");
    PageScalePolicy scalePolicy_ = PageScalePolicy::ByTextHeight;
    std::unique_ptr<tesseract::TessBaseAPI> tesseract_;
};

} // namespace vistrel
