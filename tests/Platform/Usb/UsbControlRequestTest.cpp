/*
 * Checks that a control request and the integer helpers beside it lay multi-byte values out low
 * byte first.
 */
#include "Platform/Usb/UsbControlRequest.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(UsbControlRequestTest, WireBytesAreLittleEndian)
{
    std::uint8_t data[2];
    // 4600 is 0x11F8, so data holds F8 11, the tail of the wire bytes below.
    usbWriteLittleEndian(4600, data, 2);
    UsbControlRequest request { 0x21, 0x01, 0x0A00, 0x0200, 2, data };

    EXPECT_EQ(
        request.bytes(), (std::vector<std::uint8_t> { 0x21, 0x01, 0x00, 0x0A, 0x00, 0x02, 0x02, 0x00, 0xF8, 0x11 }));
    EXPECT_EQ(request.selector(), 0x0A);
    EXPECT_EQ(request.unitId(), 2);
    EXPECT_EQ(usbReadLittleEndian(data, 2), 4600u);
}

TEST(UsbControlRequestTest, ValuesAreCutToTheirLength)
{
    std::uint8_t data[4] = { 0xFF, 0xFF, 0xFF, 0xFF };
    usbWriteLittleEndian(0x12345678, data, 1);
    EXPECT_EQ(data[0], 0x78);
    EXPECT_EQ(data[1], 0xFF);
    usbWriteLittleEndian(0x010000A1, data, 4);
    EXPECT_EQ(usbReadLittleEndian(data, 4), 0x010000A1u);
    // Stored as A1 00 00 01, so the first two bytes alone read as 0x00A1.
    EXPECT_EQ(usbReadLittleEndian(data, 2), 0x00A1u);
}

} // namespace
} // namespace vistrel
