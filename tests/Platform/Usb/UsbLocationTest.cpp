/*
 * Checks how a USB position becomes a 32-bit location ID, and how video nodes are matched to USB
 * devices through sysfs. The parameterized cases parse names alone. The other tests build a fake
 * sysfs tree first and pass its root to each lookup, so they do not depend on the devices of the
 * machine.
 */
#include "Platform/Usb/UsbLocation.h"

#include "fakes/Usb/FakeSysfs.h"

#include "support/ParameterName.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

struct LocationCase {
    const char* name;
    std::optional<std::uint32_t> locationId;
};

class UsbLocationNameTest : public ::testing::TestWithParam<LocationCase> { };

TEST_P(UsbLocationNameTest, PacksBusAndPortChain)
{
    const auto location = UsbLocation::fromSysfsName(GetParam().name);
    ASSERT_EQ(location.has_value(), GetParam().locationId.has_value());
    // The assertion above makes both sides agree, so a parsed location means the expected ID can
    // be dereferenced too.
    if (location) {
        EXPECT_EQ(location->locationId(), *GetParam().locationId);
    }
}

// The bus number fills the top byte and each port takes one hex digit after it, from the left. For
// 20-1.4.2, bus 20 is 0x14 and the ports add 142, giving 0x14142000. Six ports fill the ID
// completely.
INSTANTIATE_TEST_SUITE_P(Names, UsbLocationNameTest,
    ::testing::Values(LocationCase { "1-2", 0x01200000 }, LocationCase { "1-2.3", 0x01230000 },
        LocationCase { "20-1.4.2", 0x14142000 }, LocationCase { "3-1.2.3.4.5.6", 0x03123456 },
        LocationCase { "usb1", std::nullopt }, LocationCase { "1-2.3:1.0", std::nullopt },
        LocationCase { "1-", std::nullopt }, LocationCase { "1-2..3", std::nullopt },
        LocationCase { "x-2", std::nullopt }),
    [](const ::testing::TestParamInfo<LocationCase>& info) {
        return test::parameterName(info.index, info.param.name);
    });

TEST(UsbLocationTest, VideoNodeLeadsToItsUsbDevice)
{
    test::FakeSysfs sysfs;
    sysfs.addUsbVideoNode(2, "1-2.3", 0x04FC, 0x6330);

    const auto node = usbDeviceOfVideoNode("/dev/video2", sysfs.root());
    ASSERT_TRUE(node);
    EXPECT_EQ(node->devicePath, "/dev/video2");
    EXPECT_EQ(node->locationId(), 0x01230000u);
    EXPECT_EQ(node->vendorId, 0x04FC);
    EXPECT_EQ(node->productId, 0x6330);
    // The location as eight hex digits, then vendor and product as four each, in lower case.
    EXPECT_EQ(node->uniqueIdentifier(), "0x0123000004fc6330");
    EXPECT_EQ(node->usbDevicePath.filename(), "1-2.3");
}

TEST(UsbLocationTest, NodesOffUsbOrMissingHaveNoDevice)
{
    test::FakeSysfs sysfs;
    sysfs.addPlatformVideoNode(0);

    EXPECT_FALSE(usbDeviceOfVideoNode("video0", sysfs.root()));
    EXPECT_FALSE(usbDeviceOfVideoNode("/dev/video7", sysfs.root()));
}

TEST(UsbLocationTest, ListsUsbNodesByNumberAndFindsTheCaptureNodeOfALocation)
{
    test::FakeSysfs sysfs;
    sysfs.addUsbVideoNode(11, "2-1", 0x1234, 0x5678, 1);
    sysfs.addUsbVideoNode(10, "2-1", 0x1234, 0x5678, 0);
    sysfs.addPlatformVideoNode(0);
    sysfs.addUsbVideoNode(2, "1-4", 0x04FC, 0x6330);

    const auto nodes = usbVideoNodes(sysfs.root());
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].devicePath, "/dev/video2");
    // Sorted by number: as text, video10 would come before video2.
    EXPECT_EQ(nodes[1].devicePath, "/dev/video10");
    EXPECT_EQ(nodes[2].devicePath, "/dev/video11");

    // Bus 2, port 1 has two nodes. The one added with 0 as last argument is found, although the
    // other was added first.
    const auto camera = usbVideoNodeWithLocationId(0x02100000, sysfs.root());
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->devicePath, "/dev/video10");
    EXPECT_FALSE(usbVideoNodeWithLocationId(0x03100000, sysfs.root()));
}

} // namespace
} // namespace vistrel
