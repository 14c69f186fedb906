/*
 * Converts BGRA pictures to I420 and encodes them as H.264, reusing the frames between the two
 * steps. convert() takes a frame from takeFrame() and fills it; encode() passes it to the encoder
 * and puts it back into freeFrames_. lock_ covers only that pool, so one picture can be converted
 * while another is being encoded. The pool grows to the largest number of frames in use at once.
 */
#include "Platform/Writer/VideoEncoder.h"

#include "Platform/Writer/WriterError.h"

extern "C" {
#include <libavutil/opt.h>
}
#include <libyuv/convert.h>
#include <libyuv/scale.h>

namespace vistrel {

std::unique_ptr<VideoEncoder> VideoEncoder::open(const VideoOutputSettings& settings, std::optional<Error>& error)
{
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) {
        error = writerError(WriterErrorCode::EncoderNotFound);
        return nullptr;
    }
    ffmpeg::CodecContextPtr context(avcodec_alloc_context3(codec));
    if (!context) {
        error = writerError(WriterErrorCode::OutOfMemory);
        return nullptr;
    }
    context->width = settings.width;
    context->height = settings.height;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->time_base = AVRational { 1, kTimescale };
    // A hint for the rate control's first frames; the timestamps decide afterwards.
    context->framerate = AVRational { 30, 1 };
    // Matches what libyuv's ARGBToI420 produces, BT.601 in limited range; other tags would make
    // players show wrong colours.
    context->colorspace = AVCOL_SPC_SMPTE170M;
    context->color_range = AVCOL_RANGE_MPEG;
    // Puts the parameter sets into the codec's extradata, where the mov container needs them,
    // instead of before each key frame.
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    context->thread_count = VideoOutputSettings::kEncoderThreads;
    if (settings.averageBitRate > 0)
        context->bit_rate = settings.averageBitRate;
    if (settings.maxKeyFrameInterval > 0)
        context->gop_size = settings.maxKeyFrameInterval;
    // Options are read when the codec opens, so they must be set before avcodec_open2.
    av_opt_set(context->priv_data, "preset", VideoOutputSettings::kEncoderPreset, 0);
    av_opt_set(context->priv_data, "x264-params", VideoOutputSettings::kEncoderOptions, 0);
    const int result = avcodec_open2(context.get(), codec, nullptr);
    if (result < 0) {
        error = writerErrorFromAv(result, QStringLiteral("Cannot open the H.264 encoder"));
        return nullptr;
    }
    return std::unique_ptr<VideoEncoder>(new VideoEncoder(std::move(context)));
}

ffmpeg::FramePtr VideoEncoder::takeFrame()
{
    {
        std::lock_guard guard(lock_);
        if (!freeFrames_.empty()) {
            ffmpeg::FramePtr frame = std::move(freeFrames_.back());
            freeFrames_.pop_back();
            // The encoder copies its input, so the buffer is normally ours alone again.
            if (av_frame_make_writable(frame.get()) < 0)
                return nullptr;
            return frame;
        }
    }
    ffmpeg::FramePtr frame(av_frame_alloc());
    if (!frame)
        return nullptr;
    // av_frame_get_buffer sizes the planes from these three fields; its 0 lets it choose the
    // alignment.
    frame->format = context_->pix_fmt;
    frame->width = context_->width;
    frame->height = context_->height;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return nullptr;
    return frame;
}

ffmpeg::FramePtr VideoEncoder::convert(
    const std::uint8_t* bgra, int width, int height, int bytesPerRow, std::int64_t pts)
{
    ffmpeg::FramePtr frame = takeFrame();
    if (!frame)
        return nullptr;
    frame->pts = pts;
    std::uint8_t* const* planes = frame->data;
    const int* strides = frame->linesize;
    if (width == context_->width && height == context_->height) {
        // libyuv's "ARGB" is B, G, R, A in memory.
        libyuv::ARGBToI420(
            bgra, bytesPerRow, planes[0], strides[0], planes[1], strides[1], planes[2], strides[2], width, height);
        return frame;
    }
    // Rounded up, so that an odd size keeps its last column and row: a width of 5 has 3 chroma
    // samples.
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    // For 640x480 this is 307200 bytes of luma and two chroma planes of 76800, 460800 in all.
    std::vector<std::uint8_t> source(std::size_t(width) * height + 2 * std::size_t(chromaWidth) * chromaHeight);
    std::uint8_t* y = source.data();
    std::uint8_t* u = y + std::size_t(width) * height;
    std::uint8_t* v = u + std::size_t(chromaWidth) * chromaHeight;
    libyuv::ARGBToI420(bgra, bytesPerRow, y, width, u, chromaWidth, v, chromaWidth, width, height);
    libyuv::I420Scale(y, width, u, chromaWidth, v, chromaWidth, width, height, planes[0], strides[0], planes[1],
        strides[1], planes[2], strides[2], context_->width, context_->height, libyuv::kFilterBilinear);
    return frame;
}

// The frame must not be null, since the pool hands it out again. It goes back even when encoding
// fails.
std::optional<Error> VideoEncoder::encode(ffmpeg::FramePtr frame)
{
    std::optional<Error> error = encodeFrame(frame.get());
    std::lock_guard guard(lock_);
    freeFrames_.push_back(std::move(frame));
    return error;
}

} // namespace vistrel
