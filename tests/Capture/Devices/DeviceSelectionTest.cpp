/*
 * Runs DeviceSelection against a fake capture backend, a hand-driven timer factory and a canned
 * UVC format lookup, so no real camera or waiting is involved. A test first gives the backend its
 * devices, then builds the selection, which reads them at once and picks camera, format, frame
 * rate and microphone. A later device change reaches an existing selection in two steps: the
 * queued notification has to be delivered, then the timers advanced by half a second. Refreshes
 * are counted through the Qt message handler, which is global and therefore swapped in and out
 * around each test.
 */
#include "Capture/DeviceSelection.h"

#include "Capture/CaptureOptions.h"
#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"
#include "Platform/Capture/CaptureDeviceRegistry.h"
#include "Platform/Writer/OutputSettings.h"
#include "fakes/Capture/FakeCaptureBackend.h"
#include "fakes/Core/ManualTimerFactory.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace std::chrono_literals;
using test::makeCamera;
using test::makeMicrophone;

// Counts the "refreshDevices" log lines.
int refreshCount = 0;
// Global because a Qt message handler is a plain function and cannot carry the fixture with it.
QtMessageHandler previousHandler = nullptr;

void countRefreshes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The whole message has to match; a longer line that merely contains the word is not counted.
    if (message == QLatin1String("refreshDevices"))
        ++refreshCount;
    // Passing the message on keeps the log output of a test visible.
    previousHandler(type, context, message);
}

// Intervals are in units of 100 ns, so 333333 stands for 333333 / 10,000,000 s, about 30 fps. Each
// one becomes a range of its own with a single rate.
UVCVideoFormat uvcFormat(std::uint32_t fcc, int width, int height, std::vector<std::uint32_t> intervals)
{
    UVCVideoFormat format(fcc, { width, height });
    for (std::uint32_t interval : intervals)
        format.addFrameRateRange(UVCFrameRateRange(interval));
    return format;
}

class DeviceSelectionTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The defaults go in before the quality is set, so the tests start from known settings
        // with just this one changed.
        registerDefaultSettings();
        // The expected choices below rest on quality 1, unless a test sets another one before it
        // builds its selection.
        setSettingInteger(QStringLiteral("videoQuality"), 1);
        // Also fills backend_, which is null until here; the tests use it to change the device
        // list behind the registry.
        registry_ = test::makeFakeRegistry(backend_);
        // The counter outlives a single test, so it starts again from zero before the counting
        // handler is installed.
        refreshCount = 0;
        previousHandler = qInstallMessageHandler(countRefreshes);
    }

    void TearDown() override
    {
        // The selection goes first, while the registry, the timers and the counting handler it
        // worked with are still in place.
        settings_.reset();
        qInstallMessageHandler(previousHandler);
    }

    // The lookup reads uvcFormats_ when it is called, so a test sets the formats before calling
    // this. On a repeated call the new selection is built before the old one is destroyed, and
    // references to the old one then dangle.
    DeviceSelection& makeSettings()
    {
        settings_ = std::make_unique<DeviceSelection>(
            *registry_, timers_, [this](std::uint32_t deviceID) -> std::optional<std::vector<UVCVideoFormat>> {
                uvcLookups_.push_back(deviceID);
                return uvcFormats_;
            });
        return *settings_;
    }

    // The registry's notifications arrive on the main queue.
    static void deliverNotifications() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

    test::FakeCaptureBackend* backend_ = nullptr;
    std::unique_ptr<CaptureDeviceRegistry> registry_;
    test::ManualTimerFactory timers_;
    // Empty stands for a camera whose descriptor formats could not be read, which is different
    // from a vector without entries.
    std::optional<std::vector<UVCVideoFormat>> uvcFormats_;
    // Device identifiers in the order they were asked for; an empty list shows that the direct UVC
    // path was not taken.
    std::vector<std::uint32_t> uvcLookups_;
    // Declared last and so destroyed first, ahead of the registry and timers it was built with.
    std::unique_ptr<DeviceSelection> settings_;
};

