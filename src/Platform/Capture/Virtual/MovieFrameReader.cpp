/*
 * Reads a file's pictures as an endless series of JPEG images through FFmpeg. Motion-JPEG movies
 * hand out their packets unchanged; other files are decoded, scaled to the first picture's size
 * and encoded again. Whether a decoder exists selects between the two paths in the reading loop.
 * Opening already fetches the first picture, which fixes the size and is kept for the first
 * request. At the end the file is rewound, and a pass that gave no picture ends the reading with
 * an error.
 */
#include "Platform/Capture/Virtual/MovieFrameReader.h"

#include <string_view>
#include <vector>

namespace vistrel {

namespace {

constexpr int kJpegQuality = 85;
constexpr double kMaxFrameRate = 240;
// Widened before multiplying, so the product is computed in 64 bits.
constexpr std::int64_t kMaxPixels = std::int64_t(JpegDecoder::kMaxDimension) * JpegDecoder::kMaxDimension;

std::string ffmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The picture demuxers: "image2" for files named by extension, "png_pipe", "jpeg_pipe", ... for
// pictures recognised by their content.
bool isPictureFormat(const AVInputFormat& format)
{
    const std::string_view name = format.name;
    return name == "image2" || name.ends_with("_pipe");
}

MediaTime frameDurationOf(const AVStream& stream)
{
    // The average rate is preferred. A rate above the limit, such as a 90000/1 time base posing as
    // one, is passed over, and 30 fps serves when neither is usable. The duration is the inverted
    // rate: 30000/1001 becomes 1001/30000 s.
    for (const AVRational rate : { stream.avg_frame_rate, stream.r_frame_rate }) {
        if (rate.num > 0 && rate.den > 0 && av_q2d(rate) <= kMaxFrameRate)
            return MediaTime::make(rate.den, rate.num);
    }
    return MediaTime::make(1, 30);
}

} // namespace

std::unique_ptr<MovieFrameReader> MovieFrameReader::open(const std::string& path, std::string& message)
{
    std::unique_ptr<MovieFrameReader> reader(new MovieFrameReader);
    // Reading a picture here rejects files that open but hold nothing decodable, and sets the
    // width and height.
    if (!reader->openFile(path) || !reader->advance()) {
        message = reader->errorMessage_;
        return nullptr;
    }
    if (reader->properties_.width <= 0 || reader->properties_.height <= 0) {
        message = "the picture has no size";
        return nullptr;
    }
    return reader;
}

bool MovieFrameReader::openFile(const std::string& path)
{
    AVFormatContext* context = nullptr;
    if (const int result = avformat_open_input(&context, path.c_str(), nullptr, nullptr); result < 0)
        return fail("cannot open: " + ffmpegError(result));
    // The context is owned from here on, so the failure returns below release it too.
    format_.reset(context);
    // Probing decodes a frame: a file claiming a huge picture must not make it allocate one.
    std::vector<AVDictionary*> probeOptions(context->nb_streams, nullptr);
    for (AVDictionary*& options : probeOptions)
        av_dict_set_int(&options, "max_pixels", kMaxPixels, 0);
    const int probed = avformat_find_stream_info(context, probeOptions.empty() ? nullptr : probeOptions.data());
    // FFmpeg leaves the options it did not use in these dictionaries, so they are freed before the
    // result is examined, on failure as well.
    for (AVDictionary*& options : probeOptions)
        av_dict_free(&options);
    if (probed < 0)
        return fail("cannot read: " + ffmpegError(probed));
    const AVCodec* decoder = nullptr;
    streamIndex_ = av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (streamIndex_ < 0 || !decoder)
        return fail("no picture that can be decoded");
    const AVStream& stream = *context->streams[streamIndex_];
    // The pixel limit bounds the area, not the sides: a very wide, very low picture passes it and
    // has to be caught here.
    if (stream.codecpar->width > JpegDecoder::kMaxDimension || stream.codecpar->height > JpegDecoder::kMaxDimension)
        return fail("pictures of " + std::to_string(stream.codecpar->width) + "x"
            + std::to_string(stream.codecpar->height) + " are larger than a camera sends");
    properties_.still = isPictureFormat(*context->iformat);
    properties_.frameDuration = properties_.still ? MediaTime::make(1, 30) : frameDurationOf(stream);
    packet_.reset(av_packet_alloc());
    frame_.reset(av_frame_alloc());
    if (!packet_ || !frame_)
        return fail("out of memory");
    // A camera would send these packets itself; the still picture is decoded since it may be a
    // kind of JPEG no camera sends.
    if (stream.codecpar->codec_id == AV_CODEC_ID_MJPEG && !properties_.still)
        return true;
    codec_.reset(avcodec_alloc_context3(decoder));
    if (!codec_ || avcodec_parameters_to_context(codec_.get(), stream.codecpar) < 0)
        return fail("out of memory");
    // The probing options do not carry over to this decoder, so the limit is set again.
    codec_->max_pixels = kMaxPixels;
    if (const int result = avcodec_open2(codec_.get(), decoder, nullptr); result < 0)
        return fail(std::string("cannot open the ") + decoder->name + " decoder: " + ffmpegError(result));
    return true;
}

std::span<const std::uint8_t> MovieFrameReader::nextFrame()
{
    // The picture fetched while opening is handed out first; advancing straight away would lose
    // it.
    if (!firstFrameTaken_) {
        firstFrameTaken_ = true;
        return current_;
    }
    if (properties_.still)
        return current_;
    return advance() ? current_ : std::span<const std::uint8_t> {};
}

// Loops until one usable picture is in current_ or the file cannot go on. With a decoder, finished
// frames are collected before more input is read, since one packet may yield several frames or
// none. Damaged and foreign packets are passed over.
bool MovieFrameReader::advance()
{
    while (true) {
        if (codec_) {
            const int result = avcodec_receive_frame(codec_.get(), frame_.get());
            if (result == 0) {
                if (takeDecodedFrame())
                    return true;
                continue;
            }
            // The decoder has given up its last frame after draining, so the next pass can begin.
            if (result == AVERROR_EOF) {
                if (!rewind())
                    return false;
                continue;
            }
            // Otherwise the decoder wants more input.
        }
        // This releases the memory that current_ refers to on the packet path, so a picture from
        // there is valid until the next advance.
        av_packet_unref(packet_.get());
        if (av_read_frame(format_.get(), packet_.get()) < 0) {
            // The end, or a read error that ends the pass early: the decoder gives up what it
            // holds first.
            if (codec_ && !draining_) {
                // The null packet tells the decoder that no input follows, which makes it release
                // the frames it was still holding. The flag keeps this to once a pass.
                draining_ = true;
                avcodec_send_packet(codec_.get(), nullptr);
            } else if (!rewind()) {
                return false;
            }
            continue;
        }
        if (packet_->stream_index != streamIndex_ || (packet_->flags & AV_PKT_FLAG_CORRUPT))
            continue;
        if (!codec_) {
            if (takePacket())
                return true;
            continue;
        }
        // A packet the decoder refuses is skipped; the next one may decode.
        avcodec_send_packet(codec_.get(), packet_.get());
    }
}

// Accepts a packet as it is if its JPEG header reads well. A width of 0 means that no size is
// fixed yet; later packets of another size are skipped, since this path has no scaler.
bool MovieFrameReader::takePacket()
{
    const std::span<const std::uint8_t> jpeg(packet_->data, static_cast<std::size_t>(packet_->size));
    JpegImageInfo info;
    if (headerReader_.readHeader(jpeg, info) != JpegStatus::Ok)
        return false;
    if (properties_.width == 0) {
        properties_.width = info.width;
        properties_.height = info.height;
    } else if (info.width != properties_.width || info.height != properties_.height) {
        return false;
    }
    // A view, not a copy: the bytes stay in the packet.
    current_ = jpeg;
    ++framesThisPass_;
    return true;
}

bool MovieFrameReader::takeDecodedFrame()
{
    AVFrame& frame = *frame_;
    if ((frame.flags & AV_FRAME_FLAG_CORRUPT) || frame.decode_error_flags || frame.width <= 0 || frame.height <= 0)
        return false;
    if (properties_.width == 0) {
        properties_.width = frame.width;
        properties_.height = frame.height;
    }
    const int width = properties_.width;
    const int height = properties_.height;
    // Pictures of another size than the first are scaled to it: the format's size is fixed.
    scaler_.reset(
        sws_getCachedContext(scaler_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
            width, height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The cached-context call takes over the old scaler and either returns it or frees it and
    // makes a new one, which is why ownership was released to it first.
    if (!scaler_)
        return false;
    const int stride = width * 4;
    bgra_.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    std::uint8_t* const planes[4] = { bgra_.data(), nullptr, nullptr, nullptr };
    const int strides[4] = { stride, 0, 0, 0 };
    // The scaler returns the number of rows written, so anything but the full height is a failure.
    const bool scaled
        = sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) == height;
    av_frame_unref(&frame);
    if (!scaled)
        return false;
    current_ = encoder_.encodeBgra(bgra_.data(), width, height, static_cast<std::size_t>(stride), kJpegQuality);
    if (current_.empty())
        return false;
    ++framesThisPass_;
    return true;
}

// Goes back to the start for another pass. Without the check for an empty pass, a file whose
// pictures all fail would keep the reading loop turning forever.
bool MovieFrameReader::rewind()
{
    if (framesThisPass_ == 0)
        return fail("no frame of the file decodes");
    const AVStream& stream = *format_->streams[streamIndex_];
    // Streams need not begin at 0, so the stream's own start time is used when it is known.
    const std::int64_t start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
    if (const int result = av_seek_frame(format_.get(), streamIndex_, start, AVSEEK_FLAG_BACKWARD); result < 0)
        return fail("cannot go back to the start: " + ffmpegError(result));
    // After draining, a decoder accepts no packets until it is flushed; the flush also drops
    // references to pictures from before the seek.
    if (codec_)
        avcodec_flush_buffers(codec_.get());
    draining_ = false;
    framesThisPass_ = 0;
    return true;
}

bool MovieFrameReader::fail(std::string message)
{
    errorMessage_ = std::move(message);
    return false;
}

} // namespace vistrel
