/*
 * Checks that USB control requests sent to a video node come out as the right ioctl calls, with
 * answers and errors passed back. The fixture fills a fake node with V4L2 controls and extension
 * unit controls, and the transport makes its calls through that fake. Tests open the transport,
 * send a request, then read the call the fake recorded. Requests to unit 2 turn into V4L2 control
 * calls, while those to unit 3 go through the UVC query ioctl.
 */
#include "Platform/Usb/UvcvideoControlTransport.h"

#include "fakes/Usb/FakeVideoNodeIo.h"

#include <QString>

#include <cerrno>
#include <gtest/gtest.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

namespace vistrel {
namespace {

constexpr const char* kNode = "/dev/video4";

UsbControlRequest request(std::uint8_t requestType, std::uint8_t bRequest, std::uint8_t selector, std::uint8_t unit,
    std::uint8_t* data, std::uint16_t length)
{
    UsbControlRequest r;
    r.bmRequestType = requestType;
    r.bRequest = bRequest;
    // Selector and unit each sit in the high byte of their field, so selector 0x0A gives a wValue
    // of 0x0A00.
    r.wValue = static_cast<std::uint16_t>(selector << 8);
    r.wIndex = static_cast<std::uint16_t>(unit << 8);
    r.wLength = length;
    r.data = data;
    return r;
}

class UvcvideoControlTransportTest : public ::testing::Test {
protected:
    UvcvideoControlTransportTest()
    {
        // The first three numbers are the current value, minimum and maximum, which the
        // parameterized gets read back as 4000, 2800 and 6500.
        io.addControl(V4L2_CID_WHITE_BALANCE_TEMPERATURE, { 4000, 2800, 6500, 10, 4600 });
        io.addControl(V4L2_CID_AUTO_WHITE_BALANCE, { 1, 0, 1, 1, 1 });
        io.addControl(V4L2_CID_FOCUS_AUTO, { 0, 0, 1, 1, 1 });
        io.addControl(V4L2_CID_POWER_LINE_FREQUENCY, { 0, 0, 3, 1, 1 });
        io.addExtensionUnitControl(3, 0x13, { 0, 0, 0, 0 });
        io.addExtensionUnitControl(3, 0x14, { 0x78, 0x56, 0x34, 0x12 });
    }

