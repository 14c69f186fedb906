/*
 * Turns PCM of varying layout and rate into AAC frames with correct timestamps. encode() sends
 * each append through the resampler into a FIFO, and encodeQueued() cuts that into frames of the
 * encoder's size for the base class to encode and write. Since frame borders do not match append
 * borders, a list of anchors ties positions in the FIFO's sample stream to appended times.
 * finish() must follow the last encode(): it flushes the resampler, then the FIFO, then the
 * encoder.
 */
#include "Platform/Writer/AudioEncoder.h"

#include "Platform/Writer/WriterError.h"

extern "C" {
#include <libavutil/samplefmt.h>
}

#include <algorithm>

namespace vistrel {

namespace {

constexpr std::int64_t kBitRatePerChannel = 64000;

// Converted samples of one append, released with their buffers.
struct SampleBlock {
    std::uint8_t** planes = nullptr;
    // FFmpeg allocates the samples of all planes as one buffer starting at planes[0], so that is
    // freed first and the pointer array after it.
    ~SampleBlock()
    {
        if (planes)
            av_freep(&planes[0]);
        av_freep(&planes);
    }
};

} // namespace

std::optional<PcmFormat> PcmFormat::fromStreamDescription(const AudioStreamBasicDescription& description)
{
    namespace Flag = AudioFormatFlag;
    if (description.formatID != MediaCode::kAudioFormatLinearPCM || (description.formatFlags & Flag::kIsBigEndian)
        || description.channelsPerFrame < 1 || description.sampleRate < 1 || description.sampleRate > 384000)
        return std::nullopt;
    const bool isFloat = description.formatFlags & Flag::kIsFloat;
    AVSampleFormat format = AV_SAMPLE_FMT_NONE;
    // Widths without a matching FFmpeg sample format, such as 24-bit integers or 16-bit floats,
    // leave the format at NONE and are refused below.
    switch (description.bitsPerChannel) {
    case 8:
        format = isFloat ? AV_SAMPLE_FMT_NONE : AV_SAMPLE_FMT_U8;
        break;
    case 16:
        format = isFloat ? AV_SAMPLE_FMT_NONE : AV_SAMPLE_FMT_S16;
        break;
    case 32:
        format = isFloat ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_S32;
        break;
    case 64:
        format = isFloat ? AV_SAMPLE_FMT_DBL : AV_SAMPLE_FMT_S64;
        break;
    default:
        break;
    }
    if (format == AV_SAMPLE_FMT_NONE)
        return std::nullopt;
    if (!description.isInterleaved())
        format = av_get_planar_sample_fmt(format);
    return PcmFormat { format, int(description.sampleRate), int(description.channelsPerFrame) };
}

std::unique_ptr<AudioEncoder> AudioEncoder::open(
    const AudioOutputSettings& settings, const PcmFormat& source, std::optional<Error>& error)
{
    const AVCodec* codec = avcodec_find_encoder_by_name("aac");
    if (!codec) {
        error = writerError(WriterErrorCode::EncoderNotFound);
        return nullptr;
    }
    ffmpeg::CodecContextPtr context(avcodec_alloc_context3(codec));
    if (!context) {
        error = writerError(WriterErrorCode::OutOfMemory);
        return nullptr;
    }
    // A setting that is not positive means "as in the source".
    const int sampleRate = settings.sampleRate > 0 ? settings.sampleRate : source.sampleRate;
    const int channels = settings.channels > 0 ? settings.channels : source.channels;
    // The native AAC encoder takes planar float only, so the resampler below is needed even when
    // rate and channels already match.
    context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    context->sample_rate = sampleRate;
    av_channel_layout_default(&context->ch_layout, channels);
    // The default stops growing at two channels: mono gets 64000 bit/s, stereo and six channels
    // both get 128000.
    context->bit_rate = settings.bitRate > 0 ? settings.bitRate : kBitRatePerChannel * std::min(channels, 2);
    // With one tick per sample, timestamps and sample counts can be added directly, which the
    // anchor arithmetic relies on.
    context->time_base = AVRational { 1, sampleRate };
    // The QuickTime container keeps the codec configuration in its header, so the encoder must
    // supply it as extradata when opened.
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(context.get(), codec, nullptr);
    if (result < 0) {
        error = writerErrorFromAv(result, QStringLiteral("Cannot open the AAC encoder"));
        return nullptr;
    }

    AVChannelLayout sourceLayout;
    av_channel_layout_default(&sourceLayout, source.channels);
    SwrContext* rawResampler = nullptr;
    result = swr_alloc_set_opts2(&rawResampler, &context->ch_layout, context->sample_fmt, sampleRate, &sourceLayout,
        source.sampleFormat, source.sampleRate, 0, nullptr);
    // Owned before the result is checked, so the error return frees it too.
    ffmpeg::ResamplerPtr resampler(rawResampler);
    if (result >= 0)
        result = swr_init(resampler.get());
    if (result < 0) {
        error = writerErrorFromAv(result, QStringLiteral("Cannot convert the audio format"));
        return nullptr;
    }

    // frame_size is known only once the encoder is open. Two frames are just the initial size, as
    // the FIFO grows when more is written.
    ffmpeg::AudioFifoPtr fifo(av_audio_fifo_alloc(context->sample_fmt, channels, 2 * context->frame_size));
    ffmpeg::FramePtr frame(av_frame_alloc());
    if (!fifo || !frame) {
        error = writerError(WriterErrorCode::OutOfMemory);
        return nullptr;
    }
    // Format, sample count and layout must be set before av_frame_get_buffer(), which sizes the
    // buffers from them. This one frame is reused for each encoder call.
    frame->format = context->sample_fmt;
    frame->nb_samples = context->frame_size;
    frame->sample_rate = sampleRate;
    av_channel_layout_copy(&frame->ch_layout, &context->ch_layout);
    if (av_frame_get_buffer(frame.get(), 0) < 0) {
        error = writerError(WriterErrorCode::OutOfMemory);
        return nullptr;
    }
    return std::unique_ptr<AudioEncoder>(
        new AudioEncoder(std::move(context), std::move(resampler), std::move(fifo), std::move(frame)));
}

AudioEncoder::AudioEncoder(
    ffmpeg::CodecContextPtr context, ffmpeg::ResamplerPtr resampler, ffmpeg::AudioFifoPtr fifo, ffmpeg::FramePtr frame)
    : Encoder(std::move(context))
    , resampler_(std::move(resampler))
    , fifo_(std::move(fifo))
    , frame_(std::move(frame))
{
}

std::optional<Error> AudioEncoder::encode(const std::uint8_t* const* planes, int count, std::int64_t pts)
{
    // Read before swr_convert(), which changes it: these are the samples held back from earlier
    // appends, counted at the output rate.
    const std::int64_t delay = swr_get_delay(resampler_.get(), context_->sample_rate);
    const int capacity = swr_get_out_samples(resampler_.get(), count);
    SampleBlock block;
    // At least one sample is requested because FFmpeg rejects an allocation of zero samples.
    if (capacity < 0
        || av_samples_alloc_array_and_samples(
               &block.planes, nullptr, context_->ch_layout.nb_channels, std::max(capacity, 1), context_->sample_fmt, 0)
            < 0)
        return writerError(WriterErrorCode::OutOfMemory);
    const int produced
        = swr_convert(resampler_.get(), block.planes, capacity, const_cast<const std::uint8_t**>(planes), count);
    if (produced < 0)
        return writerErrorFromAv(produced, QStringLiteral("Cannot convert the audio format"));
    // An append that yields no output gets no anchor, as its samples come out later. With pts 4800
    // and a delay of 16, the first sample out belongs at 4784.
    if (produced > 0) {
        // What comes out now began delay samples before this append's first sample.
        anchors_.push_back(Anchor { queuedIndex_, pts - delay });
        if (av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(block.planes), produced) < produced)
            return writerError(WriterErrorCode::OutOfMemory);
        queuedIndex_ += produced;
    }
    // Only full frames are encoded here. Of 1500 queued samples, with a frame size of 1024, 476
    // stay for the next append or finish().
    return encodeQueued(context_->frame_size);
}

