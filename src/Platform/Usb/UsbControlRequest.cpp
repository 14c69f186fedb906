/*
 * Turns a request into its wire bytes and converts values of up to 32 bits to and from
 * little-endian, whatever the host's byte order.
 */
#include "Platform/Usb/UsbControlRequest.h"

#include <algorithm>

namespace vistrel {

std::vector<std::uint8_t> UsbControlRequest::bytes() const
{
    // Without a data pointer only the setup bytes come out, even when wLength is not 0.
    std::vector<std::uint8_t> out(8 + (data ? wLength : 0));
    out[0] = bmRequestType;
    out[1] = bRequest;
    usbWriteLittleEndian(wValue, &out[2], 2);
    usbWriteLittleEndian(wIndex, &out[4], 2);
    usbWriteLittleEndian(wLength, &out[6], 2);
    if (data) {
        std::copy(data, data + wLength, out.begin() + 8);
    }
    return out;
}

std::uint32_t usbReadLittleEndian(const std::uint8_t* data, std::uint16_t length)
{
    std::uint32_t value = 0;
    // Bytes past the fourth are ignored. {0x88, 0x13} gives 0x88 | 0x13 << 8 = 5000.
    for (std::uint16_t i = 0; i < length && i < 4; ++i) {
        value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    }
    return value;
}

void usbWriteLittleEndian(std::uint32_t value, std::uint8_t* data, std::uint16_t length)
{
    for (std::uint16_t i = 0; i < length; ++i) {
        data[i] = i < 4 ? static_cast<std::uint8_t>(value >> (8 * i)) : 0;
    }
}

} // namespace vistrel
