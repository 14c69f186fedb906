/*
 * Checks ScanSession on real temporary folders, where a session is a list in session.json beside
 * its page-* image files. Three pages of different size and colour go in, and their order is read
 * back from the session, from a second session opened on the same folder, or from an exported PDF.
 * Further tests damage the list, block the writing or kill a process, then look at what is left on
 * disk. That last check needs two tests: one starts this same program again, with an environment
 * variable that wakes the other.
 */
#include "Scanner/ScanSession.h"
#include "Export/ExportProperties.h"
#include "Export/ExportTestSupport.h"
#include "Scanner/ScanDocumentExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include <sys/types.h>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// Pages told apart by their size and colour.
QImage pageOf(QSize size, QRgb colour)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(colour);
    return page;
}

// The first page is red, the second green and the third blue. Comments such as "2, 3, 1" count
// them from one, the indexes from zero.
const QImage kPages[]
    = { pageOf({ 400, 300 }, 0xffff0000), pageOf({ 300, 400 }, 0xff00ff00), pageOf({ 500, 200 }, 0xff0000ff) };

// A failed ASSERT leaves only this helper and the calling test goes on, so callers that depend on
// all three pages check the count themselves.
void addPages(ScanSession& session)
{
    for (const QImage& page : kPages) {
        QString reason;
        ASSERT_TRUE(session.addPage(page, &reason)) << reason.toStdString();
    }
}

// The file is flushed and closed when it goes out of scope, so the data can be read back as soon
// as this returns.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A PDF point is 1/72 inch: 11.7 x 8.3 inches gives "842.4 x 597.6". Six significant digits keep
// rounding noise out of the text comparison.
QString pointsOf(QSizeF inches)
{
    return QString::number(inches.width() * 72, 'g', 6) + " x " + QString::number(inches.height() * 72, 'g', 6);
}

} // namespace

TEST(ScanSession, PagesKeepTheirOrderThroughMovesAndDeletesAndComeBackFromDisk)
{
    QTemporaryDir folder;
    ScanSession session(folder.filePath("session"));
    addPages(session);
    ASSERT_EQ(session.pageCount(), 3);
    // 1, 2, 3 becomes 3, 1, 2; removing index 2 then drops the green page and leaves 3, 1.
    EXPECT_TRUE(session.movePage(2, 0));
    EXPECT_TRUE(session.removePage(2));
    // Indexes out of range are refused and must change nothing, which the count and the images
    // below confirm.
    EXPECT_FALSE(session.movePage(0, 5));
    EXPECT_FALSE(session.removePage(-1));
    ASSERT_EQ(session.pageCount(), 2);
    EXPECT_EQ(session.pageImage(0), kPages[2]);
    EXPECT_EQ(session.pageImage(1), kPages[0]);
    // The longer side is brought to 50: 500 x 200 becomes 50 x 20.
    EXPECT_EQ(session.thumbnail(0, 50).size(), QSize(50, 20));
    // The deleted page's file is gone with it.
    EXPECT_EQ(QDir(session.folder()).entryList({ "page-*" }, QDir::Files).size(), 2);

    // A second object on the same folder knows nothing but what is on disk, as after a restart.
    ScanSession again(session.folder());
    const ScanSession::Restore restore = again.restore();
    EXPECT_EQ(restore.status, ScanSession::RestoreStatus::Restored);
    EXPECT_EQ(again.pageFiles(), session.pageFiles());
    // New pages never take a used file's name.
    ASSERT_TRUE(again.addPage(kPages[1]));
    // A set drops duplicates, so three entries mean three different names.
    EXPECT_EQ(QSet<QString>(again.pageFiles().begin(), again.pageFiles().end()).size(), 3);

    again.clear();
    // A cleared session restores as Empty, not Unreadable, and the list file has to go along with
    // the pages.
    EXPECT_EQ(ScanSession(session.folder()).restore().status, ScanSession::RestoreStatus::Empty);
    EXPECT_TRUE(QDir(session.folder()).isEmpty());
}

