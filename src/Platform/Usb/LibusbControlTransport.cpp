/*
 * Looks up a camera in libusb's device list by location id, then passes control requests to it
 * over the default pipe. The lookup yields an object that owns its libusb context, a reference to
 * the device and the number of its Video Control interface. From there the order is open, send,
 * close: open claims the interface and stores the handle, send refuses to work without that
 * handle, and close gives up both. Failures come back as libusb's own negative codes.
 */
#include "Platform/Usb/LibusbControlTransport.h"

#include "Platform/Usb/UsbLocation.h"

#include <libusb-1.0/libusb.h>
#include <optional>

namespace vistrel {

namespace {

constexpr std::uint8_t kVideoClass = 14;
constexpr std::uint8_t kVideoControlSubclass = 1;
constexpr int kMaxPortDepth = 7;

// The id must be built by the same packing as the ids callers search for. A negative count from
// libusb is treated as an empty port chain, so such a device on bus 1 gets 0x01000000, just the
// bus part.
std::uint32_t locationIdOf(libusb_device* device)
{
    std::uint8_t ports[kMaxPortDepth] = {};
    const int count = libusb_get_port_numbers(device, ports, kMaxPortDepth);
    UsbLocation location;
    location.busNumber = libusb_get_bus_number(device);
    location.portNumbers.assign(ports, ports + (count > 0 ? count : 0));
    return location.locationId();
}

// Returns the interface number written in the descriptor, not the array index, because claiming
// works on that number and the two can differ. A device without a readable active configuration
// gives nullopt.
std::optional<int> videoControlInterfaceOf(libusb_device* device)
{
    libusb_config_descriptor* config = nullptr;
    if (libusb_get_active_config_descriptor(device, &config) != LIBUSB_SUCCESS) {
        return std::nullopt;
    }
    std::optional<int> found;
    for (int i = 0; i < config->bNumInterfaces && !found; ++i) {
        const auto& interface = config->interface[i];
        for (int alt = 0; alt < interface.num_altsetting; ++alt) {
            const auto& setting = interface.altsetting[alt];
            if (setting.bInterfaceClass == kVideoClass && setting.bInterfaceSubClass == kVideoControlSubclass) {
                found = setting.bInterfaceNumber;
                break;
            }
        }
    }
    // `found` holds a copied number, so it outlives the descriptor freed here.
    libusb_free_config_descriptor(config);
    return found;
}

// A driver holding the interface would make our claim fail or fight with it.
bool interfaceIsFree(libusb_device* device, int interfaceNumber)
{
    libusb_device_handle* handle = nullptr;
    // A device that cannot be opened, for example for lack of permission, counts as not free and
    // is passed over.
    if (libusb_open(device, &handle) != LIBUSB_SUCCESS) {
        return false;
    }
    // libusb answers 1 for an active driver and a negative code on error, so comparing with 0
    // treats an error as occupied.
    const bool free = libusb_kernel_driver_active(handle, interfaceNumber) == 0;
    libusb_close(handle);
    return free;
}

} // namespace

void LibusbControlTransport::ContextDeleter::operator()(libusb_context* context) const
{
    libusb_exit(context);
}

void LibusbControlTransport::DeviceDeleter::operator()(libusb_device* device) const
{
    libusb_unref_device(device);
}

std::unique_ptr<LibusbControlTransport> LibusbControlTransport::findByLocationId(std::uint32_t locationId)
{
    libusb_context* rawContext = nullptr;
    if (libusb_init(&rawContext) != LIBUSB_SUCCESS) {
        return nullptr;
    }
    // Owned from here on, so every return below shuts libusb down. `found` is declared later and
    // is therefore released before the context.
    Context context(rawContext);
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(context.get(), &list);
    Device found;
    int foundInterface = 0;
    for (ssize_t i = 0; i < count && !found; ++i) {
        libusb_device* device = list[i];
        if (locationIdOf(device) != locationId) {
            continue;
        }
        const auto interfaceNumber = videoControlInterfaceOf(device);
        if (interfaceNumber && interfaceIsFree(device, *interfaceNumber)) {
            // Takes a reference of our own, since freeing the list below drops the one the list
            // holds.
            found.reset(libusb_ref_device(device));
            foundInterface = *interfaceNumber;
        }
    }
    if (count >= 0) {
        libusb_free_device_list(list, 1);
    }
    if (!found) {
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<LibusbControlTransport>(
        new LibusbControlTransport(std::move(context), std::move(found), foundInterface));
}

LibusbControlTransport::LibusbControlTransport(Context context, Device device, int interfaceNumber)
    : context_(std::move(context))
    , device_(std::move(device))
    , interfaceNumber_(interfaceNumber)
{
}

LibusbControlTransport::~LibusbControlTransport()
{
    close();
}

std::int32_t LibusbControlTransport::open()
{
    if (handle_) {
        return 0;
    }
    libusb_device_handle* handle = nullptr;
    if (const int result = libusb_open(device_.get(), &handle); result != LIBUSB_SUCCESS) {
        return result;
    }
    // handle_ is set only after the claim succeeds, so a failed open leaves the object closed and
    // can be tried again.
    if (const int result = libusb_claim_interface(handle, interfaceNumber_); result != LIBUSB_SUCCESS) {
        libusb_close(handle);
        return result;
    }
    handle_ = handle;
    return 0;
}

std::int32_t LibusbControlTransport::send(UsbControlRequest& request)
{
    if (!handle_) {
        return LIBUSB_ERROR_NO_DEVICE;
    }
    // The last argument is the timeout, and 0 means none: the call blocks until the transfer ends.
    const int transferred = libusb_control_transfer(handle_, request.bmRequestType, request.bRequest, request.wValue,
        request.wIndex, request.data, request.wLength, 0);
    if (transferred < 0) {
        return transferred;
    }
    // A short transfer is an error too: 1 byte moved for a wLength of 2 gives LIBUSB_ERROR_IO.
    return transferred == request.wLength ? 0 : LIBUSB_ERROR_IO;
}

void LibusbControlTransport::close()
{
    if (handle_) {
        libusb_release_interface(handle_, interfaceNumber_);
        libusb_close(handle_);
        handle_ = nullptr;
    }
}

} // namespace vistrel
