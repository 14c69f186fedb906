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
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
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
        ASSERT_NE(box, nullptr);
        modality = box->windowModality();
        for (QAbstractButton* button : box->buttons())
            labels << button->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "No")
                button->click();
    });
    const int answer = dialogService().runAlert(&window, { AlertStyle::Warning, "Will you stop recording ?", QString(), { "Yes", "No" } });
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
        proposed = dialog->selectedFiles().value(0);
        prompt = dialog->labelText(QFileDialog::Accept);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<QString> chosen
        = dialogService().runSavePanel(&window, { "Save Image", folder, "2021-03-03-140509.jpg", { "jpg" }, true, "Keep It" });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, QDir(folder).filePath("2021-03-03-140509.jpg"));
    EXPECT_EQ(proposed, *chosen);
    EXPECT_EQ(prompt, "Keep It");
}

TEST(ScriptedDialogService, AnswersFromItsScriptAndRestoresTheQtService)
{
    DialogService* qtService = &dialogService();
    {
        test::ScriptedDialogService script;
        EXPECT_EQ(&dialogService(), &script);
        script.alertAnswers = { 0 };
        EXPECT_EQ(dialogService().runAlert(nullptr, { AlertStyle::Warning, "Q", QString(), { "Yes", "No" } }), 0);
        EXPECT_EQ(dialogService().runAlert(nullptr, { AlertStyle::Warning, "Q", QString(), { "Yes", "No" } }), 1);
        EXPECT_FALSE(dialogService().runSavePanel(nullptr, {}));
        ASSERT_EQ(script.alerts.size(), 2u);
        EXPECT_EQ(script.alerts[0].messageText, "Q");
    }
    EXPECT_EQ(&dialogService(), qtService);
}