TEST_F(DeviceSelectionTest, DirectUvcCameraUsesItsDescriptorFormatsAndHidesItsMicrophone)
{
    uvcFormats_ = std::vector<UVCVideoFormat> {
        uvcFormat(UVCVideoFormat::kFourccMJPG, 1920, 1080, { 333333 }),
        uvcFormat(UVCVideoFormat::kFourccMJPG, 1280, 720, { 166666, 333333, 666666 }),
    };
    // The last eight digits of the unique ID, 04fc6330, are the identifier that selects the direct
    // path. The 640 × 480 platform format is there to be ignored.
    const CaptureDeviceRef camera = makeCamera("Visualizer", "0x0110000004fc6330", { { 640, 480 } });
    // Carries the same 04fc:6330 as the camera, which is what ties the two together and hides this
    // one.
    const CaptureDeviceRef ownMicrophone = makeMicrophone("Visualizer Audio", "usb-audio 04fc:6330", { 48000 });
    const CaptureDeviceRef otherMicrophone = makeMicrophone("Headset", "usb-audio 046d:0a45", { 16000, 48000 });
    backend_->setDevices({ camera, ownMicrophone, otherMicrophone });

    DeviceSelection& settings = makeSettings();
    EXPECT_EQ(settings.selectedVideoDevice(), camera);
    // One entry means the lookup ran once while the selection was being built.
    EXPECT_EQ(uvcLookups_, std::vector<std::uint32_t> { 0x04FC6330 });
    ASSERT_EQ(settings.videoSupportedFormats().size(), 2u);
    // Quality 1: 1280 × 720, at the 30 fps of its three rates.
    const UVCVideoFormatRef chosen = settings.selectedVideoFormat().uvcFormat();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->dimensions(), (UVCDimensions { 1280, 720 }));
    // The descriptor's interval is kept as it is, not rounded to 1/30 s.
    EXPECT_EQ(settings.minFrameDuration(), MediaTime::make(333333, 10'000'000));
    EXPECT_EQ(settings.audioDevices(), std::vector<CaptureDeviceRef> { otherMicrophone });
    EXPECT_EQ(settings.selectedAudioDevice(), otherMicrophone);
    // Quality 1 has no 24 or 22.05 kHz here: the common table's 16 kHz.
    ASSERT_TRUE(settings.selectedAudioFormat());
    EXPECT_EQ(settings.selectedAudioFormat()->formatDescription()->streamBasicDescription()->sampleRate, 16000);
}

TEST_F(DeviceSelectionTest, UnlistedCameraUsesThePlatformFormats)
{
    const CaptureDeviceRef camera
        = makeCamera("Webcam", "0x01200000046d0825", { { 1920, 1080 }, { 1280, 720 }, { 640, 480 } }, { 60, 30, 15 });
    // No microphone is listed, so the audio device and format further down have to be null.
    backend_->setDevices({ camera });
    DeviceSelection& settings = makeSettings();

    EXPECT_TRUE(uvcLookups_.empty());
    const CaptureDeviceFormatRef chosen = settings.selectedVideoFormat().platformFormat();
    ASSERT_TRUE(chosen);
    // Index 1 is 1280 × 720, the size for quality 1, although a larger format comes first.
    EXPECT_EQ(chosen, camera->formats()[1]);
    ASSERT_TRUE(settings.selectedFrameRate());
    EXPECT_EQ(settings.minFrameDuration(), MediaTime::make(1, 30));
    EXPECT_EQ(settings.selectedAudioDevice(), nullptr);
    EXPECT_EQ(settings.selectedAudioFormat(), nullptr);
}

// uvcFormats_ stays empty here. The selection then offers no format at all and does not fall back
// on the platform's 640 × 480.
TEST_F(DeviceSelectionTest, UnreadableUvcFormatsOfferNone)
{
    backend_->setDevices({ makeCamera("Visualizer", "0x0110000004fc6339", { { 640, 480 } }) });
    DeviceSelection& settings = makeSettings();
    EXPECT_TRUE(settings.videoSupportedFormats().empty());
    EXPECT_TRUE(settings.selectedVideoFormat().isNull());
    EXPECT_FALSE(settings.selectedFrameRate());
}

