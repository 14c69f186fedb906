#include "Platform/Player/MpvPlayer.h"

#include <QFileInfo>
#include <QMetaObject>

#include <mpv/client.h>

#include <algorithm>
#include <clocale>
#include <cstring>

namespace vistrel {

namespace {

// Reply ids: 0 for replies nobody waits for, then seeks, then grabs.
constexpr std::uint64_t kSeekReplyBase = 1'000'000;
constexpr std::uint64_t kGrabReplyBase = 1'000'000'000'000;

const mpv_node* mapEntry(const mpv_node& map, const char* key)
{
    if (map.format != MPV_FORMAT_NODE_MAP || !map.u.list)
        return nullptr;
    for (int i = 0; i < map.u.list->num; ++i) {
        if (std::strcmp(map.u.list->keys[i], key) == 0)
            return &map.u.list->values[i];
    }
    return nullptr;
}

std::int64_t intEntry(const mpv_node& map, const char* key)
{
    const mpv_node* value = mapEntry(map, key);
    return value && value->format == MPV_FORMAT_INT64 ? value->u.int64 : 0;
}

// screenshot-raw answers with w, h, stride, format and the pixel bytes; "bgr0" is what it
// gives for "video", which is QImage's RGB32 in memory.
QImage imageFromScreenshot(const mpv_node& result)
{
    const mpv_node* format = mapEntry(result, "format");
    const mpv_node* data = mapEntry(result, "data");
    const std::int64_t width = intEntry(result, "w");
    const std::int64_t height = intEntry(result, "h");
    const std::int64_t stride = intEntry(result, "stride");
    if (!format || format->format != MPV_FORMAT_STRING || !data || data->format != MPV_FORMAT_BYTE_ARRAY)
        return {};
    if (std::strcmp(format->u.string, "bgr0") != 0 && std::strcmp(format->u.string, "bgra") != 0)
        return {};
    if (width <= 0 || height <= 0 || stride < width * 4 || std::int64_t(data->u.ba->size) < stride * height)
        return {};
    // mpv leaves the fourth byte 0; read as ARGB, the conversion makes it opaque in one pass
    // (RGB32 with a 0 there would paint as clear).
    const QImage view(
        static_cast<const uchar*>(data->u.ba->data), int(width), int(height), qsizetype(stride), QImage::Format_ARGB32);
    return view.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void MpvPlayer::MpvDeleter::operator()(mpv_handle* handle) const
{
    mpv_terminate_destroy(handle);
}

std::unique_ptr<MpvPlayer> MpvPlayer::create(QString& error)
{
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* handle = mpv_create();
    if (!handle) {
        error = QStringLiteral("mpv_create failed");
        return nullptr;
    }
    const std::pair<const char*, const char*> options[] = {
        { "vo", "libmpv" },
        // The same on every machine, Xvfb with Mesa included.
        { "hwdec", "no" },
        { "gpu-hwdec-interop", "no" },
        // The frame grab converts in software; the exact colour path costs it several times.
        { "sws-fast", "yes" },
        // The last frame stays on screen at the end, paused.
        { "keep-open", "yes" },
        // Without it each render call waits for the frame's display time, about a frame.
        { "video-timing-offset", "0" },
        { "idle", "yes" },
        { "pause", "yes" },
        { "config", "no" },
        { "terminal", "no" },
        { "input-default-bindings", "no" },
        { "input-vo-keyboard", "no" },
        { "osc", "no" },
        { "load-scripts", "no" },
        { "ytdl", "no" },
        { "audio-display", "no" },
        { "audio-client-name", "Vistrel" },
    };
    for (const auto& [name, value] : options)
        mpv_set_option_string(handle, name, value);
    if (const int status = mpv_initialize(handle); status < 0) {
        error = QString::fromUtf8(mpv_error_string(status));
        mpv_terminate_destroy(handle);
        return nullptr;
    }
    return std::unique_ptr<MpvPlayer>(new MpvPlayer(handle));
}

MpvPlayer::MpvPlayer(mpv_handle* handle)
    : mpv_(handle)
{
    // mpv's own warnings and errors go to the application's log, for diagnosis.
    mpv_request_log_messages(handle, "warn");
    mpv_observe_property(handle, 0, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(handle, 0, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(handle, 0, "eof-reached", MPV_FORMAT_FLAG);
    mpv_observe_property(handle, 0, "container-fps", MPV_FORMAT_DOUBLE);
    mpv_set_wakeup_callback(
        handle,
        [](void* context) {
            auto* self = static_cast<MpvPlayer*>(context);
            if (!self->drainPosted_.exchange(true))
                QMetaObject::invokeMethod(self, &MpvPlayer::drainEvents, Qt::QueuedConnection);
        },
        this);
}

MpvPlayer::~MpvPlayer()
{
    // Returns once a wakeup in progress is done; drains posted after this find no object.
    mpv_set_wakeup_callback(mpv_.get(), nullptr, nullptr);
}

void MpvPlayer::command(std::initializer_list<const char*> args)
{
    std::vector<const char*> list(args);
    list.push_back(nullptr);
    mpv_command_async(mpv_.get(), 0, list.data());
}

void MpvPlayer::replaceCurrentItem(const QString& path)
{
    // An absolute path: mpv reads "name://..." or "av://..." as a protocol, never a path that
    // starts with a slash.
    const QByteArray file = QFileInfo(path).absoluteFilePath().toUtf8();
    ++requestedLoads_;
    currentPath_ = path;
    errorString_.clear();
    atEnd_ = false;
    timePos_ = 0;
    duration_ = 0;
    if (isSeeking())
        finishSeek();
    pause();
    command({ "loadfile", file.constData(), "replace" });
    setStatus(PlayerItemStatus::Unknown);
    emit currentItemChanged();
}

void MpvPlayer::removeCurrentItem()
{
    if (currentPath_.isEmpty())
        return;
    ++requestedLoads_;
    currentPath_.clear();
    command({ "stop" });
    setStatus(PlayerItemStatus::Unknown);
    emit currentItemChanged();
}

void MpvPlayer::play()
{
    int no = 0;
    mpv_set_property_async(mpv_.get(), 0, "pause", MPV_FORMAT_FLAG, &no);
    setPaused(false);
}

void MpvPlayer::pause()
{
    int yes = 1;
    mpv_set_property_async(mpv_.get(), 0, "pause", MPV_FORMAT_FLAG, &yes);
    setPaused(true);
}

void MpvPlayer::setPaused(bool paused)
{
    if (paused == paused_)
        return;
    paused_ = paused;
    emit rateChanged(rate());
}

bool MpvPlayer::isAtEnd() const
{
    if (isSeeking() || status_ != PlayerItemStatus::ReadyToPlay)
        return false;
    // A seek that lands on the last frame leaves mpv before its end until it plays on. That
    // frame begins one frame before the end; half a frame more allows for the movie's times,
    // which are rounded to the millisecond.
    const double lastFrame = frameDuration_ > 0 ? 1.5 * frameDuration_ : 1e-3;
    return atEnd_ || (duration_ > 0 && timePos_ > duration_ - lastFrame);
}

double MpvPlayer::currentTime() const
{
    if (status_ != PlayerItemStatus::ReadyToPlay)
        return 0.0;
    if (isAtEnd())
        return duration_;
    return std::clamp(timePos_, 0.0, std::max(duration_, 0.0));
}

void MpvPlayer::seekToTime(double seconds, SeekPrecision precision)
{
    const QByteArray target = QByteArray::number(std::max(seconds, 0.0), 'f', 6);
    const char* args[] = { "seek", target.constData(),
        precision == SeekPrecision::Exact ? "absolute+exact" : "absolute+keyframes", nullptr };
    lastSeekID_ = kSeekReplyBase + nextSeekID_++;
    lastSeekAcknowledged_ = false;
    if (mpv_command_async(mpv_.get(), lastSeekID_, args) < 0)
        lastSeekID_ = 0;
    // The periodic time reads the target until mpv reports where it landed. The end stays as
    // mpv says: a seek that lands at the end again changes nothing it reports.
    timePos_ = std::max(seconds, 0.0);
}

void MpvPlayer::setVolume(double volume)
{
    volume_ = std::clamp(volume, 0.0, 1.0);
    double mpvVolume = volume_ * 100.0;
    mpv_set_property_async(mpv_.get(), 0, "volume", MPV_FORMAT_DOUBLE, &mpvVolume);
}

void MpvPlayer::grabFrame(std::function<void(const QImage&)> done)
{
    if (!hasCurrentItem())
        done(QImage());
    else if (isSeeking())
        grabsAfterSeek_.push_back(std::move(done));
    else
        startGrab(std::move(done));
}

void MpvPlayer::startGrab(std::function<void(const QImage&)> done)
{
    const std::uint64_t id = kGrabReplyBase + nextGrabID_++;
    pendingGrabs_.emplace(id, std::move(done));
    const char* args[] = { "screenshot-raw", "video", nullptr };
    if (mpv_command_async(mpv_.get(), id, args) < 0) {
        auto callback = std::move(pendingGrabs_.at(id));
        pendingGrabs_.erase(id);
        callback(QImage());
    }
}

void MpvPlayer::finishSeek()
{
    lastSeekID_ = 0;
    auto grabs = std::move(grabsAfterSeek_);
    grabsAfterSeek_.clear();
    for (auto& grab : grabs)
        startGrab(std::move(grab));
    emit seekCompleted();
}

void MpvPlayer::drainEvents()
{
    drainPosted_ = false;
    while (mpv_) {
        const mpv_event* event = mpv_wait_event(mpv_.get(), 0);
        if (!event || event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

bool MpvPlayer::eventIsForCurrentItem(std::int64_t entryID) const
{
    return startedLoads_ == requestedLoads_ && entryID == currentEntryID_ && !currentPath_.isEmpty();
}

void MpvPlayer::handleEvent(const mpv_event& event)
{
    switch (event.event_id) {
    case MPV_EVENT_START_FILE: {
        const auto* start = static_cast<const mpv_event_start_file*>(event.data);
        ++startedLoads_;
        if (startedLoads_ == requestedLoads_)
            currentEntryID_ = start->playlist_entry_id;
        break;
    }
    case MPV_EVENT_FILE_LOADED:
        if (startedLoads_ == requestedLoads_ && !currentPath_.isEmpty()) {
            setStatus(PlayerItemStatus::ReadyToPlay);
            emit fileLoaded();
        }
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(event.data);
        if (!eventIsForCurrentItem(end->playlist_entry_id))
            break;
        if (end->reason == MPV_END_FILE_REASON_ERROR) {
            errorString_ = QString::fromUtf8(mpv_error_string(end->error));
            setStatus(PlayerItemStatus::Failed);
        } else if (end->reason == MPV_END_FILE_REASON_EOF) {
            atEnd_ = true;
            emit endReached();
        }
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* property = static_cast<const mpv_event_property*>(event.data);
        const bool flag = property->format == MPV_FORMAT_FLAG && *static_cast<int*>(property->data) != 0;
        const bool isDouble = property->format == MPV_FORMAT_DOUBLE;
        const double number = isDouble ? *static_cast<double*>(property->data) : 0.0;
        if (std::strcmp(property->name, "time-pos") == 0 && isDouble) {
            timePos_ = number;
        } else if (std::strcmp(property->name, "duration") == 0) {
            duration_ = isDouble ? number : 0.0;
            emit durationChanged(duration());
        } else if (std::strcmp(property->name, "container-fps") == 0) {
            frameDuration_ = isDouble && number > 0 ? 1.0 / number : 0.0;
        } else if (std::strcmp(property->name, "eof-reached") == 0) {
            const bool wasAtEnd = atEnd_;
            atEnd_ = flag && !currentPath_.isEmpty();
            if (atEnd_ && !wasAtEnd) {
                // The one pause mpv makes on its own (keep-open).
                setPaused(true);
                emit endReached();
            }
        }
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto* message = static_cast<const mpv_event_log_message*>(event.data);
        qWarning("mpv [%s] %s", message->prefix, QByteArray(message->text).trimmed().constData());
        break;
    }
    case MPV_EVENT_PLAYBACK_RESTART:
        if (lastSeekID_ != 0 && lastSeekAcknowledged_)
            finishSeek();
        if (startedLoads_ == requestedLoads_ && status_ == PlayerItemStatus::ReadyToPlay)
            emit playbackRestarted();
        break;
    case MPV_EVENT_COMMAND_REPLY: {
        if (event.reply_userdata == lastSeekID_ && lastSeekID_ != 0) {
            lastSeekAcknowledged_ = true;
            // A seek mpv refused never lands.
            if (event.error < 0)
                finishSeek();
            break;
        }
        const auto found = pendingGrabs_.find(event.reply_userdata);
        if (found == pendingGrabs_.end())
            break;
        auto done = std::move(found->second);
        pendingGrabs_.erase(found);
        const auto* reply = static_cast<const mpv_event_command*>(event.data);
        done(event.error >= 0 && reply ? imageFromScreenshot(reply->result) : QImage());
        break;
    }
    default:
        break;
    }
}

void MpvPlayer::setStatus(PlayerItemStatus status)
{
    if (status == status_)
        return;
    status_ = status;
    emit statusChanged(status);
}

} // namespace vistrel
