#pragma once

#include <QImage>
#include <QString>

namespace vistrel::test {

// A white page with the text in black, drawn with a sans-serif font whose letters are
// pixelSize pixels from ascent to descent, starting a margin of one line in from the top left.
QImage renderTextPage(const QString& text, int pixelSize, QSize pageSize);
// The size of page renderTextPage() needs for the text at that pixel size (margins included).
QSize textPageSize(const QString& text, int pixelSize);

// A camera-like page of that size: greyish paper with a little noise, filled with lines of
// prose in letters pixelSize tall. The text drawn is returned through text.
QImage renderProsePage(QSize pageSize, int pixelSize, QString* text);

// Edit distance between the two texts per character of the expected one, after runs of white
// space in both became single spaces (the engine's line breaks are not the test's business).
double characterErrorRate(const QString& expected, const QString& actual);

} // namespace vistrel::test
