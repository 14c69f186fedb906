#pragma once

#include <QImage>
#include <QString>

#include <optional>

class QWidget;

namespace vistrel {

// The canvas's way to and from files: the import and export panels of the dialog service, and
// the pictures they name. GUI thread only.

// The picture file the user chose to import (PNG, JPEG or TIFF), nothing when cancelled.
std::optional<QString> runCanvasImportPanel(QWidget* window);
// Where the user chose to export the canvas as PNG, nothing when cancelled.
std::optional<QString> runCanvasExportPanel(QWidget* window);
// The picture of an import, turned upright; null when the file is not a picture.
QImage readCanvasImportImage(const QString& path);
// The picture as PNG at one pixel per canvas unit, written in place; false when not written.
bool writeCanvasExportImage(const QImage& picture, const QString& path);

} // namespace vistrel
