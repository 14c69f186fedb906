/*
 * Runs the life of a movie file: inputs are added, writing starts, a session start time is set,
 * samples flow through the inputs, and a background thread finishes the file. The status moves
 * from Unknown to Writing and then to Completed or Failed, and most methods check it to enforce
 * this order. lock_ guards the status, the error, the session times and the finishing flag, which
 * are shared with the finishing thread. inputs_ is not under the lock and stays unchanged once
 * writing has started. Misuse throws, while failures in the media work end up in the stored error.
 */
#include "Platform/Writer/AssetWriter.h"

#include "Platform/Foundation/Exception.h"
#include "Platform/Writer/AssetWriterInput.h"
#include "Platform/Writer/MovieMuxer.h"
#include "Platform/Writer/OutputSettings.h"
#include "Platform/Writer/WriterError.h"

#include <pthread.h>

#include <algorithm>

namespace vistrel {

// The file type argument is unnamed and has no effect on the result. The muxer is created here, so
// a failure to set it up is reported before any input is added.
std::unique_ptr<AssetWriter> AssetWriter::create(
    const QUrl& outputURL, AssetWriterFileType, std::optional<Error>& error)
{
    if (!outputURL.isLocalFile()) {
        error = writerError(WriterErrorCode::Unknown, QStringLiteral("Not a file URL: %1").arg(outputURL.toString()));
        return nullptr;
    }
    std::unique_ptr<MovieMuxer> muxer = MovieMuxer::create(outputURL.toLocalFile(), error);
    if (!muxer)
        return nullptr;
    return std::unique_ptr<AssetWriter>(new AssetWriter(outputURL, std::move(muxer)));
}

AssetWriter::AssetWriter(QUrl outputURL, std::unique_ptr<MovieMuxer> muxer)
    : outputURL_(std::move(outputURL))
    , muxer_(std::move(muxer))
{
}

AssetWriter::~AssetWriter()
{
    if (finisher_.joinable()) {
        // Released by its own completion handler: the thread ends right after the handler.
        if (finisher_.get_id() == std::this_thread::get_id())
            finisher_.detach();
        else
            finisher_.join();
    }
    // The finishing thread has been joined or is already in its handler, so it no longer walks
    // inputs_ while they are stopped.
    for (const auto& input : inputs_)
        input->stop();
}

bool AssetWriter::canApplyOutputSettingsForMediaType(const QVariantMap& outputSettings, MediaType mediaType) const
{
    switch (mediaType) {
    case MediaType::Video:
        return VideoOutputSettings::fromMap(outputSettings).has_value();
    case MediaType::Audio:
        return AudioOutputSettings::fromMap(outputSettings).has_value();
    }
    return false;
}

bool AssetWriter::canAddInput(const AssetWriterInput& input) const
{
    if (status() != AssetWriterStatus::Unknown || input.writer_)
        return false;
    // Compares addresses, so the same object cannot be added twice, while two inputs with equal
    // settings can.
    return std::none_of(inputs_.begin(), inputs_.end(), [&input](const auto& added) { return added.get() == &input; })
        && canApplyOutputSettingsForMediaType(input.outputSettings(), input.mediaType());
}

void AssetWriter::addInput(std::shared_ptr<AssetWriterInput> input)
{
    if (!input || !canAddInput(*input))
        throw InvalidArgumentException("Cannot add an input that canAddInput refuses");
    inputs_.push_back(std::move(input));
}

bool AssetWriter::startWriting()
{
    if (status() != AssetWriterStatus::Unknown)
        throw InternalInconsistencyException("Cannot call startWriting more than once");
    std::optional<Error> error;
    for (const auto& input : inputs_) {
        // Inputs are opened in the order they were added, and the first failure skips the
        // remaining ones and the header.
        error = input->open(this, *muxer_);
        if (error)
            break;
    }
    if (!error)
        error = muxer_->writeHeader();
    // The lock is taken only for the result, so status() does not block during the slow work above
    // and reports Unknown until then.
    std::lock_guard guard(lock_);
    if (error) {
        status_ = AssetWriterStatus::Failed;
        error_ = error;
        return false;
    }
    status_ = AssetWriterStatus::Writing;
    return true;
}

void AssetWriter::startSessionAtSourceTime(const MediaTime& startTime)
{
    std::lock_guard guard(lock_);
    // Failed is accepted as well, so a caller that goes on after a failed startWriting gets no
    // exception here.
    if (status_ != AssetWriterStatus::Writing && status_ != AssetWriterStatus::Failed)
        throw InternalInconsistencyException("Cannot start a session before startWriting");
    // A valid sessionStart_ doubles as the mark that a session exists, which is why an invalid
    // time must not be stored below.
    if (sessionStart_.isValid())
        throw InternalInconsistencyException("Cannot start a session more than once");
    if (!startTime.isNumeric())
        throw InvalidArgumentException("Cannot start a session at an invalid time");
    sessionStart_ = startTime;
}

void AssetWriter::endSessionAtSourceTime(const MediaTime& endTime)
{
    std::lock_guard guard(lock_);
    if (!sessionStart_.isValid())
        throw InternalInconsistencyException("Cannot end a session before it has started");
    if (!endTime.isNumeric())
        throw InvalidArgumentException("Cannot end a session at an invalid time");
    // A later call replaces the earlier end time.
    sessionEnd_ = endTime;
}

void AssetWriter::finishWritingWithCompletionHandler(std::function<void()> handler)
{
    {
        std::lock_guard guard(lock_);
        // A Failed writer may still be finished, so that its handler runs. finishing_ is never
        // reset, which limits this to one call and keeps finisher_ from being assigned while it
        // still holds a thread.
        if (status_ == AssetWriterStatus::Unknown || status_ == AssetWriterStatus::Completed || finishing_)
            throw InternalInconsistencyException("Cannot finish writing: not writing");
        finishing_ = true;
    }
    finisher_ = std::thread([this, handler = std::move(handler)] { finishWriting(handler); });
}

void AssetWriter::finishWriting(const std::function<void()>& handler)
{
    pthread_setname_np(pthread_self(), "writer.finish");
    if (status() == AssetWriterStatus::Writing) {
        std::optional<Error> error;
        for (const auto& input : inputs_) {
            std::optional<Error> inputError = input->finish();
            // Each input is finished even after one has failed, and the first error is the one
            // kept.
            if (!error)
                error = inputError;
        }
        // The muxer is finished last, after the inputs, and only if all of them succeeded.
        if (!error)
            error = muxer_->finish();
        if (error) {
            fail(*error);
        } else {
            std::lock_guard guard(lock_);
            // Checked again because fail() may have run since the first check, and a failure must
            // not be overwritten by Completed.
            if (status_ == AssetWriterStatus::Writing)
                status_ = AssetWriterStatus::Completed;
        }
    }
    // Comes last because the handler may release the writer, after which no member may be touched.
    // The function itself lives in the thread's own closure, not in the writer.
    if (handler)
        handler();
}

AssetWriterStatus AssetWriter::status() const
{
    std::lock_guard guard(lock_);
    return status_;
}

std::optional<Error> AssetWriter::error() const
{
    std::lock_guard guard(lock_);
    return error_;
}

void AssetWriter::fail(const Error& error)
{
    std::lock_guard guard(lock_);
    // Only the first failure counts: later ones find the status already Failed and leave error_
    // alone. A failure after completion is ignored as well.
    if (status_ != AssetWriterStatus::Writing)
        return;
    status_ = AssetWriterStatus::Failed;
    error_ = error;
}

// An invalid time tells the caller that samples are no longer accepted, because writing has
// failed, ended or begun to finish. A missing session, by contrast, is a mistake in the call order
// and throws.
MediaTime AssetWriter::sessionTimeForAppend() const
{
    std::lock_guard guard(lock_);
    if (status_ != AssetWriterStatus::Writing || finishing_)
        return MediaTime::invalid();
    if (!sessionStart_.isValid())
        throw InternalInconsistencyException(
            "Cannot append sample buffer: must start a session (startSessionAtSourceTime) first");
    return sessionStart_;
}

MediaTime AssetWriter::sessionEnd() const
{
    std::lock_guard guard(lock_);
    return sessionEnd_;
}

} // namespace vistrel
