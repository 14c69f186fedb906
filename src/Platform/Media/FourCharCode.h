#pragma once

#include <cstdint>
#include <string>

namespace vistrel {

// A four-character media code ('BGRA', 'dmb1', 'lpcm', 'aac '), first character in the high byte.
using FourCharCode = std::uint32_t;

constexpr FourCharCode fourCharCode(const char (&code)[5])
{
    return (FourCharCode(std::uint8_t(code[0])) << 24) | (FourCharCode(std::uint8_t(code[1])) << 16)
        | (FourCharCode(std::uint8_t(code[2])) << 8) | FourCharCode(std::uint8_t(code[3]));
}

// The four characters, for logs and format names.
std::string fourCharCodeString(FourCharCode code);

namespace MediaCode {
inline constexpr FourCharCode kPixelFormatBGRA = fourCharCode("BGRA");
inline constexpr FourCharCode kVideoCodecJPEG_OpenDML = fourCharCode("dmb1");
inline constexpr FourCharCode kVideoCodecH264 = fourCharCode("avc1");
inline constexpr FourCharCode kPixelFormatYUY2 = fourCharCode("yuvs");
inline constexpr FourCharCode kPixelFormatNV12 = fourCharCode("420v");
inline constexpr FourCharCode kAudioFormatLinearPCM = fourCharCode("lpcm");
inline constexpr FourCharCode kAudioFormatMPEG4AAC = fourCharCode("aac ");
} // namespace MediaCode

} // namespace vistrel
