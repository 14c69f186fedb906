/*
 * Draws pages whose text is known and scores what a recogniser reads from them. The page functions
 * share one font and a margin of one line height, so a size measured by textPageSize() suits what
 * renderTextPage() draws. renderProsePage() picks its own text to fill the page and hands it back,
 * ready to be the expected side of characterErrorRate().
 */
#include "support/OcrPage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace vistrel::test {

namespace {
QFont pageFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

QString normalized(const QString& text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return QString(text).replace(space, QStringLiteral(" ")).trimmed();
}
} // namespace

QSize textPageSize(const QString& text, int pixelSize)
{
    const QFontMetrics metrics(pageFont(pixelSize));
    // The huge box and the missing word wrap keep each line of the text whole, so the width is
    // that of the longest line.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, text);
    const int margin = metrics.height();
    return QSize(bounds.width() + 2 * margin, bounds.height() + 2 * margin);
}

QImage renderTextPage(const QString& text, int pixelSize, QSize pageSize)
{
    QImage page(pageSize, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(pageFont(pixelSize));
    painter.setPen(Qt::black);
    const int margin = QFontMetrics(painter.font()).height();
    painter.drawText(QRect(margin, margin, pageSize.width() - 2 * margin, pageSize.height() - 2 * margin),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return page;
}

QImage renderProsePage(QSize pageSize, int pixelSize, QString* text)
{
    static const QStringList sentences = {
        QStringLiteral("The committee met on Tuesday to review the budget for the coming year."),
        QStringLiteral("Several members asked for a clearer account of travel costs and printing."),
        QStringLiteral("A new projector was bought in March; it replaced one that had served since 2011."),
        QStringLiteral("Pupils in the third form measured the playground and drew it at a scale of 1:200."),
        QStringLiteral("Please return the signed forms by Friday, 14 June, to the school office."),
        QStringLiteral("Quiet rooms are open from 8 a.m. until 5 p.m. every weekday except holidays."),
        QStringLiteral("Jack quickly boxed five dozen jugs of liquid wax for the village fair."),
    };
    const QFont font = pageFont(pixelSize);
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    const QRect area(margin, margin, pageSize.width() - 2 * margin, pageSize.height() - 2 * margin);
    // As many sentences as fit without clipping.
    QString prose;
    // Sentences are taken in turn and start over after the seventh. The candidate is measured with
    // the same flags that draw it, and the last one that fitted is kept; if even the first is too
    // tall, the prose stays empty.
    for (int i = 0;; ++i) {
        const QString longer
            = prose.isEmpty() ? sentences[0] : prose + QLatin1Char(' ') + sentences[i % sentences.size()];
        if (metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, longer).height()
            > area.height())
            break;
        prose = longer;
    }
    QImage page(pageSize, QImage::Format_RGB32);
    page.fill(QColor(226, 224, 216));
    {
        // The painter's scope ends before the noise loop writes to the pixels directly.
        QPainter painter(&page);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(QColor(40, 40, 48));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, prose);
    }
    // A fixed seed gives the same noise on each run.
    QRandomGenerator random(7);
    for (int y = 0; y < page.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            // One value from -8 to 8 goes to all three channels, so it changes brightness, not
            // hue: paper red 226 becomes 218 to 234.
            const int noise = static_cast<int>(random.bounded(17)) - 8;
            const QRgb pixel = row[x];
            row[x] = qRgb(std::clamp(qRed(pixel) + noise, 0, 255), std::clamp(qGreen(pixel) + noise, 0, 255),
                std::clamp(qBlue(pixel) + noise, 0, 255));
        }
    }
    *text = prose;
    return page;
}

// Levenshtein distance kept in two rows. "cat" read as "cart" needs one insertion, giving 1/3; the
// rate passes 1 when much is added, as "a" read as "abc" gives 2.
double characterErrorRate(const QString& expected, const QString& actual)
{
    const QString a = normalized(expected);
    const QString b = normalized(actual);
    // Keeps the division below from having a zero divisor.
    if (a.isEmpty())
        return b.isEmpty() ? 0.0 : 1.0;
    std::vector<qsizetype> previous(b.size() + 1);
    std::vector<qsizetype> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j)
            row[j] = std::min({ previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1) });
        std::swap(previous, row);
    }
    // After the last swap the finished row is in previous, not in row.
    return double(previous[b.size()]) / double(a.size());
}

} // namespace vistrel::test
