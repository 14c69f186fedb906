/*
 * Checks the USB control requests that AVFCameraControl builds from its setters and getters, and
 * what it answers and logs when a request cannot be made. Typically a test hands the control a
 * recording transport through its factory argument, makes a call and compares the recorded bytes;
 * two parameterised suites do this from tables. Other tests provoke a failure (no transport, an
 * interface that will not open, a failing unit or request) and look at the return value and the
 * captured log. The last one puts the V4L2 transport over a fake video node behind the same calls.
 */
#include "UVC/AVFCameraControl.h"

#include "LogCapture.h"
#include "Platform/Usb/UvcvideoControlTransport.h"
#include "fakes/Usb/FakeVideoNodeIo.h"
#include "fakes/Usb/RecordingUsbTransport.h"

#include <gtest/gtest.h>
#include <linux/videodev2.h>

namespace vistrel {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::uint32_t kLocationId = 0x14100000;

// Builds a control whose transport the test can still look at; its failures are reported
// afresh, whatever other tests of the process reported.
struct ControlWithTransport {
    // The control asks its factory for the transport while it is being constructed, so `transport`
    // can be used as soon as this object exists.
    explicit ControlWithTransport(std::uint32_t locationId = kLocationId)
        : control(
            locationId,
            [this](std::uint32_t asked) {
                askedLocationId = asked;
                auto owned = std::make_unique<test::RecordingUsbTransport>();
                // The control takes ownership of the transport; this raw pointer only observes it
                // and is valid no longer than `control` lives.
                transport = owned.get();
                return owned;
            },
            reports)
    {
    }

    // The order of these members matters: the factory writes the first two while `control` is
    // being constructed, and `control` uses `reports`. With `control` declared earlier, their
    // initialisers would run afterwards and wipe what the factory stored. Being last, it is also
    // destroyed first, while `reports` still exists.
    std::uint32_t askedLocationId = 0;
    test::RecordingUsbTransport* transport = nullptr;
    ControlFailureReports reports;
    AVFCameraControl control;
};

// One setter call with the whole request it must produce: eight bytes of USB setup packet, then
// the data. The 16-bit fields are little-endian, so 0x00, 0x0A is the value 0x0A00 (selector 0x0A
// in the high byte) and 0x00, 0x02 is the index 0x0200 (unit 2, interface 0).
struct SetCase {
    const char* name;
    std::function<bool(AVFCameraControl&)> call;
    Bytes bytes;
    const char* logLine;
};

class AVFCameraControlSetTest : public ::testing::TestWithParam<SetCase> { };

TEST_P(AVFCameraControlSetTest, SendsTheRequestBytes)
{
    test::LogCapture log;
    ControlWithTransport camera;
    EXPECT_TRUE(GetParam().call(camera.control));

    EXPECT_EQ(camera.askedLocationId, kLocationId);
    ASSERT_EQ(camera.transport->sent().size(), 1u);
    EXPECT_EQ(camera.transport->sent()[0].bytes, GetParam().bytes);
    // The open state is noted by the transport at the time of the request, so this line and the
    // next together show that the interface is opened for the request and closed after it.
    EXPECT_TRUE(camera.transport->sent()[0].wasOpen);
    EXPECT_FALSE(camera.transport->isOpen()) << "closed after every request";
    EXPECT_TRUE(log.contains(GetParam().logLine)) << log.lines().join("|").toStdString();
}

// Data bytes go out lowest first: 4600 is 0x11F8 and is sent as F8 11. The control is two bytes
// wide, so 0x12345 loses its top digit and is sent as 45 23, while the log line still shows the
// full 74565. The lambda at the end turns each name into a test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Controls, AVFCameraControlSetTest,
    ::testing::Values(SetCase { "WhiteBalance", [](AVFCameraControl& c) { return c.setWhiteBalance(4600); },
                          { 0x21, 0x01, 0x00, 0x0A, 0x00, 0x02, 0x02, 0x00, 0xF8, 0x11 }, "setWhiteBalance = 4600" },
        SetCase { "WhiteBalanceLow16Bits", [](AVFCameraControl& c) { return c.setWhiteBalance(0x12345); },
            { 0x21, 0x01, 0x00, 0x0A, 0x00, 0x02, 0x02, 0x00, 0x45, 0x23 }, "setWhiteBalance = 74565" },
        SetCase { "AutoFocusOn", [](AVFCameraControl& c) { return c.setAutoFocus(true); },
            { 0x21, 0x01, 0x00, 0x08, 0x00, 0x01, 0x01, 0x00, 0x01 }, "setAutoFocus = 1" },
        SetCase { "AutoFocusOff", [](AVFCameraControl& c) { return c.setAutoFocus(false); },
            { 0x21, 0x01, 0x00, 0x08, 0x00, 0x01, 0x01, 0x00, 0x00 }, "setAutoFocus = 0" },
        SetCase { "AutoWhiteBalance", [](AVFCameraControl& c) { return c.setAutoWhiteBalance(true); },
            { 0x21, 0x01, 0x00, 0x0B, 0x00, 0x02, 0x01, 0x00, 0x01 }, "setAutoWhiteBalance = 1" },
        SetCase { "Flicker60Hz", [](AVFCameraControl& c) { return c.setFlicker(2); },
            { 0x21, 0x01, 0x00, 0x05, 0x00, 0x02, 0x01, 0x00, 0x02 }, "setFlicker = 2" },
        SetCase { "ParamId", [](AVFCameraControl& c) { return c._setParamID(0x010000A2); },
            { 0x21, 0x01, 0x00, 0x13, 0x00, 0x03, 0x04, 0x00, 0xA2, 0x00, 0x00, 0x01 }, "setParamID = 0x10000A2" },
        SetCase { "ParamValue", [](AVFCameraControl& c) { return c._setParamValue(0x11223344); },
            { 0x21, 0x01, 0x00, 0x14, 0x00, 0x03, 0x04, 0x00, 0x44, 0x33, 0x22, 0x11 }, "setParamValue = 0x11223344" }),
    [](const auto& info) { return std::string(info.param.name); });

