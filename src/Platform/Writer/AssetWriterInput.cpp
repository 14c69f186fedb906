/*
 * Takes timed samples on the appending thread, trims them to the session and queues them for an
 * encoder that feeds the movie muxer. open() comes first: it builds the encoder, gives it a muxer
 * stream and starts the worker. appendSampleBuffer() then makes times relative to the session's
 * start and picks the video or audio path, which ends in a block on the worker. finish() and
 * stop() both join that worker, the first after running the queued blocks, the second after
 * dropping them. Errors met while encoding go to the writer, since the append has already
 * returned.
 */
#include "Platform/Writer/AssetWriterInput.h"
#include "Platform/Foundation/LogCategories.h"

#include "Platform/Foundation/Exception.h"
#include "Platform/Writer/AssetWriter.h"
#include "Platform/Writer/AudioEncoder.h"
#include "Platform/Writer/BoundedWorkQueue.h"
#include "Platform/Writer/MovieMuxer.h"
#include "Platform/Writer/OutputSettings.h"
#include "Platform/Writer/VideoEncoder.h"
#include "Platform/Writer/WriterError.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace vistrel {

std::shared_ptr<AssetWriterInput> AssetWriterInput::create(
    MediaType mediaType, const QVariantMap& outputSettings, FormatDescriptionRef sourceFormatHint)
{
    return std::shared_ptr<AssetWriterInput>(
        new AssetWriterInput(mediaType, outputSettings, std::move(sourceFormatHint)));
}

AssetWriterInput::AssetWriterInput(
    MediaType mediaType, const QVariantMap& outputSettings, FormatDescriptionRef sourceFormatHint)
    : mediaType_(mediaType)
    , outputSettings_(outputSettings)
    , sourceFormatHint_(std::move(sourceFormatHint))
{
}

AssetWriterInput::~AssetWriterInput()
{
    stop();
}

std::optional<Error> AssetWriterInput::open(AssetWriter* writer, MovieMuxer& muxer)
{
    std::optional<Error> error;
    Encoder* encoder = nullptr;
    if (mediaType_ == MediaType::Video) {
        videoEncoder_ = VideoEncoder::open(*VideoOutputSettings::fromMap(outputSettings_), error);
        encoder = videoEncoder_.get();
    } else {
        const AudioStreamBasicDescription* stream
            = sourceFormatHint_ ? sourceFormatHint_->streamBasicDescription() : nullptr;
        const std::optional<PcmFormat> source = stream ? PcmFormat::fromStreamDescription(*stream) : std::nullopt;
        if (!source)
            return writerError(WriterErrorCode::Unknown, QStringLiteral("The audio source format is not linear PCM"));
        audioEncoder_ = AudioEncoder::open(*AudioOutputSettings::fromMap(outputSettings_), *source, error);
        encoder = audioEncoder_.get();
    }
    if (!encoder)
        return error;
    const int stream = muxer.addStream(encoder->context());
    if (stream < 0)
        return writerError(WriterErrorCode::OutOfMemory);
    encoder->attach(&muxer, stream);
    writer_ = writer;
    const bool video = mediaType_ == MediaType::Video;
    // Created last, so a non-null worker_ tells finish() and hasNothingWaiting() that the encoder
    // is open and attached.
    worker_ = std::make_unique<BoundedWorkQueue>(
        video ? "writer.video" : "writer.audio", video ? kVideoQueueCapacity : kAudioQueueCapacity);
    return std::nullopt;
}

std::optional<Error> AssetWriterInput::finish()
{
    if (!worker_)
        return std::nullopt;
    // Joining the worker first leaves this thread as the encoder's only user, and puts the drain
    // after the last queued sample.
    worker_->close(BoundedWorkQueue::Pending::Run);
    return videoEncoder_ ? videoEncoder_->finish() : audioEncoder_->finish();
}

void AssetWriterInput::stop()
{
    // The worker is joined before writer_ is cleared, because a block still running may report an
    // error through writer_.
    if (worker_)
        worker_->close(BoundedWorkQueue::Pending::Drop);
    writer_ = nullptr;
}

bool AssetWriterInput::isReadyForMoreMediaData() const
{
    if (!writer_)
        return false;
    // A failed writer says ready, so that the client's next append learns of the failure.
    switch (writer_->status()) {
    case AssetWriterStatus::Writing:
        // A closed queue has no room, so this turns false as soon as finish() closes the worker,
        // whatever the status still says.
        return worker_->hasRoom();
    case AssetWriterStatus::Failed:
        return true;
    default:
        return false;
    }
}

bool AssetWriterInput::hasNothingWaiting() const
{
    return !worker_ || worker_->isEmpty();
}

bool AssetWriterInput::appendSampleBuffer(const SampleBufferRef& sampleBuffer)
{
    if (!sampleBuffer || sampleBuffer->mediaType() != mediaType_)
        throw InvalidArgumentException("Cannot append sample buffer: its media type differs from the input's");
    if (!sampleBuffer->presentationTimeStamp().isNumeric())
        throw InvalidArgumentException("Cannot append sample buffer: it has no valid presentation time");
    if (!writer_)
        return false;
    const MediaTime sessionStart = writer_->sessionTimeForAppend();
    if (!sessionStart.isValid())
        return false;
    // Both times move to the movie's timeline: with a session from 10 s to 15 s, a sample at 12 s
    // gets session time 2 s and end 5 s.
    const MediaTime sessionTime = sampleBuffer->presentationTimeStamp() - sessionStart;
    const MediaTime end = writer_->sessionEnd();
    const MediaTime sessionEnd = end.isValid() ? end - sessionStart : MediaTime::invalid();
    return mediaType_ == MediaType::Video ? appendVideo(*sampleBuffer, sessionTime, sessionEnd)
                                          : appendAudio(sampleBuffer, sessionTime, sessionEnd);
}

