/*
 * Lets callers treat platform and UVC camera formats alike: each query asks for the platform
 * format first, then the UVC one, and returns an empty result when neither is held. The key feeds
 * the preference matching, while the rate ranges and names serve the choice and its display. Two
 * free functions build the texts for frame rates and audio formats.
 */
#include "Capture/DeviceVideoFormat.h"

#include "Platform/Capture/AudioFormatNames.h"

namespace vistrel {

DeviceVideoFormat::DeviceVideoFormat(CaptureDeviceFormatRef format)
{
    // A null pointer leaves the variant at monostate. Stored as it is, it would make isNull()
    // false and the object unequal to a default-constructed one.
    if (format)
        format_ = std::move(format);
}

DeviceVideoFormat::DeviceVideoFormat(UVCVideoFormatRef format)
{
    if (format)
        format_ = std::move(format);
}

CaptureDeviceFormatRef DeviceVideoFormat::platformFormat() const
{
    // get_if yields null when the variant holds another alternative, so asking for the wrong kind
    // is harmless.
    const auto* format = std::get_if<CaptureDeviceFormatRef>(&format_);
    return format ? *format : nullptr;
}

UVCVideoFormatRef DeviceVideoFormat::uvcFormat() const
{
    const auto* format = std::get_if<UVCVideoFormatRef>(&format_);
    return format ? *format : nullptr;
}

VideoFormatKey DeviceVideoFormat::key() const
{
    if (const CaptureDeviceFormatRef format = platformFormat()) {
        const FormatDescription::Dimensions size = format->formatDescription()->dimensions();
        return { format->formatDescription()->mediaSubType(), size.width, size.height };
    }
    if (const UVCVideoFormatRef format = uvcFormat()) {
        // The preference tables list Motion JPEG under the platform's code only; without this
        // mapping a UVC 'MJPG' format would match just the entries that take any subtype.
        const FourCharCode subtype
            = format->fcc() == UVCVideoFormat::kFourccMJPG ? MediaCode::kVideoCodecJPEG_OpenDML : format->fcc();
        return { subtype, format->dimensions().width, format->dimensions().height };
    }
    return {};
}

std::vector<FrameRateRange> DeviceVideoFormat::videoSupportedFrameRateRanges() const
{
    if (const CaptureDeviceFormatRef format = platformFormat())
        return format->videoSupportedFrameRateRanges();
    std::vector<FrameRateRange> ranges;
    if (const UVCVideoFormatRef format = uvcFormat()) {
        // With the same duration as both bounds, frameRateRangeLocalizedName shows one figure
        // instead of a span.
        for (const UVCFrameRateRange& range : format->videoSupportedFrameRateRanges())
            ranges.push_back({ range.minFrameDuration(), range.minFrameDuration() });
    }
    return ranges;
}

QString DeviceVideoFormat::localizedName() const
{
    if (const CaptureDeviceFormatRef format = platformFormat()) {
        const FormatDescription& description = *format->formatDescription();
        return QString::asprintf("%s, %d x %d", description.formatName().c_str(), description.dimensions().width,
            description.dimensions().height);
    }
    if (const UVCVideoFormatRef format = uvcFormat())
        return format->localizedName();
    return {};
}

QString frameRateRangeLocalizedName(const FrameRateRange& range)
{
    const double minimum = range.minFrameRate();
    const double maximum = range.maxFrameRate();
    // The comparison is exact, which suits single rates because both of their bounds come from the
    // same duration.
    if (minimum != maximum)
        return QString::asprintf("FPS: %0.1f-%0.1f", minimum, maximum);
    return QString::asprintf("FPS: %0.1f", maximum);
}

QString audioFormatLocalizedName(const CaptureDeviceFormat& format)
{
    const FormatDescription& description = *format.formatDescription();
    const AudioStreamBasicDescription* stream = description.streamBasicDescription();
    if (stream) {
        if (const std::optional<AudioChannelLayout>& layout = description.channelLayout()) {
            const std::string layoutName = AudioFormatNames::channelLayoutName(*layout);
            if (!layoutName.empty()) {
                // The channel count is cleared in a copy, since the layout name appended below
                // already describes the channels; the format's own description stays untouched.
                AudioStreamBasicDescription withoutChannels = *stream;
                withoutChannels.channelsPerFrame = 0;
                const std::string name = AudioFormatNames::formatName(withoutChannels);
                if (!name.empty())
                    return QString::fromStdString(name + ", " + layoutName);
            }
        }
        // Reached without a usable layout name, or when the name without channels came back empty;
        // here the channel count is kept.
        const std::string name = AudioFormatNames::formatName(*stream);
        if (!name.empty())
            return QString::fromStdString(name);
    }
    return QString::fromStdString(description.formatName());
}

} // namespace vistrel