TEST_F(DeviceSelectionTest, NewFormatKeepsTheFrameRateItOffersAndOnlyItsOwnRangesAreTaken)
{
    const CaptureDeviceRef camera
        = makeCamera("Webcam", "0x01200000046d0825", { { 1280, 720 }, { 640, 480 } }, { 30, 15 });
    backend_->setDevices({ camera });
    DeviceSelection& settings = makeSettings();
    const std::vector<FrameRateRange> ranges = settings.videoSupportedFrameRates();
    ASSERT_EQ(ranges.size(), 2u);
    // Index 1 is 15 fps; the default would be 30 fps, so the later checks can tell a kept rate
    // from a newly chosen one.
    settings.setSelectedFrameRate(ranges[1]);
    EXPECT_EQ(settings.minFrameDuration(), MediaTime::make(1, 15));
    // The 640 × 480 format offers 15 fps too, so the rate stays instead of going back to the
    // default of 30.
    settings.setSelectedVideoFormat(settings.videoSupportedFormats()[1]);
    EXPECT_EQ(settings.minFrameDuration(), MediaTime::make(1, 15));
    // 60 fps is not among the ranges of the selected format, so the call changes nothing.
    settings.setSelectedFrameRate({ MediaTime::make(1, 60), MediaTime::make(1, 60) });
    EXPECT_EQ(settings.minFrameDuration(), MediaTime::make(1, 15));
}

TEST_F(DeviceSelectionTest, BurstsOfPlugEventsRefreshOnceAndKeepTheChoice)
{
    const CaptureDeviceRef first = makeCamera("First", "0x01100000046d0825", { { 640, 480 } });
    const CaptureDeviceRef second = makeCamera("Second", "0x01200000046d0826", { { 640, 480 } });
    backend_->setDevices({ first, second });
    DeviceSelection& settings = makeSettings();
    // The first camera is what the selection falls back on, so picking the second makes a lost
    // choice visible.
    settings.setSelectedVideoDevice(second);
    int changes = 0;
    // Connected after the choice above, so that change is not counted.
    QObject::connect(&settings, &DeviceSelection::selectedVideoDeviceChanged, [&changes] { ++changes; });
    // The one refresh so far is the one made while building the selection.
    ASSERT_EQ(refreshCount, 1);

    // Unplugged and plugged back in twice within half a second.
    for (int i = 0; i < 2; ++i) {
        // The chosen camera is missing for 100 ms. No refresh runs in that time, so the selection
        // does not notice the gap.
        backend_->setDevices({ first });
        deliverNotifications();
        timers_.advance(100ms);
        backend_->setDevices({ first, second });
        deliverNotifications();
        timers_.advance(100ms);
    }
    EXPECT_EQ(refreshCount, 1);
    EXPECT_TRUE(settings.refreshPending());
    // Half a second after the last replug, at 300 ms.
    timers_.advance(399ms);
    EXPECT_EQ(refreshCount, 1);
    timers_.advance(1ms);
    EXPECT_EQ(refreshCount, 2);
    EXPECT_EQ(settings.selectedVideoDevice(), second);
    // The refresh found the second camera again, so no change is signalled.
    EXPECT_EQ(changes, 0);

    // Gone for good: the first camera is chosen.
    backend_->setDevices({ first });
    deliverNotifications();
    timers_.advance(500ms);
    EXPECT_EQ(settings.selectedVideoDevice(), first);
    EXPECT_EQ(changes, 1);
    // With no camera left the selection becomes null and its formats go with it.
    backend_->setDevices({});
    deliverNotifications();
    timers_.advance(500ms);
    EXPECT_EQ(settings.selectedVideoDevice(), nullptr);
    EXPECT_TRUE(settings.videoSupportedFormats().empty());
}

