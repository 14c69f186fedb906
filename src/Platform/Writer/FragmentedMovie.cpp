/*
 * Turns a movie written in fragments into a regular one, and measures how much video such a file
 * holds. remuxToRegularMovie() has copyStreams() copy the packets, without decoding them, into a
 * temporary file beside the original, and renames that over the original only once it is complete.
 * An error before the rename leaves the original as it was. readableVideoSeconds() only reads: it
 * walks the packets and takes the span of the picture times.
 */
#include "Platform/Writer/FragmentedMovie.h"

#include "Platform/Codec/FfmpegHandles.h"
#include "Platform/Writer/WriterError.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <vector>

namespace vistrel {

namespace {

// "file:" keeps a colon in the name from being read as a protocol.
QByteArray fileUrl(const QString& path)
{
    return QByteArrayLiteral("file:") + path.toLocal8Bit();
}

// The two paths must differ: opening the destination empties it while the source is still being
// read.
std::optional<Error> copyStreams(const QString& source, const QString& destination)
{
    AVFormatContext* rawInput = nullptr;
    int result = avformat_open_input(&rawInput, fileUrl(source).constData(), nullptr, nullptr);
    if (result < 0)
        return writerErrorFromAv(result, QStringLiteral("Cannot read the movie file"));
    // Wrapped only after the check: on failure avformat_open_input has already freed the context.
    const ffmpeg::InputContextPtr input(rawInput);

    AVFormatContext* rawOutput = nullptr;
    result = avformat_alloc_output_context2(&rawOutput, nullptr, "mov", nullptr);
    if (result < 0)
        return writerErrorFromAv(result, QStringLiteral("Cannot create the movie container"));
    const ffmpeg::OutputContextPtr output(rawOutput);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        AVStream* stream = avformat_new_stream(output.get(), nullptr);
        if (!stream)
            return writerError(WriterErrorCode::OutOfMemory);
        result = avcodec_parameters_copy(stream->codecpar, input->streams[i]->codecpar);
        if (result < 0)
            return writerErrorFromAv(result, QStringLiteral("Cannot copy the movie's tracks"));
        stream->time_base = input->streams[i]->time_base;
    }
    result = avio_open(&output->pb, fileUrl(destination).constData(), AVIO_FLAG_WRITE);
    if (result < 0)
        return writerErrorFromAv(result, QStringLiteral("Cannot create the file %1").arg(destination));
    // No fragment options here, unlike MovieMuxer::writeHeader(), so the muxer gathers one sample
    // table and av_write_trailer() writes it. The call may change the streams' time bases, so
    // write reads them afterwards.
    result = avformat_write_header(output.get(), nullptr);
    if (result < 0)
        return writerErrorFromAv(result, QStringLiteral("Cannot write the movie header"));

