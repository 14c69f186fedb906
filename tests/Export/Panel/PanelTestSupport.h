#pragma once

#include "Export/ExportStatusSink.h"
#include "Export/ImageExportOwner.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel::test {

class RecordingOwner final : public ImageExportOwner {
public:
    void gotoModeCapture(QObject* sender) override { senders.push_back(sender); }
    std::vector<QObject*> senders;
};

class RecordingStatusSink final : public ExportStatusSink {
public:
    void exportProgressBegan(const QString& title) override { events << "began: " + title; }
    void exportProgressEnded() override { events << "ended"; }
    void showExportMessage(const QString& title, const QString& info) override { events << title + ": " + info; }
    QStringList events;
};

// The six panel settings removed, so that a test starts as a fresh user.
void forgetExportSettings();

// The pixel size and the pHYs chunk of a PNG file, read from its chunks.
struct PngInfo {
    QSize size;
    quint32 pixelsPerUnitX = 0;
    quint32 pixelsPerUnitY = 0;
    int unit = -1;
};
std::optional<PngInfo> readPngInfo(const QByteArray& png);

// The standard output of a command-line tool, or nothing when it fails.
std::optional<QString> toolOutput(const QString& program, const QStringList& arguments);

} // namespace vistrel::test