TEST(ScanSession, AReorderedSessionWithADeletedPageExportsAsATwoPagePdfInOrder)
{
    QTemporaryDir folder;
    ScanSession session(folder.filePath("session"));
    addPages(session);
    ASSERT_TRUE(session.movePage(0, 2)); // 2, 3, 1
    ASSERT_TRUE(session.removePage(1)); // 2, 1

    const QSizeF a4(11.7, 8.3);
    for (bool keepAspect : { true, false }) {
        ScanDocumentJob job;
        for (const QString& file : session.pageFiles())
            job.pagePaths << QDir(session.folder()).filePath(file);
        job.options = { { kOVNExportPropertiesResolution, 72 } };
        job.paper_in = a4;
        job.keepAspect = keepAspect;
        job.path = folder.filePath(keepAspect ? "kept.pdf" : "stretched.pdf");
        // Collects the page index from each progress call: one call a page, counted from zero in
        // export order.
        std::vector<int> turns;
        const ImageExportOutcome outcome
            = runScanDocumentJob(job, nullptr, [&turns](int page) { turns.push_back(page); });
        ASSERT_EQ(outcome.status, ImageExportOutcome::Status::Written) << outcome.reason.toStdString();
        EXPECT_EQ(turns, std::vector<int>({ 0, 1 }));

        QFile file(job.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        // The green page comes first here because the session now holds 2, 1. Without the aspect
        // kept, both pages take the paper as given.
        const QStringList expected = keepAspect ? QStringList { pointsOf(paperAtPageProportions(a4, kPages[1].size())),
            pointsOf(paperAtPageProportions(a4, kPages[0].size())) }
                                                : QStringList { pointsOf(a4), pointsOf(a4) };
        EXPECT_EQ(pdfPageSizes(pdf), expected) << keepAspect;

        // The pages' colours in order: green, then red.
        const auto rendered = runPoppler("pdftoppm", pdf, { "-png", "-r", "9", "%PDF%", "%DIR%/page" });
        ASSERT_TRUE(rendered);
        ASSERT_EQ(rendered->extractedFiles.size(), 2);
        const QImage first = QImage::fromData(rendered->extractedFiles[0]);
        const QImage second = QImage::fromData(rendered->extractedFiles[1]);
        EXPECT_TRUE(nearColor(first.pixel(first.width() / 2, first.height() / 2), 0xff00ff00, 40));
        EXPECT_TRUE(nearColor(second.pixel(second.width() / 2, second.height() / 2), 0xffff0000, 40));
    }
}

TEST(ScanSession, DamagedSessionsAreSkippedWithAMessageAndNothingIsOverwritten)
{
    struct Case {
        const char* name;
        QByteArray list;
        bool pageIsGarbage;
    };
    // Except in the garbage case page-1.png is a good image, so the list alone is at fault. One
    // bad entry spoils the whole list: with page-9.png missing, page-1.png is not restored either.
    const Case cases[] = {
        { "not json", "\x01\x02garbage", false },
        { "unknown version", R"({"version":7,"pages":["page-1.png"]})", false },
        { "pages not a list", R"({"version":1,"pages":"page-1.png"})", false },
        { "a name of another kind", R"({"version":1,"pages":["../../etc/passwd"]})", false },
        { "a missing page", R"({"version":1,"pages":["page-1.png","page-9.png"]})", false },
        { "a page of garbage", R"({"version":1,"pages":["page-1.png"]})", true },
        { "the same page twice", R"({"version":1,"pages":["page-1.png","page-1.png"]})", false },
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        writeFile(folder.filePath("session.json"), c.list);
        QByteArray pageData;
        if (c.pageIsGarbage) {
            pageData = QByteArray(2000, '\x7f');
        } else {
            QFile page(folder.filePath("page-1.png"));
            ASSERT_TRUE(page.open(QIODevice::WriteOnly));
            kPages[0].save(&page, "png");
            page.close();
            // Read back from disk, since the check below compares the file's bytes and not its
            // picture.
            ASSERT_TRUE(page.open(QIODevice::ReadOnly));
            pageData = page.readAll();
        }
        if (c.pageIsGarbage)
            writeFile(folder.filePath("page-1.png"), pageData);

        ScanSession session(folder.path());
        const ScanSession::Restore restore = session.restore();
        EXPECT_EQ(restore.status, ScanSession::RestoreStatus::Unreadable) << c.name;
        EXPECT_FALSE(restore.message.isEmpty()) << c.name;
        EXPECT_TRUE(session.isEmpty()) << c.name;
        // The session must stay usable after a failed restore. It is empty now, yet the new page
        // may not take the name page-1.png, or it would replace a picture the user might still
        // want.
        ASSERT_TRUE(session.addPage(kPages[2])) << c.name;
        EXPECT_NE(session.pageFiles().front(), "page-1.png") << c.name;
        QFile kept(folder.filePath("page-1.png"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), pageData) << c.name;
    }
    // A folder in place of the list cannot be read either.
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("session.json"));
    EXPECT_EQ(ScanSession(folder.path()).restore().status, ScanSession::RestoreStatus::Unreadable);
}

