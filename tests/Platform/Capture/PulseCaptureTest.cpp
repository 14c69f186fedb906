/*
 * Runs audio capture against a real sound server and skips the tests where no server or no sine
 * source is found. One test streams the sine source through a capture session and checks format,
 * content and timing of the buffers. Another loads a source module with pactl while the registry
 * is running and waits for the device to appear and to go. The last works below the registry, on
 * PulseContext itself, and checks that cancelled lookups do not call back.
 */
#include "Platform/Capture/CaptureTestSupport.h"

#include "Platform/Capture/CaptureAudioDataOutput.h"
#include "Platform/Capture/CaptureDeviceInput.h"
#include "Platform/Capture/Pulse/PulseBackend.h"
#include "Platform/Capture/Pulse/PulseOperationSet.h"
#include "Platform/Dispatch/DispatchQueue.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <atomic>

using namespace vistrel;
using namespace vistrel::test;

namespace {

std::unique_ptr<CaptureDeviceRegistry> pulseRegistry()
{
    std::vector<std::unique_ptr<CaptureBackend>> backends;
    backends.push_back(std::make_unique<PulseBackend>());
    return std::make_unique<CaptureDeviceRegistry>(std::move(backends));
}

// Returns the first audio device with "sine" in its ID. Null covers both a missing server and a
// server without such a source, and the tests take either as a reason to skip.
CaptureDeviceRef sineSource(const CaptureDeviceRegistry& registry)
{
    for (const CaptureDeviceRef& device : registry.devicesWithMediaType(MediaType::Audio)) {
        if (device->uniqueID().find("sine") != std::string::npos)
            return device;
    }
    return nullptr;
}

// Waits up to 10 seconds and returns what the program printed, without the line end. For
// load-module that is the index that unload-module takes later. The result is empty if the program
// could not run, so callers check it.
QString pactl(const QStringList& arguments)
{
    QProcess process;
    process.start("pactl", arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(PulseCapture, CapturesTheSineSourceAsPcmTimedBySampleCount)
{
    const std::unique_ptr<CaptureDeviceRegistry> registry = pulseRegistry();
    const CaptureDeviceRef source = sineSource(*registry);
    if (!source)
        GTEST_SKIP() << "no sound server with a sine source";
    EXPECT_FALSE(source->localizedName().empty());

    // The usual rates in 16-bit and float at the source's channel count; pick 48 kHz 16-bit.
    CaptureDeviceFormatRef chosen;
    std::size_t rates = 0;
    for (const CaptureDeviceFormatRef& format : source->formats()) {
        const AudioStreamBasicDescription* description = format->formatDescription()->streamBasicDescription();
        ASSERT_TRUE(description);
        EXPECT_EQ(description->formatID, MediaCode::kAudioFormatLinearPCM);
        EXPECT_GE(description->sampleRate, 8000);
        EXPECT_LE(description->sampleRate, 48000);
        EXPECT_FALSE(format->formatDescription()->formatName().empty());
        // The comparison adds 1 for a 16-bit format and 0 for any other, so a rate offered in
        // float as well is not counted twice.
        rates += description->bitsPerChannel == 16;
        if (description->sampleRate == 48000 && description->bitsPerChannel == 16)
            chosen = format;
    }
    EXPECT_GE(rates, 7u);
    ASSERT_TRUE(chosen);
    // The active format may only be changed while the configuration lock is held.
    ASSERT_TRUE(source->lockForConfiguration());
    source->setActiveFormat(chosen);
    source->unlockForConfiguration();

    CaptureSession session;
    session.addInput(CaptureDeviceInput::deviceInputWithDevice(source));
    const CaptureAudioDataOutputRef output = CaptureAudioDataOutput::create();
    const auto queue = DispatchQueue::create("test.audio");
    SampleCollector collector;
    output->setSampleBufferDelegateQueue(&collector, queue);
    session.addOutput(output);
    const CaptureConnectionRef connection = output->connectionWithMediaType(MediaType::Audio);
    ASSERT_TRUE(connection);
    EXPECT_FALSE(connection->audioChannels().empty());
    session.startRunning();
    ASSERT_TRUE(session.isRunning());
    ASSERT_TRUE(waitUntil([&] { return collector.sampleCount() >= 10; }));
    session.stopRunning();
    queue->sync([&] { output->setSampleBufferDelegateQueue(nullptr, nullptr); });

    const std::vector<SampleBufferRef> samples = collector.samples();
    bool heard = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const AudioStreamBasicDescription* description = samples[i]->formatDescription()->streamBasicDescription();
        ASSERT_TRUE(description);
        EXPECT_EQ(description->formatID, MediaCode::kAudioFormatLinearPCM);
        EXPECT_EQ(description->sampleRate, 48000);
        // The data must hold whole frames and nothing more: 480 frames of 16-bit stereo at 4 bytes
        // each would be 1920 bytes.
        EXPECT_EQ(samples[i]->data().size(), std::size_t(samples[i]->numSamples()) * description->bytesPerFrame);
        // Looks for a 16-bit sample that is not zero and stops at the first. The flag carries over
        // from buffer to buffer, so the test fails only if all of them are silent.
        for (std::size_t b = 0; b + 1 < samples[i]->data().size() && !heard; b += 2)
            heard = samples[i]->data()[b] != 0 || samples[i]->data()[b + 1] != 0;
        // Each buffer must start exactly where the one before it ends: after 480 samples at 48000
        // Hz, 0.01 s later. A time read from a clock on arrival would jitter and fail the exact
        // comparison.
        if (i > 0) {
            const MediaTime expected
                = samples[i - 1]->presentationTimeStamp() + MediaTime::make(samples[i - 1]->numSamples(), 48000);
            EXPECT_EQ(samples[i]->presentationTimeStamp(), expected) << i;
        }
    }
    EXPECT_TRUE(heard) << "the sine source delivered silence";
}

TEST(PulseCapture, ASourceLoadedWhileRunningIsAnnounced)
{
    const std::unique_ptr<CaptureDeviceRegistry> registry = pulseRegistry();
    if (!sineSource(*registry))
        GTEST_SKIP() << "no sound server with a sine source";
    // Created before the module is loaded, so that the connect notification cannot be missed.
    DeviceEvents events(*registry);
    const QString module
        = pactl({ "load-module", "module-sine-source", "source_name=vistrel_test_sine", "frequency=880" });
    ASSERT_FALSE(module.isEmpty());
    // The result is kept and asserted only after the unload. A failed assertion here would return
    // at once and leave the test source loaded in the server.
    const bool announced = waitUntil([&] {
        return std::any_of(
            events.notifications.begin(), events.notifications.end(), [](const CaptureDeviceNotification& n) {
                return n.name == CaptureDeviceNotification::Name::WasConnected
                    && n.device->uniqueID() == "vistrel_test_sine";
            });
    });
    pactl({ "unload-module", module });
    ASSERT_TRUE(announced);
    // Unloading the module must also take the device off the list.
    EXPECT_TRUE(waitUntil([&] { return !registry->deviceWithUniqueID("vistrel_test_sine"); }));
}

TEST(PulseCapture, ACancelledLookupCallsBackNoMore)
{
    const std::shared_ptr<PulseContext> pulse = PulseContext::connect();
    if (!pulse)
        GTEST_SKIP() << "no sound server";
    // Atomic because the callbacks may run on another thread than the test's.
    std::atomic<int> calls = 0;
    // Captures nothing, so it converts to the plain function pointer the C interface wants, and
    // the counter travels through the user data pointer. A list request also calls back once to
    // mark its end, so it would count even on a server without sources.
    const auto count
        = [](pa_context*, const pa_source_info*, int, void* calls) { ++*static_cast<std::atomic<int>*>(calls); };
    {
        // Holding the lock from the request to the cancel: the answer cannot have been handled.
        PulseContext::Lock lock(*pulse);
        // Declared after the lock and so destroyed before it: the set also goes away with the lock
        // held.
        PulseOperationSet lookups;
        lookups.add(pa_context_get_source_info_list(pulse->context(), count, &calls));
        lookups.add(pa_context_get_source_info_list(pulse->context(), count, &calls));
        lookups.cancelAll();
    }
    // The server answers in order: once this round trip is done, the lookups' answers have come.
    PulseContext::Lock lock(*pulse);
    // The reply to this request signals the context, which ends the wait.
    pulse->await(pa_context_get_server_info(
        pulse->context(),
        [](pa_context*, const pa_server_info*, void* pulse) { static_cast<PulseContext*>(pulse)->signal(); },
        pulse.get()));
    // Without the cancel, the two end-of-list calls alone would make this at least 2.
    EXPECT_EQ(calls, 0);
}
