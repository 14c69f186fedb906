#include "Platform/Usb/LibusbControlTransport.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// No bus has a device at port 15.15.15; the search must come back empty, with or without a
// USB bus on the machine.
TEST(LibusbControlTransportTest, NoDeviceAtTheLocationGivesNoTransport)
{
    EXPECT_EQ(LibusbControlTransport::findByLocationId(0xFFFFF000), nullptr);
}

} // namespace
} // namespace vistrel
