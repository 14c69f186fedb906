/*
 * Mirrors the sound server's sources as a list of capture devices. start() subscribes to source
 * events, reads the current list and blocks until both are done; later events arrive on the loop's
 * thread, change the list and then tell the listener. The loop's lock covers the calls into the
 * server's context, while mutex_ covers only the list, so devices() never needs the loop's lock.
 */
#include "Platform/Capture/Pulse/PulseBackend.h"

#include "Platform/Capture/AudioFormatNames.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace vistrel {

namespace {

constexpr double kSampleRates[] = { 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000 };

CaptureDeviceFormatRef makeFormat(
    double rate, std::uint32_t channels, AudioStreamBasicDescription::SampleFormat sampleFormat)
{
    const std::uint32_t bits = sampleFormat == AudioStreamBasicDescription::SampleFormat::Float ? 32 : 16;
    const AudioStreamBasicDescription description
        = AudioStreamBasicDescription::linearPCM(rate, channels, bits, sampleFormat);
    // The frame rate ranges stay empty because they describe video; the audio rate is part of the
    // stream description.
    return std::make_shared<CaptureDeviceFormat>(
        FormatDescription::createAudio(
            description, AudioChannelLayout::forChannelCount(channels), AudioFormatNames::formatName(description)),
        std::vector<FrameRateRange> {});
}

std::string property(const pa_proplist* properties, const char* key)
{
    // The lookup gives null for a missing key, and a std::string must not be built from null.
    const char* value = properties ? pa_proplist_gets(properties, key) : nullptr;
    return value ? value : "";
}

// A USB source with ids "1234" and "abcd" and no product name becomes "USB Audio:1234:abcd".
// Without two four-character ids, or on another bus, the driver's name is used.
std::string modelIdentifier(const pa_source_info& info)
{
    const std::string vendor = property(info.proplist, "device.vendor.id");
    const std::string product = property(info.proplist, "device.product.id");
    if (property(info.proplist, "device.bus") == "usb" && vendor.size() == 4 && product.size() == 4) {
        const std::string name = property(info.proplist, "device.product.name");
        return (name.empty() ? std::string("USB Audio") : name) + ":" + vendor + ":" + product;
    }
    return info.driver ? info.driver : "pulse";
}

} // namespace

PulseBackend::PulseBackend() = default;

PulseBackend::~PulseBackend()
{
    if (pulse_) {
        // The callbacks hold a raw pointer to this backend and run under the loop's lock. Taking
        // it here ensures that none is in progress while they are detached, and none can start
        // afterwards.
        PulseContext::Lock lock(*pulse_);
        pa_context_set_subscribe_callback(pulse_->context(), nullptr, nullptr);
        lookups_.cancelAll();
    }
}

void PulseBackend::start(Listener& listener)
{
    listener_ = &listener;
    pulse_ = PulseContext::connect();
    if (!pulse_) {
        qWarning("no sound server; microphones are not listed");
        return;
    }
    PulseContext::Lock lock(*pulse_);
    // Subscribing comes before listing so that no source is missed in between. One reported both
    // ways is still listed once, because add() replaces an entry with the same index.
    pa_context_set_subscribe_callback(pulse_->context(), &PulseBackend::subscriptionEvent, this);
    pulse_->await(pa_context_subscribe(
        pulse_->context(), PA_SUBSCRIPTION_MASK_SOURCE,
        [](pa_context*, int, void* pulse) { static_cast<PulseContext*>(pulse)->signal(); }, pulse_.get()));
    pulse_->await(pa_context_get_source_info_list(pulse_->context(), &PulseBackend::sourceListed, this));
}

std::vector<CaptureDeviceRef> PulseBackend::devices() const
{
    std::lock_guard lock(mutex_);
    return { devices_.begin(), devices_.end() };
}

void PulseBackend::sourceListed(pa_context*, const pa_source_info* info, int end, void* self)
{
    auto* me = static_cast<PulseBackend*>(self);
    // A nonzero end means the list is complete or the query failed. Both must signal, or start()
    // would keep waiting.
    if (end) {
        me->pulse_->signal();
        return;
    }
    if (info)
        me->add(*info);
}

void PulseBackend::sourceAddedLater(pa_context*, const pa_source_info* info, int end, void* self)
{
    if (end || !info)
        return;
    auto* me = static_cast<PulseBackend*>(self);
    me->add(*info);
    me->listener_->backendDevicesChanged();
}

void PulseBackend::subscriptionEvent(
    pa_context* context, pa_subscription_event_type_t type, std::uint32_t index, void* self)
{
    auto* me = static_cast<PulseBackend*>(self);
    if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SOURCE)
        return;
    switch (type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) {
    case PA_SUBSCRIPTION_EVENT_NEW:
        // The event carries only an index, so the details need a second request. It cannot be
        // awaited here: this is the loop's own thread, which has to deliver the answer.
        me->lookups_.add(pa_context_get_source_info_by_index(context, index, &PulseBackend::sourceAddedLater, me));
        break;
    case PA_SUBSCRIPTION_EVENT_REMOVE: {
        {
            // The inner scope releases mutex_ before the listener is told, so a listener that
            // calls devices() from the notification does not deadlock.
            std::lock_guard lock(me->mutex_);
            std::erase_if(me->devices_, [index](const auto& device) { return device->sourceIndex() == index; });
        }
        me->listener_->backendDevicesChanged();
        break;
    }
    default:
        break;
    }
}

void PulseBackend::add(const pa_source_info& info)
{
    // A valid monitor_of_sink marks a source that carries a sink's output. The name is required
    // because it becomes the unique identifier, by which streams are opened.
    if (info.monitor_of_sink != PA_INVALID_INDEX || !info.name)
        return;
    const std::uint32_t channels = info.sample_spec.channels;
    CaptureDevice::Description description;
    description.mediaType = MediaType::Audio;
    description.uniqueID = info.name;
    description.modelID = modelIdentifier(info);
    description.localizedName = info.description ? info.description : info.name;
    for (const double rate : kSampleRates) {
        for (const auto sampleFormat : { AudioStreamBasicDescription::SampleFormat::SignedInteger,
                 AudioStreamBasicDescription::SampleFormat::Float }) {
            description.formats.push_back(makeFormat(rate, channels, sampleFormat));
            const bool nativeFloat
                = info.sample_spec.format == PA_SAMPLE_FLOAT32LE || info.sample_spec.format == PA_SAMPLE_FLOAT32BE;
            // A 48000 Hz source with 16-bit samples gets the integer format at 48000 as its active
            // one. Only 32-bit float counts as native float, so a 24-bit integer source gets the
            // 16-bit format too.
            if (rate == info.sample_spec.rate
                && nativeFloat == (sampleFormat == AudioStreamBasicDescription::SampleFormat::Float))
                description.activeFormat = description.formats.back();
        }
    }
    auto device = std::make_shared<PulseCaptureDevice>(std::move(description), pulse_, info.index);
    std::lock_guard lock(mutex_);
    std::erase_if(devices_, [&](const auto& existing) { return existing->sourceIndex() == info.index; });
    devices_.push_back(std::move(device));
}

} // namespace vistrel
