#pragma once

#include "App/AppFixture.h"
#include "Scanner/OVNModeScanner.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace vistrel::test {

// The application with the scanner open on its capture screen.
class ScannerModeFixture : public AppFixture {
protected:
    static constexpr int kWait_ms = 60000;

    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        app->switchModeByID(kModeScanner);
        ASSERT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModeCapture);
    }

    OVNModeScanner* scanner() const { return app->modeScanner(); }

    // A picture of the size with a different colour in each quarter.
    static QImage quarters(QSize size)
    {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        const int w = size.width() / 2;
        const int h = size.height() / 2;
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = y < h ? (x < w ? qRgb(220, 30, 30) : qRgb(30, 200, 30))
                                : (x < w ? qRgb(30, 30, 220) : qRgb(230, 230, 40));
        }
        return picture;
    }

    // Opens the picture from a file through the open panel.
    void openFile(const QString& path)
    {
        dialogs.openPanelAnswers = { QStringList { path } };
        scanner()->takePhotoFromFile(nullptr);
    }

    // The picture on the perspective screen, then straightened as a whole.
    void straightenWhole(const QImage& picture)
    {
        scanner()->preparePerspectImage(picture);
        scanner()->makeCropAll(nullptr);
        scanner()->makePerpectiveCorrect(nullptr);
    }

    // The full-size displayed page, with or without the annotations; null when there is none.
    QImage fullPage(bool withAnnotations)
    {
        QImage page;
        bool done = false;
        const bool started = scanner()->renderFullPage(withAnnotations, [&](const QImage& rendered) {
            page = rendered;
            done = true;
        });
        if (!started)
            return page;
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kWait_ms));
        return page;
    }

    QTemporaryDir folder;
};

} // namespace vistrel::test
