#include "Platform/Writer/MovieMuxer.h"

#include "Platform/Writer/WriterError.h"

#include <QFileInfo>

namespace vistrel {

std::unique_ptr<MovieMuxer> MovieMuxer::create(const QString& path, std::optional<Error>& error)
{
    if (QFileInfo::exists(path)) {
        error = writerError(WriterErrorCode::FileAlreadyExists);
        return nullptr;
    }
    AVFormatContext* raw = nullptr;
    int result = avformat_alloc_output_context2(&raw, nullptr, "mov", nullptr);
    if (result < 0) {
        error = writerErrorFromAv(result, QStringLiteral("Cannot create the movie container"));
        return nullptr;
    }
    ffmpeg::OutputContextPtr context(raw);
    // "file:" keeps a colon in the name from being read as a protocol.
    const QByteArray url = QByteArrayLiteral("file:") + path.toLocal8Bit();
    result = avio_open(&context->pb, url.constData(), AVIO_FLAG_WRITE);
    if (result < 0) {
        error = writerErrorFromAv(result, QStringLiteral("Cannot create the file %1").arg(path));
        return nullptr;
    }
    return std::unique_ptr<MovieMuxer>(new MovieMuxer(std::move(context)));
}

MovieMuxer::MovieMuxer(ffmpeg::OutputContextPtr context)
    : context_(std::move(context))
{
}

int MovieMuxer::addStream(const AVCodecContext* encoder)
{
    std::lock_guard guard(lock_);
    AVStream* stream = avformat_new_stream(context_.get(), nullptr);
    if (!stream)
        return -1;
    avcodec_parameters_from_context(stream->codecpar, encoder);
    stream->time_base = encoder->time_base;
    return stream->index;
}

std::optional<Error> MovieMuxer::writeHeader()
{
    std::lock_guard guard(lock_);
    const int result = avformat_write_header(context_.get(), nullptr);
    if (result < 0)
        return failed(result, "Cannot write the movie header");
    return std::nullopt;
}

std::optional<Error> MovieMuxer::writePacket(AVPacket* packet, int streamIndex, AVRational timeBase)
{
    std::lock_guard guard(lock_);
    if (error_)
        return error_;
    AVStream* stream = context_->streams[streamIndex];
    packet->stream_index = streamIndex;
    av_packet_rescale_ts(packet, timeBase, stream->time_base);
    const int result = av_write_frame(context_.get(), packet);
    if (result < 0)
        return failed(result, "Cannot write to the movie file");
    return std::nullopt;
}

std::optional<Error> MovieMuxer::finish()
{
    std::lock_guard guard(lock_);
    if (error_)
        return error_;
    int result = av_write_trailer(context_.get());
    if (result < 0)
        return failed(result, "Cannot complete the movie file");
    result = avio_closep(&context_->pb);
    if (result < 0)
        return failed(result, "Cannot close the movie file");
    return std::nullopt;
}

std::optional<Error> MovieMuxer::failed(int result, const char* operation)
{
    error_ = writerErrorFromAv(result, QString::fromUtf8(operation));
    return error_;
}

} // namespace vistrel
