/*
 * Turns a capture node's enumerations into a list of formats. Three nested queries walk pixel
 * formats, then sizes, then frame intervals; a combination is kept only if its pixel format is
 * supported and it has a usable interval. Afterwards the node's current format is looked up in
 * that list and its current frame interval is read.
 */
#include "Platform/Capture/V4l2/V4l2FormatReader.h"

#include <linux/videodev2.h>

#include <cstring>

namespace vistrel {

namespace {

struct Size {
    std::uint32_t width;
    std::uint32_t height;
};

// An interval is a fraction of a second, so 1/30 becomes value 1 at timescale 30. A zero in either
// part gives an invalid time instead of a zero or undefined duration.
MediaTime duration(const v4l2_fract& interval)
{
    if (interval.numerator == 0 || interval.denominator == 0)
        return MediaTime::invalid();
    return MediaTime::make(interval.numerator, static_cast<std::int32_t>(interval.denominator));
}

std::vector<Size> frameSizes(const V4l2Fd& node, std::uint32_t pixelFormat)
{
    std::vector<Size> sizes;
    v4l2_frmsizeenum size {};
    size.pixel_format = pixelFormat;
    // The driver ends the list by failing the call for the first index past it; a node that fails
    // at once gives no sizes.
    for (size.index = 0; node.ioctl(VIDIOC_ENUM_FRAMESIZES, &size) == 0; ++size.index) {
        if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
            sizes.push_back({ size.discrete.width, size.discrete.height });
            continue;
        }
        // A free size range: its two ends stand for it.
        sizes.push_back({ size.stepwise.max_width, size.stepwise.max_height });
        // A range from 160x120 to 1920x1080 gives these two sizes, largest first; a range whose
        // ends are equal gives one.
        if (size.stepwise.min_width != size.stepwise.max_width || size.stepwise.min_height != size.stepwise.max_height)
            sizes.push_back({ size.stepwise.min_width, size.stepwise.min_height });
        // A range is described in full by its first entry, so there is nothing more to ask for.
        break;
    }
    return sizes;
}

std::vector<FrameRateRange> frameRateRanges(const V4l2Fd& node, std::uint32_t pixelFormat, Size frameSize)
{
    std::vector<FrameRateRange> ranges;
    v4l2_frmivalenum interval {};
    interval.pixel_format = pixelFormat;
    interval.width = frameSize.width;
    interval.height = frameSize.height;
    for (interval.index = 0; node.ioctl(VIDIOC_ENUM_FRAMEINTERVALS, &interval) == 0; ++interval.index) {
        if (interval.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
            const MediaTime d = duration(interval.discrete);
            if (d.isValid())
                ranges.push_back({ d, d });
            continue;
        }
        // These are intervals, not rates: min is the fastest rate. From 1/60 to 1/5 means 60 down
        // to 5 frames per second.
        const MediaTime shortest = duration(interval.stepwise.min);
        const MediaTime longest = duration(interval.stepwise.max);
        if (shortest.isValid() && longest.isValid())
            ranges.push_back({ shortest, longest });
        break;
    }
    return ranges;
}

std::string formatName(const v4l2_fmtdesc& description)
{
    return std::string(reinterpret_cast<const char*>(description.description),
        strnlen(reinterpret_cast<const char*>(description.description), sizeof description.description));
}

} // namespace

std::optional<FourCharCode> mediaSubTypeForV4l2PixelFormat(std::uint32_t pixelFormat)
{
    switch (pixelFormat) {
    // Both JPEG codes share one subtype, so the subtype alone cannot lead back to the driver's
    // code.
    case V4L2_PIX_FMT_MJPEG:
    case V4L2_PIX_FMT_JPEG:
        return MediaCode::kVideoCodecJPEG_OpenDML;
    case V4L2_PIX_FMT_YUYV:
        return MediaCode::kPixelFormatYUY2;
    case V4L2_PIX_FMT_NV12:
        return MediaCode::kPixelFormatNV12;
    default:
        return std::nullopt;
    }
}

V4l2FormatList readV4l2Formats(const V4l2Fd& node)
{
    V4l2FormatList list;
    v4l2_fmtdesc description {};
    description.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (description.index = 0; node.ioctl(VIDIOC_ENUM_FMT, &description) == 0; ++description.index) {
        const std::optional<FourCharCode> subType = mediaSubTypeForV4l2PixelFormat(description.pixelformat);
        if (!subType)
            continue;
        for (const Size& size : frameSizes(node, description.pixelformat)) {
            std::vector<FrameRateRange> ranges = frameRateRanges(node, description.pixelformat, size);
            if (ranges.empty())
                continue;
            // The driver's own pixel format is stored too, as it is needed to recognise the
            // current format below and to request this one when streaming.
            list.formats.push_back(std::make_shared<CaptureDeviceFormat>(
                FormatDescription::createVideo(*subType, static_cast<std::int32_t>(size.width),
                    static_cast<std::int32_t>(size.height), formatName(description)),
                std::move(ranges), description.pixelformat));
        }
    }

    v4l2_format current {};
    current.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // If the call fails or nothing matches, current stays null. Comparing the native code keeps
    // the two JPEG codes apart.
    if (node.ioctl(VIDIOC_G_FMT, &current) == 0) {
        for (const CaptureDeviceFormatRef& format : list.formats) {
            const FormatDescription::Dimensions dimensions = format->formatDescription()->dimensions();
            if (format->nativeCode() == current.fmt.pix.pixelformat
                && dimensions.width == static_cast<std::int32_t>(current.fmt.pix.width)
                && dimensions.height == static_cast<std::int32_t>(current.fmt.pix.height))
                list.current = format;
        }
    }
    v4l2_streamparm parameters {};
    parameters.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // A driver without this flag does not vouch for timeperframe, so the duration is then left
    // unset.
    if (node.ioctl(VIDIOC_G_PARM, &parameters) == 0 && (parameters.parm.capture.capability & V4L2_CAP_TIMEPERFRAME))
        list.currentFrameDuration = duration(parameters.parm.capture.timeperframe);
    return list;
}

} // namespace vistrel
