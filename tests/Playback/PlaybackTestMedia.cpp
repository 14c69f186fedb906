/*
 * Makes the media for the playback tests and the means to judge what is shown. Movies go through
 * the application's own writer, other files through the ffmpeg program. Reference frames are
 * decoded here with the FFmpeg libraries, apart from the player, and can then be compared as
 * images. The wait helper polls a condition on the calling thread while running its events, so a
 * condition may read widgets.
 */
#include "PlaybackTestMedia.h"

#include "Platform/Codec/FfmpegHandles.h"
#include "Platform/Media/PixelBuffer.h"
#include "Platform/Media/SampleBuffer.h"
#include "Platform/Writer/AssetWriter.h"
#include "Platform/Writer/AssetWriterInput.h"
#include "Platform/Writer/OutputSettings.h"
#include "support/MovieProbe.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace vistrel::test {

bool writeAppMovie(const QString& path, QSize size, int frameCount, int keyFrameInterval)
{
    std::optional<Error> error;
    QFile::remove(path);
    auto writer = AssetWriter::create(QUrl::fromLocalFile(path), AssetWriterFileType::QuickTimeMovie, error);
    if (!writer)
        return false;
    const QVariantMap settings { { kVideoCodecKey, "avc1" }, { kVideoWidthKey, size.width() },
        { kVideoHeightKey, size.height() },
        { kVideoCompressionPropertiesKey,
            QVariantMap { { kVideoAverageBitRateKey, qlonglong(8'000'000) },
                { kVideoMaxKeyFrameIntervalKey, keyFrameInterval } } } };
    auto video = AssetWriterInput::create(MediaType::Video, settings, nullptr);
    // The input has to be added before writing starts.
    writer->addInput(video);
    if (!writer->startWriting())
        return false;
    const MediaTime start = MediaTime::make(0, 600);
    writer->startSessionAtSourceTime(start);
    // Frame i is shown at i × 20 / 600 s, which is 30 per second: frame 74, the last of 75, starts
    // at 1480 / 600 = 2.47 s. The index also goes into the picture, which makes the frames differ.
    for (int i = 0; i < frameCount; ++i) {
        PixelBufferRef picture = PixelBuffer::create(size.width(), size.height());
        fillTestPicture(picture->baseAddress(), size.width(), size.height(), picture->bytesPerRow(), i);
        auto sample = SampleBuffer::createForImageBuffer(picture, FormatDescription::createForImageBuffer(*picture),
            { MediaTime::invalid(), MediaTime::make(i * 20, 600), MediaTime::invalid() });
        // Holds the loop back to the encoder's pace.
        while (!video->isReadyForMoreMediaData())
            std::this_thread::yield();
        if (!video->appendSampleBuffer(sample))
            return false;
    }
    // The handler may run on another thread, even before the wait begins; `done` covers that and
    // spurious wake-ups. It notifies while holding the lock, so this function cannot return and
    // destroy these locals too early.
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    writer->finishWritingWithCompletionHandler([&] {
        std::lock_guard guard(lock);
        done = true;
        finished.notify_all();
    });
    std::unique_lock guard(lock);
    finished.wait(guard, [&] { return done; });
    // Finishing is not success: the status tells them apart.
    return writer->status() == AssetWriterStatus::Completed;
}

bool runFfmpeg(const QStringList& arguments)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Overwrites existing output and never waits for terminal input.
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList { "-y", "-nostdin", "-loglevel", "error" } + arguments);
    // Also false when ffmpeg cannot be started or takes over two minutes. The exit code counts
    // only after a normal exit.
    return ffmpeg.waitForFinished(120'000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

QImage decodeFrameAt(const QString& path, double seconds)
{
    // On failure avformat_open_input() frees the context itself, so the early return has nothing
    // to release.
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return {};
    ffmpeg::InputContextPtr format(raw);
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        return {};
    const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
        return {};
    AVStream* stream = format->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    ffmpeg::CodecContextPtr decoder(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(decoder.get(), stream->codecpar);
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return {};
    ffmpeg::PacketPtr packet(av_packet_alloc());
    ffmpeg::FramePtr frame(av_frame_alloc());
    QImage shown;
    const double timeBase = av_q2d(stream->time_base);
    // Times count from the stream's start, so the first frame is at 0 even when its timestamp is
    // not.
    const double startSeconds = stream->start_time == AV_NOPTS_VALUE ? 0.0 : double(stream->start_time) * timeBase;
    // Empties the decoder and keeps the latest frame in `shown`. True means a frame later than
    // `seconds` came out, so `shown` is final; false means more input is needed.
    auto take = [&]() {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            const double pts = double(frame->best_effort_timestamp) * timeBase - startSeconds;
            // The margin absorbs rounding: asked for 0.0333 s, the frame at 1/30 s still counts.
            if (pts > seconds + 1e-4)
                return true;
            QImage image(frame->width, frame->height, QImage::Format_RGB32);
            // BGRA is the byte order of Format_RGB32 on a little-endian machine.
            ffmpeg::ScalerPtr scaler(sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format),
                frame->width, frame->height, AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr, nullptr));
            uint8_t* planes[] = { image.bits() };
            const int strides[] = { int(image.bytesPerLine()) };
            sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
            shown = image;
        }
        return false;
    };
    bool past = false;
    // Reads from the beginning without seeking, so the result does not depend on key frames.
    while (!past && av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == index)
            avcodec_send_packet(decoder.get(), packet.get());
        av_packet_unref(packet.get());
        past = take();
    }
    if (!past) {
        // A null packet makes the decoder hand out the frames it still holds back; without it the
        // last ones would be missing.
        avcodec_send_packet(decoder.get(), nullptr);
        take();
    }
    return shown;
}

double meanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    // One 32-bit format lets both rows be read as QRgb.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            sum += std::abs(qRed(p[column]) - qRed(q[column])) + std::abs(qGreen(p[column]) - qGreen(q[column]))
                + std::abs(qBlue(p[column]) - qBlue(q[column]));
    }
    // If one channel differs by 30 everywhere, the result is 10.
    return sum / (3.0 * x.width() * x.height());
}

bool waitUntil(const std::function<bool()>& condition, int timeout_ms)
{
    QElapsedTimer timer;
    timer.start();
    // The condition comes first, so one that already holds succeeds without running events.
    while (!condition()) {
        if (timer.elapsed() > timeout_ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Outside a running event loop, processEvents() alone may leave objects given to
        // deleteLater() alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

QString mediaFolder()
{
    const QString folder = QDir(isolatedRoot()).filePath(QStringLiteral("media"));
    // mkpath() also succeeds when the folder exists.
    QDir().mkpath(folder);
    return folder;
}

} // namespace vistrel::test
