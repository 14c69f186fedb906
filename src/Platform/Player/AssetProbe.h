#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

namespace vistrel {

// What a movie file holds, as libavformat reads it: the platform's "playable",
// "hasProtectedContent" and "tracks" keys of an asset.
struct AssetInfo {
    // The file could be opened and its streams read; otherwise `error` says why.
    bool loaded = false;
    QString error;
    // At least one stream has a decoder.
    bool playable = false;
    bool hasProtectedContent = false;
    bool hasVideoTrack = false;
    bool hasAudioTrack = false;
    // The first video track's size as shown (sample aspect applied), when there is one.
    QSize presentationSize;
    double durationSeconds = 0;
};

// Reads a movie file's streams. probe() blocks (it may read the whole header of a large
// file); loadValuesAsynchronously() runs it on a worker thread and hands the answer to the
// GUI thread.
class AssetProbe {
public:
    static AssetInfo probe(const QString& path);
    // `done` runs on the GUI thread, and not at all when `context` is gone by then.
    static void loadValuesAsynchronously(
        const QString& path, QObject* context, std::function<void(const AssetInfo&)> done);
};

} // namespace vistrel