// One getter with the answer planted in the transport and the request that must fetch it. A read
// has no data stage from the host, so `bytes` is just the eight setup bytes, with the expected
// answer length in the last two.
struct GetCase {
    const char* name;
    std::function<std::uint32_t(AVFCameraControl&)> call;
    // These three select which request the transport answers, and they reappear in `bytes`: for
    // the white balance, request 0x81 is byte 1, selector 0x0A is byte 3 and unit 2 is byte 5.
    std::uint8_t unit, selector, bRequest;
    std::uint32_t answer;
    Bytes bytes;
};

class AVFCameraControlGetTest : public ::testing::TestWithParam<GetCase> { };

TEST_P(AVFCameraControlGetTest, ReadsTheAnswerAndZeroOnFailure)
{
    const auto& c = GetParam();
    {
        ControlWithTransport camera;
        camera.transport->setAnswer(c.unit, c.selector, c.bRequest, c.answer);
        EXPECT_EQ(c.call(camera.control), c.answer);
        ASSERT_EQ(camera.transport->sent().size(), 1u);
        EXPECT_EQ(camera.transport->sent()[0].bytes, c.bytes);
    }
    test::LogCapture log;
    ControlWithTransport failing;
    // The answer is planted here as well, so the zero below can only come from the failure and not
    // from a transport that has nothing to say.
    failing.transport->setAnswer(c.unit, c.selector, c.bRequest, c.answer);
    failing.transport->failUnit(c.unit);
    EXPECT_EQ(c.call(failing.control), 0u);
    // The code is printed as 32-bit hexadecimal, so fffffff7 stands for the negative status -9.
    EXPECT_TRUE(log.contains("CameraControl Error: Control request failed: fffffff7"));
}

