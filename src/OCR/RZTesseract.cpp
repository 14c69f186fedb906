#include "OCR/RZTesseract.h"

#include "OCR/OcrProgressMonitor.h"
#include "Platform/Desktop/ApplicationFolders.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <omp.h>
#include <tesseract/baseapi.h>

#include <cstdio>
#include <exception>

namespace vistrel {

namespace {
constexpr int kYResolution_dpi = 300;
} // namespace

QString RZTesseract::defaultDataPath()
{
    const QString folder = applicationDataFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("tessdata"));
}

RZTesseract::RZTesseract(QString dataPath, EngineFactory makeEngine)
    : absoluteDataPath_(std::move(dataPath))
    , tesseract_(makeEngine ? makeEngine() : std::make_unique<tesseract::TessBaseAPI>())
{
    qputenv("TESSDATA_PREFIX", QFile::encodeName(absoluteDataPath_));
}

RZTesseract::~RZTesseract()
{
    freeTesseract();
}

void RZTesseract::setLanguage(const QString& language)
{
    if (language != language_)
        language_ = language;
}

void RZTesseract::freeTesseract()
{
    tesseract_.reset();
}

QString RZTesseract::trimmedText(const char* utf8)
{
    if (!utf8)
        return QString();
    QString text = QString::fromUtf8(utf8);
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char('\n'))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char('\n'))
        --end;
    return text.mid(begin, end - begin);
}

PixOwner RZTesseract::pixForImage(const QImage& image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return nullptr;
    const QImage source
        = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied
        ? image
        : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PixOwner pix(pixCreateNoInit(source.width(), source.height(), 32));
    if (!pix)
        return nullptr;
    // A 32-bit Pix has no padding between lines; its words are RGBA where Qt's are ARGB.
    l_uint32* out = pixGetData(pix.get());
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const quint32*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            *out++ = (in[x] << 8) | (in[x] >> 24);
    }
    pixSetYRes(pix.get(), kYResolution_dpi);
    return pix;
}

void RZTesseract::setEngineImage(const QImage& image)
{
    if (image.width() <= 0 || image.height() <= 0) {
        qWarning("ERROR: Image has invalid size!");
        return;
    }
    try {
        PixOwner pix = pixForImage(image);
        if (!pix)
            throw std::bad_alloc();
        const double factor = PageScale::factorFor(scalePolicy_, pix.get());
        if (factor > 1.0) {
            PixOwner scaled(pixScale(pix.get(), static_cast<l_float32>(factor), static_cast<l_float32>(factor)));
            if (!scaled)
                throw std::bad_alloc();
            pix = std::move(scaled);
            pixSetXRes(pix.get(), 0);
            pixSetYRes(pix.get(), kYResolution_dpi);
        }
        tesseract_->SetImage(pix.get());
    } catch (const std::exception& error) {
        qWarning("ERROR: Can't set image: %s", error.what());
    }
}

bool RZTesseract::loadLanguage()
{
    if (!tesseract_)
        return false;
    const QByteArray dataPath = QFile::encodeName(absoluteDataPath_);
    const QByteArray language = language_.toUtf8();
    if (tesseract_->Init(
            dataPath.constData(), language.constData(), tesseract::OEM_DEFAULT, nullptr, 0, nullptr, nullptr, false)
        != 0)
        return false;
    // The engine's OpenMP workers wait by spinning: beside a camera pipeline or other busy
    // programs they slowed a page down many times over (six pages at once: 89 s against 5 s),
    // and on an idle machine they gained nothing measurable. The engine runs on one thread.
    omp_set_max_active_levels(0);
    return true;
}

Recognition RZTesseract::recognize(const QImage& image, OcrProgressMonitor* monitor)
{
    if (!loadLanguage())
        return { RecognitionStatus::LanguageNotLoaded, QString() };
    // An image that cannot be handed over must not leave the previous page in the engine.
    tesseract_->Clear();
    setEngineImage(image);
    const int failed = tesseract_->Recognize(monitor ? monitor->engineMonitor() : nullptr);
    // A cancelled run's text is partial at best.
    if (monitor && monitor->isCancelled())
        return { RecognitionStatus::Cancelled, QString() };
    if (failed != 0)
        std::puts("recognition function failed");
    // The engine's buffer is an array of its own.
    const std::unique_ptr<char[]> text(tesseract_->GetUTF8Text());
    return { RecognitionStatus::Recognized, trimmedText(text.get()) };
}

} // namespace vistrel
