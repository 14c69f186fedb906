// libFuzzer target: one camera frame through the decoder that every capture path uses.
// Input: format (1 byte: 0 MJPEG, 1 YUY2, 2 NV12), negotiated width and height (2 bytes each,
// little-endian; 0 for none), row stride (4 bytes), then the frame's bytes.

#include "Platform/Capture/VideoFrameDecoder.h"
#include "Platform/Media/FourCharCode.h"

#include <cstddef>
#include <cstdint>

namespace {

std::uint32_t little(const std::uint8_t* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kHeader = 9;
    if (size < kHeader)
        return 0;
    static const vistrel::FourCharCode kFormats[] = { vistrel::MediaCode::kVideoCodecJPEG_OpenDML,
        vistrel::MediaCode::kPixelFormatYUY2, vistrel::MediaCode::kPixelFormatNV12 };
    vistrel::CapturedVideoFrame frame;
    frame.mediaSubType = kFormats[data[0] % 3];
    frame.width = static_cast<int>(little(data + 1, 2));
    frame.height = static_cast<int>(little(data + 3, 2));
    frame.bytesPerRow = little(data + 5, 4);
    frame.data = { data + kHeader, size - kHeader };
    frame.presentationTime = vistrel::MediaTime::zero();
    static vistrel::VideoFrameDecoder decoder;
    decoder.decode(frame);
    return 0;
}
