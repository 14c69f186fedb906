/*
 * Extracts the location and the combined vendor and product number from a camera's identifier text
 * by scanning hexadecimal digits.
 */
#include "Capture/CaptureDeviceIdentity.h"

namespace vistrel {

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads hexadecimal digits from the start of `text` until the first other character.
std::uint64_t scanHex(QStringView text)
{
    std::uint64_t value = 0;
    for (QChar c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            break;
        // Each digit shifts in four bits, so beyond 16 digits the earliest ones fall out at the
        // top.
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return value;
}

} // namespace

std::uint32_t locationIDFromUniqueID(const QString& uniqueID)
{
    QStringView text(uniqueID);
    text = text.trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    // "0x1420000012345678" gives 0x14200000; eight digits or fewer leave the upper half empty and
    // give 0.
    return static_cast<std::uint32_t>(scanHex(text) >> 32);
}

std::uint32_t deviceIDFromUniqueID(const QString& uniqueID)
{
    if (uniqueID.size() < 8)
        return 0;
    const QStringView tail = QStringView(uniqueID).right(8);
    const auto vendor = static_cast<std::uint32_t>(scanHex(tail.left(4)));
    const auto product = static_cast<std::uint32_t>(scanHex(tail.mid(4, 4)));
    // A tail of "12345678" gives 0x1234 and 0x5678, which combine to 0x12345678.
    return vendor * 65536u + product;
}

} // namespace vistrel
