/*
 * Opens a media file with libavformat and sums up its streams in an AssetInfo. A failed open or
 * stream read, or a file without streams, returns early with loaded false and an error text.
 * probe() keeps no state between calls, so loadValuesAsynchronously() simply runs it through
 * runInBackground().
 */
#include "Platform/Player/AssetProbe.h"

#include "Platform/Codec/FfmpegHandles.h"
#include "Platform/Player/BackgroundCall.h"

#include <cmath>

namespace vistrel {

namespace {

QString averrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// Either kind of encryption side data is enough; only its presence matters, so size is ignored.
bool isProtected(const AVStream& stream)
{
    std::size_t size = 0;
    return av_stream_get_side_data(&stream, AV_PKT_DATA_ENCRYPTION_INIT_INFO, &size) != nullptr
        || av_stream_get_side_data(&stream, AV_PKT_DATA_ENCRYPTION_INFO, &size) != nullptr;
}

QSize shownSize(const AVStream& stream)
{
    const AVCodecParameters& codec = *stream.codecpar;
    AVRational aspect = av_guess_sample_aspect_ratio(nullptr, const_cast<AVStream*>(&stream), nullptr);
    double width = codec.width;
    // Non-square pixels stretch the width only: 720x576 with aspect 16:15 is shown as 768x576. An
    // unknown aspect leaves the coded size.
    if (aspect.num > 0 && aspect.den > 0)
        width = std::round(width * aspect.num / aspect.den);
    return QSize(int(width), codec.height);
}

} // namespace

AssetInfo AssetProbe::probe(const QString& path)
{
    AssetInfo info;
    AVFormatContext* raw = nullptr;
    const QByteArray file = path.toUtf8();
    // The context is wrapped only after success, since avformat_open_input() frees it itself on
    // failure.
    if (const int status = avformat_open_input(&raw, file.constData(), nullptr, nullptr); status < 0) {
        info.error = averrorText(status);
        return info;
    }
    ffmpeg::InputContextPtr format(raw);
    if (const int status = avformat_find_stream_info(format.get(), nullptr); status < 0) {
        info.error = averrorText(status);
        return info;
    }
    if (format->nb_streams == 0) {
        info.error = averrorText(AVERROR_INVALIDDATA);
        return info;
    }
    info.loaded = true;
    // An unknown duration is negative in libavformat, so durationSeconds then stays 0.
    if (format->duration > 0)
        info.durationSeconds = double(format->duration) / AV_TIME_BASE;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream& stream = *format->streams[i];
        const AVCodecParameters& codec = *stream.codecpar;
        if (isProtected(stream))
            info.hasProtectedContent = true;
        const bool decodable = avcodec_find_decoder(codec.codec_id) != nullptr;
        // Cover art is stored as a video stream; without this test a song with a picture would
        // count as having a video track.
        if (codec.codec_type == AVMEDIA_TYPE_VIDEO && !(stream.disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            if (decodable)
                info.playable = true;
            // A track with a size is one with a format description.
            if (!info.hasVideoTrack && codec.width > 0 && codec.height > 0) {
                info.hasVideoTrack = true;
                info.presentationSize = shownSize(stream);
            }
        } else if (codec.codec_type == AVMEDIA_TYPE_AUDIO) {
            info.hasAudioTrack = true;
            if (decodable)
                info.playable = true;
        }
    }
    return info;
}

void AssetProbe::loadValuesAsynchronously(
    const QString& path, QObject* context, std::function<void(const AssetInfo&)> done)
{
    // path is captured by value because the caller's string may be gone when the worker runs.
    runInBackground<AssetInfo>(
        context, [path] { return probe(path); }, std::move(done));
}

} // namespace vistrel