std::optional<Error> AudioEncoder::finish()
{
    const std::int64_t pending = swr_get_delay(resampler_.get(), context_->sample_rate);
    // encodeQueued() reads the front anchor unchecked, so samples may enter the FIFO only once an
    // anchor exists. The flushed tail needs no anchor of its own; it continues from the last one.
    if (pending > 0 && !anchors_.empty()) {
        SampleBlock block;
        if (av_samples_alloc_array_and_samples(
                &block.planes, nullptr, context_->ch_layout.nb_channels, int(pending), context_->sample_fmt, 0)
            < 0)
            return writerError(WriterErrorCode::OutOfMemory);
        const int produced = swr_convert(resampler_.get(), block.planes, int(pending), nullptr, 0);
        if (produced > 0
            && av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(block.planes), produced) == produced)
            queuedIndex_ += produced;
    }
    // A minimum of 1 lets the last, shorter frame through. It must go before the base class
    // signals the end of the stream, after which the encoder takes no more frames.
    if (std::optional<Error> error = encodeQueued(1))
        return error;
    return Encoder::finish();
}

std::optional<Error> AudioEncoder::encodeQueued(int minimum)
{
    while (av_audio_fifo_size(fifo_.get()) >= minimum) {
        const int count = std::min(av_audio_fifo_size(fifo_.get()), context_->frame_size);
        // The encoder may still hold a reference to the previous frame's buffers; writing into
        // them would change samples not yet encoded.
        if (av_frame_make_writable(frame_.get()) < 0)
            return writerError(WriterErrorCode::OutOfMemory);
        frame_->nb_samples = count;
        av_audio_fifo_read(fifo_.get(), reinterpret_cast<void**>(frame_->data), count);
        // Keeps the last anchor at or before this frame's first sample, and never empties the
        // list.
        while (anchors_.size() > 1 && anchors_[1].sampleIndex <= encodedIndex_)
            anchors_.pop_front();
        // With anchors (0, 0) and (1500, 2000) and 1024-sample frames, the frames start at 0, 1024
        // and 2000 + (2048 - 1500) = 2548, so a gap between appends shows in the first frame that
        // begins after it.
        const Anchor& anchor = anchors_.front();
        // Overlapping appends must not make the track run backwards.
        const std::int64_t pts = std::max(anchor.pts + (encodedIndex_ - anchor.sampleIndex), lastPts_ + 1);
        frame_->pts = pts;
        lastPts_ = pts;
        encodedIndex_ += count;
        if (std::optional<Error> error = encodeFrame(frame_.get()))
            return error;
    }
    return std::nullopt;
}

} // namespace vistrel
