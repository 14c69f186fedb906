/*
 * Runs real Qt dialogs without a user and checks what they show and return. The run calls block in
 * an event loop of their own, so each test first arms whenModalShown, whose timer then fires
 * inside that loop, inspects the dialog and answers it. What the callback learns is stored in
 * locals of the test and checked after the dialog has closed. The last test replaces the global
 * service with a scripted one and checks that the Qt service comes back.
 */
#include "Platform/Desktop/DialogService.h"
#include "fakes/Desktop/ScriptedDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace vistrel;

namespace {
// Answers the next window-modal dialog once it is shown, from inside its own event loop.
void whenModalShown(const std::function<void(QWidget*)>& answer)
{
    // Lives on the heap because it must outlast this function; it deletes itself once it has found
    // a dialog.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            // Stopped before the answer runs, so that it cannot fire again if the answer processes
            // events. deleteLater is needed because the timer is still emitting its signal here.
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start(10);
}
} // namespace

TEST(QtDialogService, AlertIsWindowModalAndAnswersTheButtonPressed)
{
    QWidget window;
    window.show();
    Qt::WindowModality modality = Qt::NonModal;
    QStringList labels;
    whenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A failed ASSERT leaves only this callback, not the test around it.
        ASSERT_NE(box, nullptr);
        modality = box->windowModality();
        for (QAbstractButton* button : box->buttons())
            labels << button->text();
        // A loop of its own, after the labels are collected, because the click ends the dialog.
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "No")
                button->click();
    });
    const int answer = dialogService().runAlert(
        &window, { AlertStyle::Warning, "Will you stop recording ?", QString(), { "Yes", "No" } });
    // The answer is the button's position in the request, so "No" in { "Yes", "No" } is 1.
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(modality, Qt::WindowModal);
    EXPECT_TRUE(labels.contains("Yes"));
}

TEST(QtDialogService, SavePanelProposesTheNameInTheFolder)
{
    QWidget window;
    window.show();
    const QString folder = QDir::tempPath();
    QString proposed;
    QString prompt;
    whenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // value(0) gives an empty string when nothing is selected, where indexing would be out of
        // range.
        proposed = dialog->selectedFiles().value(0);
        prompt = dialog->labelText(QFileDialog::Accept);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<QString> chosen = dialogService().runSavePanel(
        &window, { "Save Image", folder, "2021-03-03-140509.jpg", { "jpg" }, true, "Keep It" });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, QDir(folder).filePath("2021-03-03-140509.jpg"));
    EXPECT_EQ(proposed, *chosen);
    EXPECT_EQ(prompt, "Keep It");
}

namespace {
class TypesAccessory final : public SavePanelAccessory {
public:
    QWidget* accessoryView() override { return &view; }
    // The control is kept only between the open and close calls, so a null pointer means that no
    // panel is open.
    void savePanelDidOpen(SavePanelControl& panel) override { control = &panel; }
    void savePanelDidClose() override { control = nullptr; }

    // A member and not a heap object: a dialog that still had it as a child on destruction would
    // try to delete it.
    QWidget view;
    SavePanelControl* control = nullptr;
};
} // namespace

TEST(QtDialogService, SavePanelShowsTheAccessoryAndTheNameFollowsItsFileTypes)
{
    QWidget window;
    window.show();
    const QString folder = QDir::tempPath();
    TypesAccessory accessory;
    QString proposed, followed, acceptText;
    bool shownInside = false;
    Qt::WindowModality modality = Qt::NonModal;
    whenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        modality = dialog->windowModality();
        shownInside = dialog->isAncestorOf(&accessory.view) && accessory.view.isVisible();
        proposed = dialog->selectedFiles().value(0);
        acceptText = dialog->labelText(QFileDialog::Accept);
        ASSERT_NE(accessory.control, nullptr);
        // Changes the types while the panel is open. The first one, "tiff", must replace the pdf
        // extension proposed a moment before.
        accessory.control->setAllowedFileTypes({ "tiff", "tif" });
        // "fileNameEdit" is the object name of the name field in Qt's own widget dialog; a native
        // dialog would have no such child.
        followed = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    AccessorySavePanelRequest request;
    request.panel = { "Export The Image", folder, "SCAN_2021-03-03-140509", { "pdf" }, true, "Export" };
    request.accessory = &accessory;
    const std::optional<QString> chosen = dialogService().runSavePanelWithAccessory(&window, request);
    EXPECT_EQ(modality, Qt::WindowModal);
    EXPECT_TRUE(shownInside);
    EXPECT_EQ(acceptText, "Export");
    EXPECT_EQ(proposed, QDir(folder).filePath("SCAN_2021-03-03-140509.pdf"));
    EXPECT_EQ(followed, "SCAN_2021-03-03-140509.tiff");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, QDir(folder).filePath("SCAN_2021-03-03-140509.tiff"));
    // The view is given back, not deleted with the dialog.
    EXPECT_EQ(accessory.view.parentWidget(), nullptr);
    EXPECT_EQ(accessory.control, nullptr);
}

TEST(ScriptedDialogService, AnswersFromItsScriptAndRestoresTheQtService)
{
    DialogService* qtService = &dialogService();
    {
        // Takes over as the global service when constructed and gives the place back when
        // destroyed, which is why it has a block of its own.
        test::ScriptedDialogService script;
        EXPECT_EQ(&dialogService(), &script);
        script.alertAnswers = { 0 };
        EXPECT_EQ(dialogService().runAlert(nullptr, { AlertStyle::Warning, "Q", QString(), { "Yes", "No" } }), 0);
        // The script held a single answer and the first alert used it up; with none left, the
        // result is 1.
        EXPECT_EQ(dialogService().runAlert(nullptr, { AlertStyle::Warning, "Q", QString(), { "Yes", "No" } }), 1);
        EXPECT_FALSE(dialogService().runSavePanel(nullptr, {}));
        ASSERT_EQ(script.alerts.size(), 2u);
        EXPECT_EQ(script.alerts[0].messageText, "Q");
    }
    EXPECT_EQ(&dialogService(), qtService);
}