INSTANTIATE_TEST_SUITE_P(Controls, AVFCameraControlGetTest,
    ::testing::Values(GetCase { "WhiteBalance", [](AVFCameraControl& c) { return c.getWhiteBalance(); }, 2, 0x0A, 0x81,
                          5000, { 0xA1, 0x81, 0x00, 0x0A, 0x00, 0x02, 0x02, 0x00 } },
        GetCase { "WhiteBalanceMin", [](AVFCameraControl& c) { return c.getWhiteBalanceMin(); }, 2, 0x0A, 0x82, 2800,
            { 0xA1, 0x82, 0x00, 0x0A, 0x00, 0x02, 0x02, 0x00 } },
        GetCase { "WhiteBalanceMax", [](AVFCameraControl& c) { return c.getWhiteBalanceMax(); }, 2, 0x0A, 0x83, 6500,
            { 0xA1, 0x83, 0x00, 0x0A, 0x00, 0x02, 0x02, 0x00 } },
        GetCase { "AutoWhiteBalance", [](AVFCameraControl& c) { return c.getAutoWhiteBalance(); }, 2, 0x0B, 0x81, 1,
            { 0xA1, 0x81, 0x00, 0x0B, 0x00, 0x02, 0x01, 0x00 } },
        GetCase { "ParamValue", [](AVFCameraControl& c) { return c._getParamValue(); }, 3, 0x14, 0x81, 0x89ABCDEF,
            { 0xA1, 0x81, 0x00, 0x14, 0x00, 0x03, 0x04, 0x00 } }),
    [](const auto& info) { return std::string(info.param.name); });

// A vendor parameter takes two requests: selector 0x13 names the parameter, then selector 0x14
// carries or reads its value. If the first fails, the second must not go out, because the camera
// would apply it to whichever parameter was named before.
TEST(AVFCameraControlTest, SetParamSendsIdThenValueAndStopsAfterAFailedId)
{
    ControlWithTransport camera;
    EXPECT_TRUE(camera.control.setParamData(AVFCameraControl::kParamZoomIn, 1));
    ASSERT_EQ(camera.transport->sent().size(), 2u);
    EXPECT_EQ(camera.transport->sent()[0].bytes,
        (Bytes { 0x21, 0x01, 0x00, 0x13, 0x00, 0x03, 0x04, 0x00, 0xA1, 0x00, 0x00, 0x01 }));
    EXPECT_EQ(camera.transport->sent()[1].bytes,
        (Bytes { 0x21, 0x01, 0x00, 0x14, 0x00, 0x03, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00 }));

    ControlWithTransport failing;
    // Requests count from 0 and failed ones are recorded too. Failing from 0 hits the id, so one
    // request is seen; failing from 1 further down lets the id through and hits the value, so two
    // are seen and the call still returns false.
    failing.transport->failFromRequest(0);
    EXPECT_FALSE(failing.control.setParamData(AVFCameraControl::kParamZoomIn, 1));
    EXPECT_EQ(failing.transport->sent().size(), 1u);
    EXPECT_EQ(failing.control.getParam(AVFCameraControl::kParamZoomIn), 0u);
    EXPECT_EQ(failing.transport->sent().size(), 2u) << "getParam stops after the failed id too";

    ControlWithTransport valueFails;
    valueFails.transport->failFromRequest(1);
    EXPECT_FALSE(valueFails.control.setParamData(AVFCameraControl::kParamZoomOut, 0));
    EXPECT_EQ(valueFails.transport->sent().size(), 2u);
}

TEST(AVFCameraControlTest, LampAndGetParamGoThroughTheExtensionUnit)
{
    ControlWithTransport camera;
    // Keyed by unit 3, selector 0x14 and request 0x81, the read of the parameter value; setting
    // the lamp uses request 0x01 and is not affected.
    camera.transport->setAnswer(3, 0x14, 0x81, 7);
    EXPECT_TRUE(camera.control.setExtLedLamp(1));
    EXPECT_EQ(camera.control.getParam(AVFCameraControl::kParamLedLamp), 7u);
    const auto& sent = camera.transport->sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].bytes, (Bytes { 0x21, 0x01, 0x00, 0x13, 0x00, 0x03, 0x04, 0x00, 0x12, 0x00, 0x00, 0x70 }));
    EXPECT_EQ(sent[1].bytes, (Bytes { 0x21, 0x01, 0x00, 0x14, 0x00, 0x03, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00 }));
    // Reading a parameter starts by writing its id, the same request as for setting it; only the
    // second step differs, a read (0xA1, 0x81) without data instead of a write.
    EXPECT_EQ(sent[2].bytes, sent[0].bytes);
    EXPECT_EQ(sent[3].bytes, (Bytes { 0xA1, 0x81, 0x00, 0x14, 0x00, 0x03, 0x04, 0x00 }));
}