    // Declared before the transport, since members are built in this order and the transport's
    // constructor is handed io.
    test::FakeVideoNodeIo io { kNode };
    UvcvideoControlTransport transport { kNode, io };
};

TEST_F(UvcvideoControlTransportTest, ProcessingUnitSetBecomesTheV4l2Control)
{
    ASSERT_EQ(transport.open(), 0);
    std::uint8_t data[2] = { 0xF8, 0x11 };
    auto r = request(0x21, 0x01, 0x0A, 2, data, 2);
    EXPECT_EQ(transport.send(r), 0);
    transport.close();

    ASSERT_EQ(io.calls().size(), 1u);
    EXPECT_EQ(io.calls()[0].request, static_cast<unsigned long>(VIDIOC_S_CTRL));
    EXPECT_EQ(io.calls()[0].controlId, static_cast<std::uint32_t>(V4L2_CID_WHITE_BALANCE_TEMPERATURE));
    EXPECT_EQ(io.calls()[0].value, 4600);
    EXPECT_FALSE(io.isOpen());
    EXPECT_EQ(io.strayCalls(), 0);
}

struct GetCase {
    std::uint8_t bRequest;
    std::uint8_t selector;
    std::uint8_t unit;
    std::uint16_t length;
    unsigned long expectedIoctl;
    std::uint32_t expectedValue;
};

class UvcvideoGetTest : public UvcvideoControlTransportTest, public ::testing::WithParamInterface<GetCase> { };

TEST_P(UvcvideoGetTest, AnswersFromTheMatchingCall)
{
    const auto& c = GetParam();
    ASSERT_EQ(transport.open(), 0);
    // The filler differs from the expected bytes, so a byte left unwritten within the length shows
    // up in the value.
    std::uint8_t data[4] = { 0xEE, 0xEE, 0xEE, 0xEE };
    auto r = request(0xA1, c.bRequest, c.selector, c.unit, data, c.length);
    EXPECT_EQ(transport.send(r), 0);
    EXPECT_EQ(usbReadLittleEndian(data, c.length), c.expectedValue);
    ASSERT_EQ(io.calls().size(), 1u);
    EXPECT_EQ(io.calls()[0].request, c.expectedIoctl);
}

// Requests 0x82 and 0x83 use the same ioctl and differ only in the field returned: 2800 as the
// minimum, 6500 as the maximum.
INSTANTIATE_TEST_SUITE_P(Gets, UvcvideoGetTest,
    ::testing::Values(GetCase { 0x81, 0x0A, 2, 2, VIDIOC_G_CTRL, 4000 },
        GetCase { 0x82, 0x0A, 2, 2, VIDIOC_QUERYCTRL, 2800 }, GetCase { 0x83, 0x0A, 2, 2, VIDIOC_QUERYCTRL, 6500 },
        GetCase { 0x81, 0x0B, 2, 1, VIDIOC_G_CTRL, 1 }, GetCase { 0x81, 0x14, 3, 4, UVCIOC_CTRL_QUERY, 0x12345678 }),
    [](const ::testing::TestParamInfo<GetCase>& info) {
        // Test names must be unique and may not hold punctuation; the first case becomes
        // Request81Selector0AUnit2.
        return QString::asprintf(
            "Request%02XSelector%02XUnit%u", info.param.bRequest, info.param.selector, info.param.unit)
            .toStdString();
    });

TEST_F(UvcvideoControlTransportTest, ExtensionUnitSetGoesThroughUvcQuery)
{
    ASSERT_EQ(transport.open(), 0);
    std::uint8_t data[4] = { 0xA1, 0x00, 0x00, 0x01 };
    auto r = request(0x21, 0x01, 0x13, 3, data, 4);
    EXPECT_EQ(transport.send(r), 0);

    ASSERT_EQ(io.calls().size(), 1u);
    const auto& call = io.calls()[0];
    EXPECT_EQ(call.request, static_cast<unsigned long>(UVCIOC_CTRL_QUERY));
    EXPECT_EQ(call.unit, 3);
    EXPECT_EQ(call.selector, 0x13);
    EXPECT_EQ(call.query, 0x01);
    EXPECT_EQ(call.size, 4);
    // The payload reaches the driver byte for byte, without passing through a V4L2 integer value.
    EXPECT_EQ(call.data, (std::vector<std::uint8_t> { 0xA1, 0x00, 0x00, 0x01 }));
}

TEST_F(UvcvideoControlTransportTest, FailuresCarryTheDriversError)
{
    std::uint8_t data[4] = {};
    auto unknownSelector = request(0x21, 0x01, 0x02, 2, data, 2);
    auto missingUnit = request(0xA1, 0x81, 0x13, 6, data, 4);
    // The data is all zero, so this asks for a white balance of 0, below the minimum of 2800.
    auto outOfRange = request(0x21, 0x01, 0x0A, 2, data, 2);

    // The closed node is reported first; the same request gives EINVAL once the transport is open.
    EXPECT_EQ(transport.send(unknownSelector), EBADF) << "not open";
    ASSERT_EQ(transport.open(), 0);
    EXPECT_EQ(transport.send(unknownSelector), EINVAL);
    EXPECT_EQ(transport.send(missingUnit), ENOENT);
    EXPECT_EQ(transport.send(outOfRange), ERANGE);
    // The refused set must leave the control at its starting value.
    EXPECT_EQ(io.control(V4L2_CID_WHITE_BALANCE_TEMPERATURE).value, 4000);
}

TEST_F(UvcvideoControlTransportTest, OpenFailureIsReported)
{
    io.failOpen(EACCES);
    EXPECT_EQ(transport.open(), EACCES);
    // The fake stands for kNode only, so another path gives ENOENT even after failOpen(EACCES).
    UvcvideoControlTransport elsewhere("/dev/video9", io);
    EXPECT_EQ(elsewhere.open(), ENOENT);
}

} // namespace
} // namespace vistrel
