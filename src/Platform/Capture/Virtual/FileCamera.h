#pragma once

#include "Platform/Capture/CaptureDevice.h"

#include <memory>
#include <string>

namespace vistrel {

// A camera showing a movie file looped at its frame rate, or a picture file repeated at 30 fps,
// as Motion-JPEG at the file's size: the same decode path as a real camera's frames. Named after
// the file; its identifier (location 0, vendor 0xffff) is in no device table.
class FileCamera final : public CaptureDevice {
public:
    static constexpr const char* kUniqueID = "0x00000000ffff0002";

    // Null, with a log line saying why, when the file cannot be opened or does not decode.
    static std::shared_ptr<FileCamera> create(const std::string& path, std::string* whyNot = nullptr);

    std::unique_ptr<CaptureStream> openStream(CaptureStreamClient& client, Error* error) override;

private:
    FileCamera(Description description, std::string path);

    const std::string path_;
};

} // namespace vistrel
