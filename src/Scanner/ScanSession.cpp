/*
 * Stores scanned pages as numbered PNG files in one folder, beside a JSON list that fixes their
 * order. restore() rebuilds the in-memory list from that file. Each change then works on a copy of
 * the list, writes the copy through writeOrder(), and replaces pages_ only when the write
 * succeeded, so memory and disk agree after a failure. Page files are written before the list
 * names them and deleted after it stops doing so.
 */
#include "Scanner/ScanSession.h"

#include "Platform/Foundation/AtomicFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

namespace vistrel {

namespace {

const QString kOrderFile = QStringLiteral("session.json");
// restore() accepts exactly this value, so raising it makes every list already on disk Unreadable.
constexpr int kFormatVersion = 1;

// Page files are named by the session itself; anything else in a list is not ours.
const QRegularExpression& pageFilePattern()
{
    // Nine digits at most keep toInt() and the increment in restore() within an int: 999999999
    // gives 1000000000. No path separator can match, so a listed name joined by pathOf() stays in
    // the folder.
    static const QRegularExpression pattern(QStringLiteral("^page-(\\d{1,9})\\.png$"));
    return pattern;
}

void setReason(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
}

} // namespace

QString ScanSession::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("scan-session"));
}

ScanSession::ScanSession(QString folder)
    : folder_(std::move(folder))
{
}

QString ScanSession::pathOf(const QString& file) const
{
    return QDir(folder_).filePath(file);
}

