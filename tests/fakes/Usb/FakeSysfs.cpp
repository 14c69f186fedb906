/*
 * Builds a throwaway directory tree that mimics the parts of sysfs describing video nodes. Both
 * add methods create a node folder with a "device" link to its parent device, then call
 * linkClassEntry() to write the index and publish the node under class/video4linux. The node
 * folder has to exist first, since writing a file creates no directories. The links are relative
 * and resolve inside the temporary root.
 */
#include "fakes/Usb/FakeSysfs.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace vistrel::test {

namespace {

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path) << text << "\n";
}

// Pads to four lower-case digits, so 0x46d becomes "046d".
std::string hex4(std::uint16_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04x", value);
    return text;
}

} // namespace

FakeSysfs::FakeSysfs()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vistrel-sysfs-XXXXXX").string();
    // mkdtemp() replaces the X characters in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("mkdtemp failed");
    }
    root_ = pattern;
    std::filesystem::create_directories(root_ / "class" / "video4linux");
}

FakeSysfs::~FakeSysfs()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(root_, error);
}

void FakeSysfs::addUsbVideoNode(
    int nodeNumber, const std::string& usbName, std::uint16_t vendorId, std::uint16_t productId, int nodeIndex)
{
    // "1-2.3" gives bus "1" and the folder usb1/1-2.3/1-2.3:1.0.
    const auto bus = usbName.substr(0, usbName.find('-'));
    const auto deviceDir = root_ / "devices" / "pci0000:00" / "0000:00:14.0" / ("usb" + bus) / usbName;
    const auto interfaceDir = deviceDir / (usbName + ":1.0");
    const auto nodeDir = interfaceDir / "video4linux" / ("video" + std::to_string(nodeNumber));
    std::filesystem::create_directories(nodeDir);
    writeFile(deviceDir / "idVendor", hex4(vendorId));
    writeFile(deviceDir / "idProduct", hex4(productId));
    writeFile(deviceDir / "busnum", bus);
    // The three steps up lead from videoN through video4linux and the interface to the device
    // folder, then down into the interface again.
    std::filesystem::create_directory_symlink("../../../" + usbName + ":1.0", nodeDir / "device");
    linkClassEntry(nodeNumber, nodeDir, nodeIndex);
}

void FakeSysfs::addPlatformVideoNode(int nodeNumber)
{
    const auto deviceDir = root_ / "devices" / "virtual" / "video4linux-loopback";
    const auto nodeDir = deviceDir / "video4linux" / ("video" + std::to_string(nodeNumber));
    std::filesystem::create_directories(nodeDir);
    // Two steps up reach the loopback folder, which has no idVendor or idProduct.
    std::filesystem::create_directory_symlink("../..", nodeDir / "device");
    linkClassEntry(nodeNumber, nodeDir, 0);
}

void FakeSysfs::linkClassEntry(int nodeNumber, const std::filesystem::path& nodeDir, int nodeIndex)
{
    writeFile(nodeDir / "index", std::to_string(nodeIndex));
    // Creating the link throws if this node number was already added.
    std::filesystem::create_directory_symlink(std::filesystem::relative(nodeDir, root_ / "class" / "video4linux"),
        root_ / "class" / "video4linux" / ("video" + std::to_string(nodeNumber)));
}

} // namespace vistrel::test
