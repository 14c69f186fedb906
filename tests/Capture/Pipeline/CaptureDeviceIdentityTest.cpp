/*
 * Checks how a unique ID string yields a 32-bit location and a 32-bit device number, malformed
 * strings included.
 */
#include "Capture/CaptureDeviceIdentity.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(CaptureDeviceIdentity, LocationIdIsTheUpperHalfOfTheHexNumber)
{
    // With zz at the end, 14 digits remain, 0x14100000123456; above its low 32 bits stands
    // 0x00141000.
    struct Case {
        const char* uniqueID;
        std::uint32_t location;
    } cases[] = {
        { "0x1410000012345678", 0x14100000 },
        { "1410000012345678", 0x14100000 },
        { "0x14100000123456zz", 0x00141000 }, // the scan stops at the first non-digit
        { "0x", 0 },
        { "Demo Camera", 0 }, // "De" are digits, "m" ends the number: far below 32 bits
        { "", 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(locationIDFromUniqueID(c.uniqueID), c.location) << c.uniqueID;
}

TEST(CaptureDeviceIdentity, DeviceIdComesFromTheLastEightCharacters)
{
    EXPECT_EQ(deviceIDFromUniqueID("0x1410000012345678"), 0x12345678u);
    EXPECT_EQ(deviceIDFromUniqueID("12345678"), 0x12345678u);
    // Seven characters are one short of the eight needed, so the result is zero.
    EXPECT_EQ(deviceIDFromUniqueID("1234567"), 0u);
    EXPECT_EQ(deviceIDFromUniqueID("0x0000000004fc6330"), 0x04fc6330u);
}
