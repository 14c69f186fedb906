// A recording that is never finished, for the crash tests: frames of a moving test picture at
// 30 per second, paced as a camera delivers them, into the movie named on the command line,
// until the process is killed. After each second of movie time it prints "recorded <seconds>".

#include "Capture/MovieRecorder.h"
#include "Capture/MovieRecorderDelegate.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "support/MovieProbe.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

using namespace vistrel;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kFramesPerSecond = 30;

class Delegate final : public MovieRecorderDelegate {
public:
    void movieRecorderDidFinishPreparing(MovieRecorder*) override { prepared.set_value(true); }
    void movieRecorderDidFailWithError(MovieRecorder*, const Error& error) override
    {
        std::fprintf(stderr, "recording failed: %s\n", qPrintable(error.description()));
        std::_Exit(1);
    }
    void movieRecorderDidFinishRecording(MovieRecorder*) override { }

    std::promise<bool> prepared;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s movie.mov\n", argv[0]);
        return 2;
    }
    Delegate delegate;
    const auto recorder = std::make_shared<MovieRecorder>(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])),
        &delegate, DispatchQueue::create("fault.recordercallback"));
    recorder->addVideoTrackWithSourceFormatDescriptionSettings(
        FormatDescription::createVideo(MediaCode::kPixelFormatBGRA, kWidth, kHeight), std::nullopt);
    recorder->prepareToRecord();
    delegate.prepared.get_future().wait();

    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0;; ++frame) {
        std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000LL * frame / kFramesPerSecond));
        PixelBufferRef picture = PixelBuffer::create(kWidth, kHeight);
        test::fillTestPicture(picture->baseAddress(), kWidth, kHeight, picture->bytesPerRow(), frame);
        recorder->appendVideoPixelBufferWithPresentationTime(
            std::move(picture), MediaTime::make(frame, kFramesPerSecond));
        if ((frame + 1) % kFramesPerSecond == 0) {
            std::printf("recorded %d\n", (frame + 1) / kFramesPerSecond);
            std::fflush(stdout);
        }
    }
}
