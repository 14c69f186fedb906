#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace vistrel::test {

// Media files made in the tests: movies written by the application's own movie writer, other
// files made with the ffmpeg command line, and the frame FFmpeg decodes at a time, to compare
// the player's pictures with.

// H.264 in QuickTime at 30 frames per second with a key frame every `keyFrameInterval` frames,
// as the recorder writes them; every frame differs from the one before. False on failure.
bool writeAppMovie(const QString& path, QSize size, int frameCount, int keyFrameInterval = 12);
// Runs `ffmpeg -y -loglevel error <arguments>`; false when it fails.
bool runFfmpeg(const QStringList& arguments);
// The frame shown at `seconds` (the last one starting at or before it), as RGB32.
QImage decodeFrameAt(const QString& path, double seconds);
// Mean absolute difference of the colour channels, 0...255; 255 for different sizes.
double meanDifference(const QImage& a, const QImage& b);
// Runs the GUI thread's events until the condition holds, checking it at least every 10 ms
// (QTest::qWaitFor can stay inside one processEvents call while events keep coming, as a playing
// movie's do); false after the timeout.
bool waitUntil(const std::function<bool()>& condition, int timeout_ms = 60'000);
// A folder of this test program's own, made once.
QString mediaFolder();

} // namespace vistrel::test