bool AssetWriterInput::appendVideo(
    const SampleBuffer& sample, const MediaTime& sessionTime, const MediaTime& sessionEnd)
{
    const PixelBufferRef& picture = sample.imageBuffer();
    if (!picture)
        throw InvalidArgumentException("Cannot append sample buffer: a video sample needs a pixel buffer");
    // Comparing in encoder ticks, not in the appended times, also catches two frames so close that
    // they round to the same tick. At 1/90000 s per tick, a frame 1/30 s into the session gets
    // 3000. Dropped frames answer true, as false would mean the sample was refused.
    const std::int64_t pts = sessionTime.convertScale(VideoEncoder::kTimescale).value;
    if (pts < 0 || pts <= lastVideoPts_) {
        qCInfo(lcPlatform, "AssetWriter: dropping a video frame at %lld, not after the previous one",
            static_cast<long long>(pts));
        return true;
    }
    if (sessionEnd.isValid() && sessionTime >= sessionEnd)
        return true;
    // Checked before the conversion so that a full queue costs no picture copy. With one appending
    // thread the room cannot be taken by another append; only closing the queue can still make
    // tryAsync() refuse.
    if (!worker_->hasRoom())
        return false;
    ffmpeg::FramePtr frame = videoEncoder_->convert(
        picture->baseAddress(), picture->width(), picture->height(), int(picture->bytesPerRow()), pts);
    if (!frame) {
        writer_->fail(writerError(WriterErrorCode::OutOfMemory));
        return false;
    }
    lastVideoPts_ = pts;
    // std::function needs a copyable callable, so the frame travels in a shared pointer and is
    // moved out when the block runs.
    auto job = std::make_shared<ffmpeg::FramePtr>(std::move(frame));
    return worker_->tryAsync([this, job] {
        if (std::optional<Error> error = videoEncoder_->encode(std::move(*job)))
            encodeFailed(*error);
    });
}

bool AssetWriterInput::appendAudio(
    const SampleBufferRef& sample, const MediaTime& sessionTime, const MediaTime& sessionEnd)
{
    const AudioStreamBasicDescription* stream = sample->formatDescription()->streamBasicDescription();
    // Non-null here, since open() fails for an audio input whose hint has no PCM description.
    const AudioStreamBasicDescription* expected = sourceFormatHint_->streamBasicDescription();
    if (!stream || *stream != *expected) {
        writer_->fail(writerError(WriterErrorCode::Unknown, QStringLiteral("The audio format changed while writing")));
        return false;
    }
    const int sampleRate = audioEncoder_->sampleRate();
    std::int64_t count = sample->numSamples();
    std::int64_t skipped = 0;
    std::int64_t pts = sessionTime.convertScale(sampleRate).value;
    // The cut is counted in source samples and rounded up, so that no kept sample lies before
    // zero. For 1024 samples at 48000 Hz starting at -0.01 s, 480 are skipped and 544 remain.
    if (pts < 0) {
        // The part before the movie's start is cut off.
        skipped = static_cast<std::int64_t>(std::ceil(-sessionTime.seconds() * stream->sampleRate));
        if (skipped >= count)
            return true;
        // Recomputed from the time instead of adding skipped to pts, because the two count at
        // different rates when the encoder resamples: 480 samples at 48000 Hz are only 441 ticks
        // at 44100 Hz.
        pts = (sessionTime + MediaTime::make(skipped, int(stream->sampleRate))).convertScale(sampleRate).value;
        count -= skipped;
    }
    // Rounded down, so that no kept sample reaches past the end, and reduced by the samples
    // already skipped at the front. A 48000 Hz buffer starting 1/64 s before the end keeps 750
    // samples.
    if (sessionEnd.isValid()) {
        // The part after the movie's end is cut off too.
        const auto beforeEnd
            = static_cast<std::int64_t>(std::floor((sessionEnd - sessionTime).seconds() * stream->sampleRate))
            - skipped;
        if (beforeEnd <= 0)
            return true;
        count = std::min(count, beforeEnd);
    }
    if (!worker_->hasRoom())
        return false;
    // The captured reference keeps the PCM memory alive until the worker has converted it; no
    // samples are copied on the appending thread.
    return worker_->tryAsync([this, sample, skipped, count, pts] {
        const AudioStreamBasicDescription& format = *sample->formatDescription()->streamBasicDescription();
        const std::uint8_t* base = sample->data().data();
        std::vector<const std::uint8_t*> planes;
        if (format.isInterleaved()) {
            // Interleaved frames hold all channels, so one offset serves them: 480 skipped frames
            // of 16-bit stereo are 1920 bytes.
            planes.push_back(base + skipped * format.bytesPerFrame);
        } else {
            // Planar channels lie one after the other, and bytesPerFrame covers one channel. The
            // stride is the buffer's full sample count, not the trimmed count: with 1024 float
            // samples and 480 skipped, channel 1 starts at (1024 + 480) * 4 = 6016 bytes.
            for (std::uint32_t channel = 0; channel < format.channelsPerFrame; ++channel)
                planes.push_back(base + (channel * sample->numSamples() + skipped) * format.bytesPerFrame);
        }
        if (std::optional<Error> error = audioEncoder_->encode(planes.data(), int(count), pts))
            encodeFailed(*error);
    });
}

// Runs on the worker thread. Blocks already queued still run after a failure.
void AssetWriterInput::encodeFailed(const Error& error)
{
    qWarning("AssetWriter: %s", qPrintable(error.description()));
    writer_->fail(error);
}

} // namespace vistrel