// Bytes 4 and 5 of the setup packet are the index, low byte first. With interface 2 and unit 2
// both are 0x02, where the table above has 0x00, 0x02 for the same control on interface 0.
TEST(AVFCameraControlTest, InterfaceNumberGoesIntoTheLowByteOfIndex)
{
    ControlWithTransport camera;
    camera.control.setInterfaceNum(2);
    EXPECT_TRUE(camera.control.setFlicker(1));
    EXPECT_EQ(camera.transport->sent()[0].bytes, (Bytes { 0x21, 0x01, 0x00, 0x05, 0x02, 0x02, 0x01, 0x00, 0x01 }));
}

// A factory that returns null leaves the control without an interface. Setters then return false
// and getters zero, without a crash. The control lives in an inner block so that the line logged
// by its destructor can be checked too.
TEST(AVFCameraControlTest, ACameraNotFoundKeepsTheObjectInert)
{
    test::LogCapture log;
    ControlFailureReports reports;
    {
        AVFCameraControl control(
            kLocationId, [](std::uint32_t) { return nullptr; }, reports);
        EXPECT_FALSE(control.hasInterface());
        EXPECT_FALSE(control.setAutoFocus(true));
        EXPECT_FALSE(control.setParamData(AVFCameraControl::kParamZoomIn, 1));
        EXPECT_EQ(control.getWhiteBalanceMax(), 0);
        EXPECT_EQ(control.getParam(AVFCameraControl::kParamLedLamp), 0u);
    }
    EXPECT_EQ(log.warningCount("CameraControl Error: No interface to send request"), 1) << "once, not for each";
    // Four calls give four lines: setParamData and getParam would need two requests each, but stop
    // after the id that could not be sent.
    EXPECT_EQ(log.count("CameraControl Error: No interface to send request"), 4) << "each in the diagnostic log";
    EXPECT_FALSE(log.contains("UVCCameraControl getControlInterfaceWidthDeviceInterface"));
    EXPECT_TRUE(log.contains("UVCCameraControl dealloc"));
}

