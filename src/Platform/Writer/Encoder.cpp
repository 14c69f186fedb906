/*
 * Passes frames to a libavcodec encoder and hands the resulting packets to the muxer, with
 * attach() required before the first frame.
 */
#include "Platform/Writer/Encoder.h"

#include "Platform/Writer/MovieMuxer.h"
#include "Platform/Writer/WriterError.h"

namespace vistrel {

Encoder::Encoder(ffmpeg::CodecContextPtr context)
    : context_(std::move(context))
    , packet_(av_packet_alloc())
{
}

void Encoder::attach(MovieMuxer* muxer, int streamIndex)
{
    muxer_ = muxer;
    streamIndex_ = streamIndex;
}

std::optional<Error> Encoder::finish()
{
    return encodeFrame(nullptr);
}

std::optional<Error> Encoder::encodeFrame(const AVFrame* frame)
{
    if (!packet_)
        return writerError(WriterErrorCode::OutOfMemory);
    // Each successful call drains the encoder until it asks for input, so it can accept the next
    // frame here.
    int result = avcodec_send_frame(context_.get(), frame);
    if (result < 0)
        return writerErrorFromAv(result,
            QStringLiteral("Cannot encode a %1 frame")
                .arg(QString::fromUtf8(av_get_media_type_string(context_->codec_type))));
    for (;;) {
        result = avcodec_receive_packet(context_.get(), packet_.get());
        // EAGAIN means the encoder needs another frame; EOF ends the drain after a null frame.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return std::nullopt;
        if (result < 0)
            return writerErrorFromAv(result, QStringLiteral("Cannot encode"));
        std::optional<Error> error = muxer_->writePacket(packet_.get(), streamIndex_, context_->time_base);
        // The packet is reused, so it is released even when writing failed.
        av_packet_unref(packet_.get());
        if (error)
            return error;
    }
}

} // namespace vistrel