// A reason is part of a message the user reads, in the interface language.
TEST(ScanSession, ItsReasonsAreInTheInterfaceLanguage)
{
    QTemporaryDir folder;
    writeFile(folder.filePath("session.json"), "\x01\x02 not a list");
    // New sessions on every call, so that the texts are made under the translator installed at
    // that moment. The refused page comes first and must leave the damaged list as it is for
    // restore() to report.
    const auto reasons = [&] {
        QString notAdded;
        ScanSession(folder.path()).addPage(QImage(), &notAdded);
        return QStringList { ScanSession(folder.path()).restore().message, notAdded };
    };
    EXPECT_EQ(reasons(), (QStringList { "The page list is damaged", "There is no page" }));
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/translations/vistrel_de.qm")));
    QCoreApplication::installTranslator(&german);
    const QStringList inGerman = reasons();
    // Removed before the comparison, so that later tests read English again.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(inGerman, (QStringList { "Die Seitenliste ist beschädigt", "Es gibt keine Seite" }));
}

TEST(ScanSession, APageThatCannotBeKeptSaysWhyAndLeavesTheSessionAsItWas)
{
    QTemporaryDir folder;
    // A file where the session's folder should be.
    writeFile(folder.filePath("taken"), "x");
    ScanSession blocked(folder.filePath("taken"));
    QString reason;
    EXPECT_FALSE(blocked.addPage(kPages[0], &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(blocked.isEmpty());

    // The list cannot be written: the page written just before is taken back.
    ScanSession session(folder.filePath("session"));
    ASSERT_TRUE(session.addPage(kPages[0]));
    // A folder under the list's name makes writing the list fail even for a user whom file
    // permissions would not stop.
    ASSERT_TRUE(QFile::remove(QDir(session.folder()).filePath("session.json")));
    ASSERT_TRUE(QDir(session.folder()).mkdir("session.json"));
    reason.clear();
    EXPECT_FALSE(session.addPage(kPages[1], &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(session.pageCount(), 1);
    // Only the first page's file is left; an orphan from the failed call would make it two.
    EXPECT_EQ(QDir(session.folder()).entryList({ "page-*" }, QDir::Files).size(), 1);
    EXPECT_FALSE(session.addPage(QImage()));
}

// Run by the next test in a process of its own, which it kills once the pages are kept.
TEST(ScanSessionChild, AddsThreePagesAndWaitsToBeKilled)
{
    // Unset in an ordinary run of the program, where this test would otherwise wait for input.
    const QByteArray folder = qgetenv("VISTREL_SCAN_SESSION_CHILD");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by KilledWhileRunningLosesNoPage";
    ScanSession session(QString::fromLocal8Bit(folder));
    addPages(session);
    // std::endl matters: output to a pipe is buffered, and without the flush the parent would not
    // see the line.
    std::cout << "kept " << session.pageCount() << std::endl;
    std::string line;
    // Blocks with the session still alive, so its destructor has not run when the kill comes and
    // the pages must already be on disk.
    std::getline(std::cin, line);
}

TEST(ScanSession, KilledWhileRunningLosesNoPage)
{
    QTemporaryDir folder;
    const QString sessionFolder = folder.filePath("session");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VISTREL_SCAN_SESSION_CHILD", sessionFolder);
    child.setProcessEnvironment(environment);
    // Starts this very program with a filter that picks only the waiting test.
    child.start(QCoreApplication::applicationFilePath(), { "--gtest_filter=ScanSessionChild.*" });
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    // Output may arrive in pieces, so it is gathered until the text is complete, the child ends or
    // nothing comes for two minutes.
    while (!output.contains("kept 3") && child.state() == QProcess::Running && child.waitForReadyRead(120000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains("kept 3")) << output.toStdString();
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(120000));
    // SIGKILL cannot be caught, and QProcess reports it as a crash. A normal exit would mean that
    // the child ended by itself and the test proved nothing.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    ScanSession session(sessionFolder);
    ASSERT_EQ(session.restore().status, ScanSession::RestoreStatus::Restored);
    ASSERT_EQ(session.pageCount(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(session.pageImage(index), kPages[index]) << index;
}
