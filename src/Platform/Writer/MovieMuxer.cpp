/*
 * Writes encoded packets into a fragmented movie file as they arrive and turns the file into a
 * regular movie at the end. create() opens the file; addStream() for each encoder, then
 * writeHeader(), must come before the first writePacket(), and finish() comes last. A failure is
 * kept in error_, makes later writes fail, and leads finish() or the destructor to close the file
 * and cut it back to wholeFragmentsEnd_. The public calls after create() take lock_; the private
 * helpers expect it to be held.
 */
#include "Platform/Writer/MovieMuxer.h"

#include "Platform/Writer/FragmentedMovie.h"
#include "Platform/Writer/WriterError.h"

#include <QDebug>
#include <QFile>

#include <QFileInfo>

namespace vistrel {

std::unique_ptr<MovieMuxer> MovieMuxer::create(const QString& path, std::optional<Error>& error)
{
    // Checked first because opening for writing would empty an existing file.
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
    return std::unique_ptr<MovieMuxer>(new MovieMuxer(std::move(context), path));
}

MovieMuxer::MovieMuxer(ffmpeg::OutputContextPtr context, QString path)
    : context_(std::move(context))
    , path_(std::move(path))
{
}

MovieMuxer::~MovieMuxer()
{
    std::lock_guard guard(lock_);
    if (error_)
        closeAfterFailure();
}

// Returns -1 when no stream can be made. The time base is a request that the muxer may change in
// writeHeader(), so writePacket() rescales to the stream's own.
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
    AVDictionary* options = nullptr;
    // delay_moov writes the movie header with the first fragment, when each track's first
    // time is known: the header's edit lists then keep the sound's encoder priming before the
    // picture's first frame, as a regular movie does, instead of shifting the sound late.
    av_dict_set(&options, "movflags", "+frag_keyframe+empty_moov+default_base_moof+delay_moov", 0);
    // In microseconds, so one second.
    av_dict_set(&options, "frag_duration", "1000000", 0);
    av_dict_set(&options, "flush_packets", "1", 0);
    const int result = avformat_write_header(context_.get(), &options);
    // The call leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    av_dict_free(&options);
    if (result < 0)
        return failed(result, "Cannot write the movie header");
    // On the disk before the first fragment, so that the size below is what the file holds.
    avio_flush(context_->pb);
    if (context_->pb->error < 0)
        return failed(context_->pb->error, "Cannot write the movie header");
    wholeFragmentsEnd_ = avio_tell(context_->pb);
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
    const std::size_t index = static_cast<std::size_t>(streamIndex);
    // Slots appear with a stream's first packet. The last duration starts at 1 tick, so that a
    // lone picture still gets a length above zero.
    if (held_.size() <= index) {
        held_.resize(index + 1);
        lastDuration_.resize(index + 1, 1);
    }
    // Goes out before the new packet to keep the stream in dts order. Held at 3000 with the next
    // at 6000, it lasts 3000 ticks.
    if (held_[index]) {
        if (std::optional<Error> error = writeHeldPacket(streamIndex, packet->dts - held_[index]->dts))
            return error;
    }
    if (packet->duration <= 0) {
        // A reference of its own to the data, so the caller may release its packet after the call.
        held_[index].reset(av_packet_alloc());
        if (!held_[index] || av_packet_ref(held_[index].get(), packet) < 0)
            return failed(AVERROR(ENOMEM), "Cannot write to the movie file");
        return std::nullopt;
    }
    lastDuration_[index] = packet->duration;
    const int result = av_write_frame(context_.get(), packet);
    if (result < 0)
        return failed(result, "Cannot write to the movie file");
    wholeFragmentsEnd_ = avio_tell(context_->pb);
    return std::nullopt;
}

std::optional<Error> MovieMuxer::writeHeldPacket(int streamIndex, std::int64_t duration)
{
    const std::size_t index = static_cast<std::size_t>(streamIndex);
    const ffmpeg::PacketPtr packet = std::move(held_[index]);
    // Without a positive gap, as when finish() passes 0, the previous length is used: after
    // pictures of 3000 ticks the last one also lasts 3000.
    packet->duration = duration > 0 ? duration : lastDuration_[index];
    lastDuration_[index] = packet->duration;
    const int result = av_write_frame(context_.get(), packet.get());
    if (result < 0)
        return failed(result, "Cannot write to the movie file");
    wholeFragmentsEnd_ = avio_tell(context_->pb);
    return std::nullopt;
}

std::optional<Error> MovieMuxer::finish()
{
    std::lock_guard guard(lock_);
    if (error_) {
        closeAfterFailure();
        return error_;
    }
    for (std::size_t index = 0; index < held_.size(); ++index) {
        if (held_[index] && writeHeldPacket(static_cast<int>(index), 0)) {
            closeAfterFailure();
            return error_;
        }
    }
    int result = av_write_trailer(context_.get());
    if (result < 0) {
        failed(result, "Cannot complete the movie file");
        closeAfterFailure();
        return error_;
    }
    // Closed before the rewrite, which opens the file again by its path.
    result = avio_closep(&context_->pb);
    if (result < 0)
        return failed(result, "Cannot close the movie file");
    // A failed rewrite is only logged, and finish() still reports success.
    if (const std::optional<Error> error = FragmentedMovie::remuxToRegularMovie(path_))
        qWarning("keeping the fragmented movie %s: %s", qPrintable(path_), qPrintable(error->description()));
    return std::nullopt;
}

void MovieMuxer::closeAfterFailure()
{
    if (!context_->pb)
        return;
    // Closing writes out what is still buffered, so the cut must come after it. If the header
    // failed, the size is still 0 and the file ends up empty.
    avio_closep(&context_->pb);
    // A fragment cut short by the failure would only confuse a reader.
    QFile(path_).resize(wholeFragmentsEnd_);
}

std::optional<Error> MovieMuxer::failed(int result, const char* operation)
{
    error_ = writerErrorFromAv(result, QString::fromUtf8(operation));
    return error_;
}

} // namespace vistrel