    const auto write = [&](AVPacket* packet) -> std::optional<Error> {
        const AVRational from = input->streams[packet->stream_index]->time_base;
        av_packet_rescale_ts(packet, from, output->streams[packet->stream_index]->time_base);
        packet->pos = -1;
        // Takes over the packet's data and leaves it blank, so the loop below can fill the same
        // AVPacket again.
        const int written = av_interleaved_write_frame(output.get(), packet);
        if (written < 0)
            return writerErrorFromAv(written, QStringLiteral("Cannot write to the movie file"));
        return std::nullopt;
    };
    // The reader gives the fragments' packets no durations. The regular movie times each sample
    // up to the next one, but a track's last sample would get none: the last picture would not
    // last, and the edit list would cut the sound's last frame. So each track's latest packet is
    // held back until the next one comes, and the last one lasts up to its track's end.
    std::vector<ffmpeg::PacketPtr> held(input->nb_streams);
    std::vector<std::int64_t> firstDts(input->nb_streams, AV_NOPTS_VALUE);
    ffmpeg::PacketPtr packet(av_packet_alloc());
    if (!packet)
        return writerError(WriterErrorCode::OutOfMemory);
    while ((result = av_read_frame(input.get(), packet.get())) >= 0) {
        const auto index = static_cast<std::size_t>(packet->stream_index);
        if (firstDts[index] == AV_NOPTS_VALUE)
            firstDts[index] = packet->dts;
        if (held[index]) {
            if (std::optional<Error> error = write(held[index].get()))
                return error;
        } else {
            held[index].reset(av_packet_alloc());
            if (!held[index])
                return writerError(WriterErrorCode::OutOfMemory);
        }
        // The move overwrites its target without releasing it, so the target is emptied first;
        // packet is left blank for the next read.
        av_packet_unref(held[index].get());
        av_packet_move_ref(held[index].get(), packet.get());
    }
    // Anything but the end of the file means an incomplete copy, which must not replace the
    // original.
    if (result != AVERROR_EOF)
        return writerErrorFromAv(result, QStringLiteral("Cannot read the movie file"));
    for (std::size_t index = 0; index < held.size(); ++index) {
        AVPacket* last = held[index].get();
        if (!last)
            continue;
        const AVStream* stream = input->streams[index];
        // With a first dts of 0, a duration of 270000 ticks and a last dts of 267000, the last
        // sample gets 3000 ticks. A duration the reader did give is kept, and an end at or before
        // the last dts is ignored.
        const std::int64_t trackEnd = firstDts[index] + stream->duration;
        if (last->duration <= 0 && stream->duration > 0 && trackEnd > last->dts)
            last->duration = trackEnd - last->dts;
        if (std::optional<Error> error = write(last))
            return error;
    }
    result = av_write_trailer(output.get());
    if (result < 0)
        return writerErrorFromAv(result, QStringLiteral("Cannot complete the movie file"));
    // Closed by hand to see the result: data still in the buffer is written here, and a full disk
    // may show only now.
    result = avio_closep(&output->pb);
    if (result < 0)
        return writerErrorFromAv(result, QStringLiteral("Cannot close the movie file"));
    return std::nullopt;
}

} // namespace

std::optional<Error> FragmentedMovie::remuxToRegularMovie(const QString& path)
{
    const QFileInfo info(path);
    // Hidden and in the same folder, so that the rename below cannot cross file systems.
    QTemporaryFile temporary(
        info.dir().filePath(QStringLiteral(".%1-XXXXXX.%2").arg(info.completeBaseName(), info.suffix())));
    if (!temporary.open())
        return writerError(WriterErrorCode::Unknown,
            QStringLiteral("Cannot create a file beside %1: %2").arg(path, temporary.errorString()));
    const QString temporaryPath = temporary.fileName();
    temporary.close();
    if (std::optional<Error> error = copyStreams(path, temporaryPath))
        return error;
    // QTemporaryFile makes files that only their owner can use. The movie's own permissions are
    // set before the rename, so it does not appear under its name without them.
    QFile::setPermissions(temporaryPath, QFile::permissions(path));
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0)
        return writerErrorFromAv(AVERROR(errno), QStringLiteral("Cannot replace %1").arg(path));
    temporary.setAutoRemove(false);
    return std::nullopt;
}

double FragmentedMovie::readableVideoSeconds(const QString& path)
{
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, fileUrl(path).constData(), nullptr, nullptr) < 0)
        return 0;
    const ffmpeg::InputContextPtr input(raw);
    const int video = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0)
        return 0;
    const AVRational timeBase = input->streams[video]->time_base;
    const ffmpeg::PacketPtr packet(av_packet_alloc());
    if (!packet)
        return 0;
    std::int64_t first = AV_NOPTS_VALUE;
    std::int64_t end = AV_NOPTS_VALUE;
    // Any read error ends the loop just as the end of the file does, so the part before a damaged
    // tail still counts.
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == video && packet->pts != AV_NOPTS_VALUE && !(packet->flags & AV_PKT_FLAG_CORRUPT)) {
            // Packets come in decoding order, so with reordered pictures the earliest and latest
            // times need not be the first and last read. A packet without a duration ends at its
            // own pts.
            if (first == AV_NOPTS_VALUE || packet->pts < first)
                first = packet->pts;
            const std::int64_t packetEnd = packet->pts + std::max<std::int64_t>(packet->duration, 0);
            if (end == AV_NOPTS_VALUE || packetEnd > end)
                end = packetEnd;
        }
        av_packet_unref(packet.get());
    }
    if (first == AV_NOPTS_VALUE)
        return 0;
    // In a time base of 1/90000, a first pts of 0 and an end of 270000 give 3 seconds.
    return static_cast<double>(end - first) * av_q2d(timeBase);
}

} // namespace vistrel