ScanSession::Restore ScanSession::restore()
{
    // Reset first, so that each early return below leaves an empty session.
    pages_.clear();
    nextNumber_ = 1;
    QFile order(pathOf(kOrderFile));
    if (!order.exists())
        return { RestoreStatus::Empty, {} };
    if (!order.open(QIODevice::ReadOnly))
        return { RestoreStatus::Unreadable, order.errorString() };
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(order.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return { RestoreStatus::Unreadable,
            QCoreApplication::translate("vistrel::ScanSession", "The page list is damaged") };
    const QJsonObject root = document.object();
    // toInt() gives 0 for a missing or non-numeric version, which is refused like a wrong one.
    if (root.value(QStringLiteral("version")).toInt() != kFormatVersion
        || !root.value(QStringLiteral("pages")).isArray())
        return { RestoreStatus::Unreadable,
            QCoreApplication::translate("vistrel::ScanSession", "The page list is of an unknown kind") };
    QStringList pages;
    int next = 1;
    for (const QJsonValue& value : root.value(QStringLiteral("pages")).toArray()) {
        const QString file = value.toString();
        const QRegularExpressionMatch match = pageFilePattern().match(file);
        // A repeated name is refused too: two entries would share one file, and removing either
        // page would delete it for both.
        if (!match.hasMatch() || pages.contains(file))
            return { RestoreStatus::Unreadable,
                QCoreApplication::translate("vistrel::ScanSession", "The page list names “%1”").arg(file) };
        // Checks that the file is there and recognised as an image, without decoding its pixels.
        // One bad page refuses the whole list.
        if (!QImageReader(pathOf(file)).canRead())
            return { RestoreStatus::Unreadable,
                QCoreApplication::translate("vistrel::ScanSession", "Page %1 cannot be read").arg(pages.size() + 1) };
        // One past the highest number, whatever the order: page-10 followed by page-3 gives 11.
        next = std::max(next, match.captured(1).toInt() + 1);
        pages << file;
    }
    pages_ = pages;
    nextNumber_ = next;
    // A valid list without pages, as left after removing the last one, counts as Empty.
    return { pages_.isEmpty() ? RestoreStatus::Empty : RestoreStatus::Restored, {} };
}

// Takes the list as an argument, so that callers can store a new order before adopting it in
// pages_.
bool ScanSession::writeOrder(const QStringList& pages, QString* reason) const
{
    QJsonObject root;
    root.insert(QStringLiteral("version"), kFormatVersion);
    root.insert(QStringLiteral("pages"), QJsonArray::fromStringList(pages));
    const QByteArray data = QJsonDocument(root).toJson(QJsonDocument::Compact);
    if (const std::optional<QString> failure = writeFileAtomically(pathOf(kOrderFile), data)) {
        setReason(reason, *failure);
        return false;
    }
    return true;
}

bool ScanSession::addPage(const QImage& page, QString* reason)
{
    if (page.isNull()) {
        setReason(reason, QCoreApplication::translate("vistrel::ScanSession", "There is no page"));
        return false;
    }
    if (!QDir().mkpath(folder_)) {
        setReason(
            reason, QCoreApplication::translate("vistrel::ScanSession", "Cannot make the folder “%1”").arg(folder_));
        return false;
    }
    // Lossless and fast to write: the export makes each page's JPEG from it, as from the
    // page on screen.
    // A folder whose list could not be restored may still hold page files: none is overwritten.
    while (QFile::exists(pathOf(QStringLiteral("page-%1.png").arg(nextNumber_))))
        ++nextNumber_;
    const QString file = QStringLiteral("page-%1.png").arg(nextNumber_);
    // Encoded in memory first, so an encoding error leaves nothing on disk.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(1);
    if (!writer.write(page)) {
        setReason(reason, writer.errorString());
        return false;
    }
    if (const std::optional<QString> failure = writeFileAtomically(pathOf(file), png)) {
        setReason(reason, *failure);
        return false;
    }
    QStringList pages = pages_;
    pages << file;
    if (!writeOrder(pages, reason)) {
        // The list on disk still lacks this page, so its file goes as well. nextNumber_ has not
        // advanced, and the next attempt can take the same name.
        QFile::remove(pathOf(file));
        return false;
    }
    pages_ = pages;
    ++nextNumber_;
    return true;
}

bool ScanSession::movePage(int from, int to, QString* reason)
{
    if (from < 0 || from >= pageCount() || to < 0 || to >= pageCount() || from == to)
        return false;
    QStringList pages = pages_;
    // The index to is the page's final position: moving 0 to 2 in A, B, C, D gives B, C, A, D.
    pages.move(from, to);
    if (!writeOrder(pages, reason))
        return false;
    pages_ = pages;
    return true;
}

bool ScanSession::removePage(int index, QString* reason)
{
    if (index < 0 || index >= pageCount())
        return false;
    QStringList pages = pages_;
    const QString file = pages.takeAt(index);
    // The list goes first: if the file were deleted and this write then failed, the list would
    // name a missing page and restore() would refuse the session.
    if (!writeOrder(pages, reason))
        return false;
    pages_ = pages;
    // Once the list no longer names it, a file left behind is only clutter.
    QFile::remove(pathOf(file));
    return true;
}

void ScanSession::clear()
{
    for (const QString& file : std::as_const(pages_))
        QFile::remove(pathOf(file));
    QFile::remove(pathOf(kOrderFile));
    // nextNumber_ is left alone, so pages added later to this session continue the numbering.
    pages_.clear();
}

QString ScanSession::setAside()
{
    // cleanPath() drops a trailing slash, with which fileName() would be empty.
    const QFileInfo folder(QDir::cleanPath(folder_));
    QDir parent = folder.dir();
    const QString stem
        = QStringLiteral("%1-damaged-%2")
              .arg(folder.fileName(), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // When the name is taken, as by a second call within the same second, the suffixes -2, -3 and
    // so on are tried.
    QString name = stem;
    for (int copy = 2; parent.exists(name); ++copy)
        name = QStringLiteral("%1-%2").arg(stem).arg(copy);
    if (!parent.rename(folder.fileName(), name))
        return {};
    pages_.clear();
    // Numbering can restart because the old files moved away with the folder; addPage() creates it
    // anew.
    nextNumber_ = 1;
    return parent.filePath(name);
}

QImage ScanSession::pageImage(int index) const
{
    if (index < 0 || index >= pageCount())
        return {};
    return QImage(pathOf(pages_.at(index)));
}

QImage ScanSession::thumbnail(int index, int side) const
{
    if (index < 0 || index >= pageCount())
        return {};
    QImageReader reader(pathOf(pages_.at(index)));
    const QSize size = reader.size();
    // The scaled size must be set before read(). With side 40, a page of 2480 by 3508 pixels
    // becomes 28 by 40.
    if (size.isValid())
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace vistrel
