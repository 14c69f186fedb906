/*
 * Checks the lookups keyed by a 32-bit device identifier, whose upper half is the vendor and lower
 * half the product, and the parsing that gets this identifier out of device strings. Camera mode,
 * microphone and zoom method are checked together for each camera, since they come from separate
 * calls that have to agree.
 */
#include "Capture/DeviceTables.h"
#include "Capture/CaptureOptions.h"

#include <QString>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The zoom lookup gives plain integers, so the enum values are converted once here for the
// comparison.
constexpr auto kDevice = static_cast<std::uint32_t>(VideoZoomMethod::Device);
constexpr auto kDigital = static_cast<std::uint32_t>(VideoZoomMethod::Digital);

struct CameraCase {
    std::uint32_t deviceID;
    CameraMode mode;
    bool microphone;
    std::uint32_t zoomMethod;
};

class DeviceTablesCameraTest : public testing::TestWithParam<CameraCase> { };

TEST_P(DeviceTablesCameraTest, ModeMicrophoneAndZoomMethod)
{
    const CameraCase& c = GetParam();
    EXPECT_EQ(cameraModeForDeviceID(c.deviceID), c.mode);
    EXPECT_EQ(isMicrophoneOffered(c.deviceID), c.microphone);
    EXPECT_EQ(zoomMethodForDeviceID(c.deviceID), c.zoomMethod);
}

INSTANTIATE_TEST_SUITE_P(Cameras, DeviceTablesCameraTest,
    testing::Values(
        // The two cameras driven directly: their microphones are not offered.
        CameraCase { 0x04FC6330, CameraMode::Libuvc, false, kDevice },
        CameraCase { 0x04FC6339, CameraMode::Libuvc, false, kDevice },
        CameraCase { 0x04FC6350, CameraMode::Platform, true, kDevice },
        CameraCase { 0x04FC6509, CameraMode::Platform, true, kDevice },
        CameraCase { 0x04FC2620, CameraMode::Platform, true, kDigital },
        CameraCase { 0x114D8589, CameraMode::Platform, true, kDigital },
        // Not listed anywhere: the platform path with digital zoom.
        CameraCase { 0x046D0825, CameraMode::Platform, true, kDigital },
        CameraCase { 0, CameraMode::Platform, true, kDigital }),
    [](const testing::TestParamInfo<CameraCase>& info) {
        // Padding to eight digits keeps the names uniform: identifier 0 becomes Camera00000000.
        return QString::asprintf("Camera%08X", info.param.deviceID).toStdString();
    });

TEST(DeviceTablesTest, LookupTakesTheFirstDecidingPairAndZeroWithoutOne)
{
    // An entry with identifier 0 matches any device, and the end marker stops the search, so its
    // value 5 is never a result.
    const DeviceTableEntry table[] = { { 0x00010002, 7 }, { 0, 0 }, { 0x00030004, 9 }, { kDeviceTableEnd, 5 } };
    EXPECT_EQ(lookupDeviceTable(table, 0x00010002), 7u);
    // The wildcard comes first, so the later pair never decides.
    EXPECT_EQ(lookupDeviceTable(table, 0x00030004), 0u);
    const DeviceTableEntry noWildcard[] = { { 0x00010002, 7 }, { kDeviceTableEnd, 5 } };
    // Reaching the end marker gives no value at all, which callers can tell apart from the 0 a
    // wildcard supplied above.
    EXPECT_EQ(lookupDeviceTable(noWildcard, 0x00030004), std::nullopt);
}

// The last eight characters are read as hexadecimal, in either case, whatever stands before them.
TEST(DeviceTablesTest, CameraIdentifierFromTheUniqueIDTail)
{
    EXPECT_EQ(cameraDeviceID("0x0110000004fc6330"), 0x04FC6330u);
    EXPECT_EQ(cameraDeviceID("demo-camera-00000000"), 0u);
    // Seven digits are one too few, so the result is 0 although they are valid hexadecimal.
    EXPECT_EQ(cameraDeviceID("04fc633"), 0u);
    EXPECT_EQ(cameraDeviceID("xx04FC6350"), 0x04FC6350u);
}

// The tail is two groups of four digits around a colon; the first becomes the upper 16 bits, the
// second the lower.
TEST(DeviceTablesTest, MicrophoneIdentifierFromTheModelIDTail)
{
    EXPECT_EQ(microphoneDeviceID("alsa_input.usb 04fc:6330"), 0x04FC6330u);
    EXPECT_EQ(microphoneDeviceID("04FC:6339"), 0x04FC6339u);
    // Eight characters are too short for the nine-character tail, so nothing is read from them.
    EXPECT_EQ(microphoneDeviceID("4fc:6330"), 0u);
    EXPECT_EQ(microphoneDeviceID(""), 0u);
    // A group that does not read as hexadecimal counts as 0.
    EXPECT_EQ(microphoneDeviceID("Built-in Microphone"), 0u);
    // Each group is read by itself: the unreadable first one gives 0, and the second still counts.
    EXPECT_EQ(microphoneDeviceID("zzzz:6330"), 0x6330u);
}

} // namespace
} // namespace vistrel
