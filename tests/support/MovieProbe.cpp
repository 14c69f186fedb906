/*
 * Reads movie files back through FFmpeg and generates the pictures to fill them with. One path
 * collects the packets of each track without decoding, for figures such as bit rate and key frame
 * distance; the other decodes the best video stream and counts frames and failures. Both signal a
 * file that can't be opened with an empty optional.
 */
#include "support/MovieProbe.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
}

#include <algorithm>
#include <memory>
#include <random>

namespace vistrel::test {

double MovieProbe::Track::averageBitRate() const
{
    if (packets.size() < 2)
        return 0;
    double bits = 0;
    for (const Packet& packet : packets)
        bits += packet.size * 8.0;
    // The span runs from the first packet's start to the last one's end, so it relies on the order
    // by time that read() sets up. Thirty packets of 1000 bytes, 1/30 s each, give 240'000 bits
    // over 1 s.
    const double span = packets.back().ptsSeconds + packets.back().durationSeconds - packets.front().ptsSeconds;
    return span > 0 ? bits / span : 0;
}

int MovieProbe::Track::maxKeyFrameDistance() const
{
    int longest = 0;
    int since = 0;
    for (const Packet& packet : packets) {
        if (packet.keyFrame)
            since = 0;
        // Counts a key frame as 1: key, other, other, key, other runs 1, 2, 3, 1, 2 and gives 3.
        // Packets before the first key frame count as a run too.
        longest = std::max(longest, ++since);
    }
    return longest;
}

std::optional<MovieProbe> MovieProbe::read(const QString& path)
{
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, path.toLocal8Bit().constData(), nullptr, nullptr) < 0)
        return std::nullopt;
    // Owns the context from here on, so each early return closes the file.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> context(
        raw, [](AVFormatContext* c) { avformat_close_input(&c); });
    if (avformat_find_stream_info(context.get(), nullptr) < 0)
        return std::nullopt;
    MovieProbe probe;
    probe.formatName = context->iformat->name;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVStream* stream = context->streams[i];
        Track track;
        track.codec = avcodec_get_name(stream->codecpar->codec_id);
        track.type = av_get_media_type_string(stream->codecpar->codec_type);
        track.width = stream->codecpar->width;
        track.height = stream->codecpar->height;
        track.sampleRate = stream->codecpar->sample_rate;
        track.channels = stream->codecpar->ch_layout.nb_channels;
        // A stream without a known start counts as starting at 0. Other times are in units of the
        // stream's time base: 1024 at 1/512 is 2 s.
        track.startSeconds = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time * av_q2d(stream->time_base);
        probe.tracks.push_back(track);
    }
    AVPacket* packet = av_packet_alloc();
    int result = 0;
    while ((result = av_read_frame(context.get(), packet)) >= 0) {
        const AVStream* stream = context->streams[packet->stream_index];
        const double base = av_q2d(stream->time_base);
        // Encoder priming that the edit list hides is not part of the movie.
        if (!(packet->flags & AV_PKT_FLAG_DISCARD))
            probe.tracks[packet->stream_index].packets.push_back(Packet {
                packet->pts * base, packet->duration * base, (packet->flags & AV_PKT_FLAG_KEY) != 0, packet->size });
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    // Any end but the regular end of file makes the whole probe fail, rather than return a partial
    // list of packets.
    if (result != AVERROR_EOF)
        return std::nullopt;
    // Packets arrive in decoding order, which differs from display order when the video has
    // B-frames.
    for (Track& track : probe.tracks)
        std::sort(track.packets.begin(), track.packets.end(),
            [](const Packet& a, const Packet& b) { return a.ptsSeconds < b.ptsSeconds; });
    return probe;
}

// Gives the first track of that type, or null. The pointer leads into this probe and must not
// outlive it.
const MovieProbe::Track* MovieProbe::track(const std::string& type) const
{
    const auto found = std::find_if(tracks.begin(), tracks.end(), [&type](const Track& t) { return t.type == type; });
    return found == tracks.end() ? nullptr : &*found;
}

std::optional<DecodedVideo> decodeVideo(const QString& path)
{
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, path.toLocal8Bit().constData(), nullptr, nullptr) < 0)
        return std::nullopt;
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> context(
        raw, [](AVFormatContext* c) { avformat_close_input(&c); });
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(context.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0 || !codec)
        return std::nullopt;
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> decoder(
        avcodec_alloc_context3(codec), [](AVCodecContext* c) { avcodec_free_context(&c); });
    if (!decoder || avcodec_parameters_to_context(decoder.get(), context->streams[index]->codecpar) < 0
        || avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return std::nullopt;
    const double base = av_q2d(context->streams[index]->time_base);
    DecodedVideo result;
    double first = -1;
    double end = 0;
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(), [](AVPacket* p) { av_packet_free(&p); });
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
    // One packet may yield no frame or several, so the decoder is emptied after each send.
    const auto receive = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            if (frame->decode_error_flags || (frame->flags & AV_FRAME_FLAG_CORRUPT))
                ++result.failures;
            ++result.frames;
            const double pts = frame->best_effort_timestamp * base;
            if (first < 0 || pts < first)
                first = pts;
            // Length is measured from the earliest start to the latest end: ten frames at 0.0 to
            // 0.9 s, each lasting 0.1 s, give 1.0 s.
            end = std::max(end, pts + frame->pkt_duration * base);
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(context.get(), packet.get()) >= 0) {
        // Cut short by the end of the file: the torn end of a killed writer's last write.
        if (packet->flags & AV_PKT_FLAG_CORRUPT)
            break;
        if (packet->stream_index == index) {
            // A packet the decoder refuses is counted and decoding goes on, so damage shows up in
            // failures and not as an empty result.
            if (avcodec_send_packet(decoder.get(), packet.get()) < 0)
                ++result.failures;
            receive();
        }
        av_packet_unref(packet.get());
    }
    // A null packet starts draining: the decoder gives out the frames it still holds back, which
    // would otherwise be missing from the count.
    avcodec_send_packet(decoder.get(), nullptr);
    receive();
    result.seconds = first < 0 ? 0 : end - first;
    return result;
}

void fillTestPicture(std::uint8_t* bgra, int width, int height, std::size_t bytesPerRow, int frameIndex)
{
    // Seeded by the frame index alone, so the same index and size give the same picture each time.
    std::minstd_rand random(static_cast<unsigned>(frameIndex) * 7919u + 1u);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = bgra + bytesPerRow * std::size_t(y);
        for (int x = 0; x < width; ++x) {
            // Bars are 32 pixels wide and step on every 48 rows. Each frame shifts them by 8
            // pixels, so x = 0 in frame 4 has the bar of x = 32 in frame 0.
            const int bar = ((x + frameIndex * 8) / 32 + y / 48) % 4;
            const std::uint8_t noise = static_cast<std::uint8_t>(random() & 0x3f);
            // With bar up to 3 and noise up to 63, this stays at or below 243 and the value for
            // byte 2 at or above 42, so neither wraps.
            row[4 * x + 0] = static_cast<std::uint8_t>(bar * 60 + noise);
            row[4 * x + 1] = static_cast<std::uint8_t>((x + y + frameIndex * 3) & 0xff);
            row[4 * x + 2] = static_cast<std::uint8_t>(255 - bar * 50 - noise);
            row[4 * x + 3] = 255;
        }
    }
}

} // namespace vistrel::test
