/*
 * Composes translated descriptions of audio formats from small marked phrases, joined by commas in
 * a fixed order: sample type, byte order, rate, channels.
 */
#include "Platform/Capture/AudioFormatNames.h"

#include <QCoreApplication>
#include <QString>

#include <cmath>

namespace vistrel::AudioFormatNames {

namespace {
// Must equal the context literal in the QT_TRANSLATE macros below, under which the phrases are
// extracted; otherwise the lookup misses and the source text is shown.
constexpr char kContext[] = "vistrel::AudioFormatNames";

// A word marked for translation in kContext, with its plural form for the count.
QString word(const char* text, int count = -1)
{
    // A count of -1 selects no plural form; any other count also replaces %n.
    return QCoreApplication::translate(kContext, text, nullptr, count);
}
} // namespace

std::string formatName(const AudioStreamBasicDescription& description)
{
    // Compressed formats are named by their four-character code alone.
    if (description.formatID != MediaCode::kAudioFormatLinearPCM)
        return fourCharCodeString(description.formatID);
    const int bits = static_cast<int>(description.bitsPerChannel);
    QString name = ((description.formatFlags & AudioFormatFlag::kIsFloat)
            ? word(QT_TRANSLATE_NOOP("vistrel::AudioFormatNames", "%1-bit Float"))
            : word(QT_TRANSLATE_NOOP("vistrel::AudioFormatNames", "%1-bit Integer")))
                       .arg(bits);
    // Byte order means nothing for samples of a single byte. Untranslated, 16-bit little-endian
    // stereo at 48000 Hz becomes "16-bit Integer (Little Endian), 48000 Hz, 2 Channels".
    if (bits > 8)
        name = ((description.formatFlags & AudioFormatFlag::kIsBigEndian)
                ? word(QT_TRANSLATE_NOOP("vistrel::AudioFormatNames", "%1 (Big Endian)"))
                : word(QT_TRANSLATE_NOOP("vistrel::AudioFormatNames", "%1 (Little Endian)")))
                   .arg(name);
    name += QStringLiteral(", ")
        + word(QT_TRANSLATE_NOOP("vistrel::AudioFormatNames", "%1 Hz")).arg(std::lround(description.sampleRate));
    // One channel has its own word, so the plural phrase starts at two; zero adds nothing.
    if (description.channelsPerFrame == 1)
        name += QStringLiteral(", ") + word(QT_TRANSLATE_NOOP("vistrel::AudioFormatNames", "Mono"));
    else if (description.channelsPerFrame > 1)
        name += QStringLiteral(", ")
            + word(QT_TRANSLATE_N_NOOP("vistrel::AudioFormatNames", "%n Channels"),
                static_cast<int>(description.channelsPerFrame));
    return name.toStdString();
}

std::string channelLayoutName(const AudioChannelLayout& layout)
{
    switch (layout.tag) {
    case AudioChannelLayout::Mono:
        return word(QT_TRANSLATE_NOOP("vistrel::AudioFormatNames", "Mono")).toStdString();
    case AudioChannelLayout::Stereo:
        return word(QT_TRANSLATE_NOOP("vistrel::AudioFormatNames", "Stereo")).toStdString();
    default:
        return {};
    }
}

} // namespace vistrel::AudioFormatNames
