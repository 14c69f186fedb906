#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace vistrel::test {

// A sysfs tree in a temporary folder, laid out as the kernel lays out USB cameras: the device
// folder under /devices with idVendor and idProduct, its interface folders, and the video4linux
// class links pointing at the nodes inside them. Removed at destruction.
class FakeSysfs {
public:
    FakeSysfs();
    ~FakeSysfs();

    FakeSysfs(const FakeSysfs&) = delete;
    FakeSysfs& operator=(const FakeSysfs&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Adds /dev/video<nodeNumber> on interface 0 of the USB device `usbName` ("1-2.3").
    void addUsbVideoNode(
        int nodeNumber, const std::string& usbName, std::uint16_t vendorId, std::uint16_t productId, int nodeIndex = 0);
    // Adds a video node that is not on USB (a PCI capture card, a loopback device).
    void addPlatformVideoNode(int nodeNumber);

private:
    void linkClassEntry(int nodeNumber, const std::filesystem::path& nodeDir, int nodeIndex);

    std::filesystem::path root_;
};

} // namespace vistrel::test
