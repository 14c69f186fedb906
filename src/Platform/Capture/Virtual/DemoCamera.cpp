/*
 * Offers a camera whose picture is painted and JPEG-encoded in the process. The constructor hands
 * a fixed description to the base class; opening a stream builds a painter and an encoder for the
 * active size and wraps them in a producer, which the paced stream is given together with the
 * frame duration. The painter and the encoder belong to that one stream, so two streams share no
 * picture state.
 */
#include "Platform/Capture/Virtual/DemoCamera.h"

#include "Platform/Capture/Virtual/DemoPagePainter.h"
#include "Platform/Capture/Virtual/PacedFrameStream.h"
#include "Platform/Codec/IncrementalJpegEncoder.h"

#include <QCoreApplication>

namespace vistrel {

namespace {

constexpr int kJpegQuality = 85;

CaptureDevice::Description demoDescription(CaptureDevice::Listing listing)
{
    CaptureDevice::Description description;
    description.mediaType = MediaType::Video;
    description.uniqueID = DemoCamera::kUniqueID;
    description.modelID = "Vistrel Demo Camera VendorID_65535 ProductID_1";
    // Named in the interface's language, as the system names its cameras.
    description.localizedName = QCoreApplication::translate("vistrel::DemoCamera", "Demo Camera").toStdString();
    const MediaTime frameDuration = MediaTime::make(1, 30);
    // The same duration serves as both ends of the range, so each size offers exactly one rate.
    for (const auto& [width, height] : { std::pair { 1920, 1080 }, { 1280, 720 }, { 640, 480 } })
        description.formats.push_back(std::make_shared<CaptureDeviceFormat>(
            FormatDescription::createVideo(MediaCode::kVideoCodecJPEG_OpenDML, width, height, "Motion JPEG"),
            std::vector<FrameRateRange> { { frameDuration, frameDuration } }));
    description.listing = listing;
    description.origin = CaptureDevice::Origin::Virtual;
    return description;
}

} // namespace

DemoCamera::DemoCamera(Listing listing)
    : CaptureDevice(demoDescription(listing))
{
}

std::unique_ptr<CaptureStream> DemoCamera::openStream(CaptureStreamClient& client, Error*)
{
    // The size is copied into the producer, which keeps painting at it even if the active format
    // changes later.
    const FormatDescription::Dimensions size = activeFormat()->formatDescription()->dimensions();
    auto painter = std::make_shared<DemoPagePainter>(size.width, size.height);
    // Only the clock's rows are encoded again for each frame.
    auto encoder = std::make_shared<IncrementalJpegEncoder>(kJpegQuality);
    // The start time lives in the closure, hence the mutable lambda. It is taken from the first
    // due time, so the clock begins at 0 whatever the stream's time base: a frame due 30 steps of
    // 1/30 s after the first shows 1000 ms.
    auto producer = [painter, encoder, size, start = MediaTime::invalid()](
                        std::int64_t, const MediaTime& due, CapturedVideoFrame& frame, Error& error) mutable {
        if (!start.isValid())
            start = due;
        const QImage& image = painter->paintFrame(static_cast<std::int64_t>((due - start).seconds() * 1000));
        frame.mediaSubType = MediaCode::kVideoCodecJPEG_OpenDML;
        frame.width = size.width;
        frame.height = size.height;
        // The band passed to the encoder has to cover each row that differs from the previous
        // frame; a change painted outside it would not reach the JPEG.
        const QRect changed = painter->clockRect();
        frame.data = encoder->encodeBgra(image.constBits(), image.width(), image.height(),
            static_cast<std::size_t>(image.bytesPerLine()), { changed.top(), changed.height() });
        if (frame.data.empty())
            error = Error { "AVFoundationErrorDomain", -11800, "The demo picture could not be encoded.", {}, {} };
        return !frame.data.empty();
    };
    return std::make_unique<PacedFrameStream>(
        "demo: capture", activeVideoMinFrameDuration(), std::move(producer), client);
}

} // namespace vistrel