// A control the camera does not have is reported once for that camera, however often it is
// asked for and by however many sessions; another control or another camera is reported anew.
TEST(AVFCameraControlTest, AMissingControlIsReportedOncePerCameraAndControl)
{
    const QString noInterface = "CameraControl Error: No interface to send request";
    const QString failed = "CameraControl Error: Control request failed: fffffff7";
    // Shared by all the cases below, so what one case has reported stays reported for the next.
    // Their order is therefore part of the test: the second case expects no line because the first
    // has already used up the report for 0x14100000.
    ControlFailureReports reports;
    // Each call makes a new control, as a new session would; only `reports` outlives it.
    const auto withoutInterface = [&](std::uint32_t locationId) {
        return std::make_unique<AVFCameraControl>(
            locationId, [](std::uint32_t) { return nullptr; }, reports);
    };
    const auto withMissingUnit = [&](std::uint32_t locationId) {
        auto control = std::make_unique<AVFCameraControl>(
            locationId,
            [](std::uint32_t) {
                auto transport = std::make_unique<test::RecordingUsbTransport>();
                // White balance and flicker go to this unit and fail, while auto focus goes to
                // unit 1 and still works. That is what the last case relies on.
                transport->failUnit(AVFCameraControl::kProcessingUnitId);
                return transport;
            },
            reports);
        return control;
    };
    const struct {
        const char* name;
        std::function<void()> requests;
        QString line;
        int lines;
    } cases[] = {
        { "one session asking twice a second",
            [&] {
                auto control = withoutInterface(0x14100000);
                for (int tick = 0; tick < 20; ++tick)
                    control->getWhiteBalance();
            },
            noInterface, 1 },
        { "the same camera in its next sessions",
            [&] {
                for (int session = 0; session < 3; ++session)
                    withoutInterface(0x14100000)->setAutoFocus(true);
            },
            noInterface, 0 },
        { "another camera", [&] { withoutInterface(0x14200000)->setAutoFocus(true); }, noInterface, 1 },
        { "a missing white balance, read again and again",
            [&] {
                // Twenty reads in one session and one more in a new session add up to a single
                // warning, since camera and control stay the same.
                auto control = withMissingUnit(0x14300000);
                for (int tick = 0; tick < 20; ++tick)
                    control->getWhiteBalance();
                withMissingUnit(0x14300000)->getWhiteBalance();
            },
            failed, 1 },
        { "another control of that camera", [&] { withMissingUnit(0x14300000)->setFlicker(1); }, failed, 1 },
        { "a control the camera has", [&] { EXPECT_TRUE(withMissingUnit(0x14300000)->setAutoFocus(true)); }, failed,
            0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so the count covers only the lines of that case.
        test::LogCapture log;
        c.requests();
        EXPECT_EQ(log.warningCount(c.line), c.lines);
    }
}

// Here the camera is found but opening its interface fails, so the line about the obtained
// interface is logged and yet no request is recorded. The error code 13 appears as eight
// hexadecimal digits, 0000000d. Log lines are compared whole, so the line break at the end belongs
// to the expected text.
TEST(AVFCameraControlTest, AnInterfaceThatWillNotOpenFailsEveryRequest)
{
    test::LogCapture log;
    ControlWithTransport camera;
    camera.transport->failOpen(13);
    EXPECT_FALSE(camera.control.setWhiteBalance(4600));
    EXPECT_TRUE(camera.transport->sent().empty());
    EXPECT_TRUE(log.contains("CameraControl Error: Unable to open interface (0000000d)\n"));
    EXPECT_TRUE(log.contains("UVCCameraControl getControlInterfaceWidthDeviceInterface"));
}

// The same calls as above, now carried out as V4L2 operations: white balance becomes a standard
// control of the node, while selectors 0x13 and 0x14 of unit 3 are written as raw four-byte
// values. The lamp id 0x70000012 is therefore stored as 12 00 00 70.
TEST(AVFCameraControlTest, DrivesAKernelCameraThroughItsVideoNode)
{
    // Declared before the control because the transport keeps using it by reference; it has to be
    // destroyed after the control.
    test::FakeVideoNodeIo io("/dev/video4");
    io.addControl(V4L2_CID_WHITE_BALANCE_TEMPERATURE, { 4000, 2800, 6500, 10, 4600 });
    io.addExtensionUnitControl(3, 0x13, { 0, 0, 0, 0 });
    io.addExtensionUnitControl(3, 0x14, { 0, 0, 0, 0 });
    AVFCameraControl control(
        kLocationId, [&io](std::uint32_t) { return std::make_unique<UvcvideoControlTransport>("/dev/video4", io); });

    EXPECT_TRUE(control.setWhiteBalance(4600));
    EXPECT_EQ(io.control(V4L2_CID_WHITE_BALANCE_TEMPERATURE).value, 4600);
    EXPECT_EQ(control.getWhiteBalanceMax(), 6500);
    EXPECT_TRUE(control.setExtLedLamp(1));
    EXPECT_EQ(io.extensionUnitValue(3, 0x13), (Bytes { 0x12, 0x00, 0x00, 0x70 }));
    EXPECT_EQ(io.extensionUnitValue(3, 0x14), (Bytes { 0x01, 0x00, 0x00, 0x00 }));
    EXPECT_FALSE(control.setAutoFocus(true)) << "the node has no focus control";
    EXPECT_FALSE(io.isOpen());
    EXPECT_EQ(io.strayCalls(), 0);
}

} // namespace
} // namespace vistrel