TEST_F(DeviceSelectionTest, OptionsOfADirectUvcCamera)
{
    uvcFormats_ = std::vector<UVCVideoFormat> { uvcFormat(UVCVideoFormat::kFourccMJPG, 1280, 720, { 333333 }) };
    backend_->setDevices({ makeCamera("Visualizer", "0x0110000004fc6330", { { 640, 480 } }),
        makeMicrophone("Headset", "usb 046d:0a45", { 48000 }) });
    // Set before the selection is built; the value comes out as powerlineFreq below.
    setSettingInteger(QStringLiteral("videoFlicker"), 1);
    const CaptureOptions options = makeSettings().deviceOptions();
    EXPECT_TRUE(options.isLibuvcMode);
    ASSERT_TRUE(options.uvcVideoFormat);
    EXPECT_EQ(options.uvcVideoFormat->dimensions(), (UVCDimensions { 1280, 720 }));
    // In direct mode the format travels in uvcVideoFormat alone, and the platform field stays
    // empty.
    EXPECT_FALSE(options.avfVideoFormat);
    EXPECT_EQ(options.videoZoomMethod, VideoZoomMethod::Device);
    EXPECT_EQ(options.minFrameDuration, MediaTime::make(333333, 10'000'000));
    EXPECT_EQ(options.powerlineFreq, 1);
    EXPECT_TRUE(options.audioDevice);
    EXPECT_TRUE(options.audioFormat);
}

TEST_F(DeviceSelectionTest, OptionsCarryTheZoomMethodAndTheMovieSettings)
{
    struct Case {
        const char* uniqueID;
        VideoZoomMethod zoom;
    };
    // All three take the platform path: an unlisted camera, then one with digital and one with
    // device zoom. The zoom method thus does not follow from the capture mode.
    for (const Case& c : { Case { "0x01200000046d0825", VideoZoomMethod::Digital },
             Case { "0x0120000004fc2620", VideoZoomMethod::Digital },
             Case { "0x0120000004fc6350", VideoZoomMethod::Device } }) {
        // A fresh selection per case reads the list as it stands, so no notification has to be
        // delivered.
        backend_->setDevices({ makeCamera("Camera", c.uniqueID, { { 2592, 1944 } }) });
        setSettingInteger(QStringLiteral("videoQuality"), 0);
        setSettingInteger(QStringLiteral("videoFlicker"), 0);
        const CaptureOptions options = makeSettings().deviceOptions();
        EXPECT_EQ(options.videoZoomMethod, c.zoom) << c.uniqueID;
        EXPECT_FALSE(options.isLibuvcMode);
        EXPECT_TRUE(options.avfVideoFormat);
        // The capture size stays that of the source; only the movie size below is capped.
        EXPECT_EQ(options.videoFrameWidth, 2592);
        EXPECT_EQ(options.videoFrameHeight, 1944);
        EXPECT_EQ(options.powerlineFreq, 0);
        ASSERT_TRUE(options.videoSettings);
        const QVariantMap& video = *options.videoSettings;
        EXPECT_EQ(video.value(kVideoCodecKey).toString(), QStringLiteral("avc1"));
        EXPECT_EQ(video.value(kVideoWidthKey).toInt(), 1920);
        // Scaled with the width: 1944 × 1920 / 2592 = 1440.
        EXPECT_EQ(video.value(kVideoHeightKey).toInt(), 1440);
        const QVariantMap compression = video.value(kVideoCompressionPropertiesKey).toMap();
        // Eight bits per pixel of the capped size: 1920 × 1440 × 8 = 22118400.
        EXPECT_EQ(compression.value(kVideoAverageBitRateKey).toInt(), 22118400);
        EXPECT_EQ(compression.value(kVideoMaxKeyFrameIntervalKey).toInt(), 12);
    }
}

// The camera is on the direct path and its formats are unreadable. The options still name the
// device, while everything that depends on a format stays empty.
TEST_F(DeviceSelectionTest, OptionsWithoutAFormatHoldOnlyTheDevicesAndNoZoom)
{
    backend_->setDevices({ makeCamera("Visualizer", "0x0110000004fc6339", { { 640, 480 } }) });
    const CaptureOptions options = makeSettings().deviceOptions();
    EXPECT_TRUE(options.videoDevice);
    EXPECT_EQ(options.videoZoomMethod, VideoZoomMethod::None);
    EXPECT_FALSE(options.videoSettings);
    EXPECT_FALSE(options.minFrameDuration);
    EXPECT_FALSE(options.powerlineFreq);

    backend_->setDevices({});
    // The selection built above is kept this time, so it learns of the removal only through the
    // notification and the half-second wait.
    deliverNotifications();
    timers_.advance(500ms);
    EXPECT_FALSE(settings_->deviceOptions().videoDevice);
}

} // namespace
} // namespace vistrel
