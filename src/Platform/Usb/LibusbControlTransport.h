#pragma once

#include "Platform/Usb/UsbControlTransport.h"

#include <cstdint>
#include <memory>

struct libusb_context;
struct libusb_device;
struct libusb_device_handle;

namespace vistrel {

// Control requests sent with a libusb control transfer, for a camera whose Video Control
// interface no kernel driver holds. The interface is claimed while open.
class LibusbControlTransport final : public UsbControlTransport {
public:
    // The device at that location id with a free Video Control interface, or null.
    static std::unique_ptr<LibusbControlTransport> findByLocationId(std::uint32_t locationId);

    ~LibusbControlTransport() override;

    std::int32_t open() override;
    std::int32_t send(UsbControlRequest& request) override;
    void close() override;

private:
    struct ContextDeleter {
        void operator()(libusb_context* context) const;
    };
    struct DeviceDeleter {
        void operator()(libusb_device* device) const;
    };
    using Context = std::unique_ptr<libusb_context, ContextDeleter>;
    using Device = std::unique_ptr<libusb_device, DeviceDeleter>;

    LibusbControlTransport(Context context, Device device, int interfaceNumber);

    // Declared first so that the device and handle go before the context.
    Context context_;
    Device device_;
    const int interfaceNumber_;
    libusb_device_handle* handle_ = nullptr;
};

} // namespace vistrel
