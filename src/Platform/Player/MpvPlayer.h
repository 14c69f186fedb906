#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

struct mpv_handle;
struct mpv_event;

namespace vistrel {

enum class PlayerItemStatus { Unknown, ReadyToPlay, Failed };

enum class SeekPrecision {
    // The key frame at or before the time: fast enough to follow a dragged slider.
    KeyFrame,
    // The frame shown at exactly that time.
    Exact
};

// A movie player on libmpv with one current item, shaped after what the playback mode asks of a
// platform player: item status with an error, rate (1 playing, 0 paused), current time and
// duration in seconds, volume 0...1, seeking, the end kept on screen, and a grab of the frame
// shown. Pictures go out through an MpvVideoWidget on the same player.
//
// GUI thread only. Every call into mpv from here is asynchronous or does not wait for mpv's core,
// so the GUI thread, which also renders, never waits for the core (libmpv's render threading
// rule). mpv's wakeups only post a call to drain its events on the GUI thread; the state below is
// what the events last said, except the pause: mpv reports a change of it some time later, when
// a newer play or pause may already be on its way, so the player keeps the one it asked for last
// and takes from mpv only the pause mpv makes itself at the end.
class MpvPlayer : public QObject {
    Q_OBJECT
public:
    // Sets LC_NUMERIC to "C" first: mpv_create refuses any other numeric locale, and
    // QApplication has taken the user's. Null, with the reason, when mpv cannot be made.
    static std::unique_ptr<MpvPlayer> create(QString& error);
    ~MpvPlayer() override;

    mpv_handle* handle() const { return mpv_.get(); }

    // Loads the file paused, as the new current item (status Unknown until it is open).
    void replaceCurrentItem(const QString& path);
    // Unloads the current item.
    void removeCurrentItem();
    bool hasCurrentItem() const { return requestedLoads_ > 0 && !currentPath_.isEmpty(); }
    const QString& currentPath() const { return currentPath_; }
    PlayerItemStatus status() const { return status_; }
    // mpv's reason when the status is Failed.
    const QString& errorString() const { return errorString_; }

    void play();
    void pause();
    // 1.0 while playing, 0.0 while paused or at the end.
    double rate() const { return paused_ ? 0.0 : 1.0; }
    // mpv has reached the end, or the time shown is the last frame's: playing goes nowhere.
    // False while a seek is under way.
    bool isAtEnd() const;

    // Seconds, within 0...duration (mpv's time can run a little past the end); the duration at
    // the end.
    double currentTime() const;
    // Seconds of the current item when it is ready to play, else 0.
    double duration() const { return status_ == PlayerItemStatus::ReadyToPlay ? duration_ : 0.0; }
    void seekToTime(double seconds, SeekPrecision precision);
    // A seek asked for has not yet landed.
    bool isSeeking() const { return lastSeekID_ != 0; }

    double volume() const { return volume_; }
    // 0...1, mpv's volume 0...100.
    void setVolume(double volume);

    // The frame shown, at the movie's own pixel size, handed to `done` on the GUI thread later;
    // a null image when there is none. While a seek is under way, the frame it lands on.
    // `done` is dropped if the player goes first.
    void grabFrame(std::function<void(const QImage&)> done);

signals:
    void currentItemChanged();
    void statusChanged(vistrel::PlayerItemStatus status);
    void rateChanged(double rate);
    void durationChanged(double seconds);
    void endReached();
    // The item's first frame is decoded and queued for the video output.
    void fileLoaded();
    // The last seek asked for has landed.
    void seekCompleted();
    // mpv has handed the current item's first frame after opening or after a seek to the video
    // output, which keeps it even when no render took it in time.
    void playbackRestarted();

private:
    struct MpvDeleter {
        void operator()(mpv_handle* handle) const;
    };

    explicit MpvPlayer(mpv_handle* handle);
    void drainEvents();
    void handleEvent(const mpv_event& event);
    void setStatus(PlayerItemStatus status);
    void setPaused(bool paused);
    void command(std::initializer_list<const char*> args);
    // Events of an item replaced since are ignored.
    bool eventIsForCurrentItem(std::int64_t entryID) const;
    void startGrab(std::function<void(const QImage&)> done);
    // Hands the grabs that waited for the seek on to mpv.
    void finishSeek();

    std::unique_ptr<mpv_handle, MpvDeleter> mpv_;
    // Set by mpv's wakeup callback (any thread) until the GUI thread drains the events.
    std::atomic<bool> drainPosted_ { false };

    QString currentPath_;
    int requestedLoads_ = 0;
    int startedLoads_ = 0;
    std::int64_t currentEntryID_ = -1;
    PlayerItemStatus status_ = PlayerItemStatus::Unknown;
    QString errorString_;
    bool paused_ = true;
    bool atEnd_ = false;
    double timePos_ = 0;
    double duration_ = 0;
    // One frame at the container's rate; 0 when the rate is not known.
    double frameDuration_ = 0;
    double volume_ = 1.0;
    // Async request ids: seeks and grabs count up in ranges of their own.
    std::uint64_t nextSeekID_ = 1;
    // The seek whose landing is awaited, 0 for none; acknowledged once mpv has taken it, after
    // which the next playback restart is its landing.
    std::uint64_t lastSeekID_ = 0;
    bool lastSeekAcknowledged_ = false;
    std::uint64_t nextGrabID_ = 1;
    std::map<std::uint64_t, std::function<void(const QImage&)>> pendingGrabs_;
    std::vector<std::function<void(const QImage&)>> grabsAfterSeek_;
};

} // namespace vistrel
