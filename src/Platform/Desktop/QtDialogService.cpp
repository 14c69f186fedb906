#include "Platform/Desktop/QtDialogService.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace vistrel {

namespace {

QMessageBox::Icon iconFor(AlertStyle style)
{
    switch (style) {
    case AlertStyle::Informational:
        return QMessageBox::Information;
    case AlertStyle::Warning:
        return QMessageBox::Warning;
    case AlertStyle::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QStringList nameFilters(const QStringList& types)
{
    if (types.isEmpty())
        return {};
    QStringList patterns;
    for (const QString& type : types)
        patterns << QStringLiteral("*.") + type;
    return { patterns.join(QLatin1Char(' ')) };
}

void prepare(QFileDialog& dialog, const QString& message, const QString& directory, const QStringList& types)
{
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setWindowTitle(message);
    if (!directory.isEmpty())
        dialog.setDirectory(directory);
    const QStringList filters = nameFilters(types);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
}

} // namespace

int QtDialogService::runAlert(QWidget* parent, const AlertRequest& request)
{
    QMessageBox box(parent);
    box.setWindowModality(Qt::WindowModal);
    box.setIcon(iconFor(request.style));
    box.setText(request.messageText);
    box.setInformativeText(request.informativeText);
    QStringList labels = request.buttons;
    if (labels.isEmpty())
        labels << QCoreApplication::translate("vistrel::QtDialogService", "OK");
    std::vector<QPushButton*> buttons;
    for (const QString& label : labels)
        buttons.push_back(box.addButton(label, QMessageBox::AcceptRole));
    box.setDefaultButton(buttons.front());
    box.setEscapeButton(buttons.back());
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    }
    return static_cast<int>(buttons.size()) - 1;
}

void QtDialogService::presentError(QWidget* parent, const ErrorReport& error)
{
    QMessageBox box(parent);
    box.setWindowModality(Qt::WindowModal);
    box.setIcon(QMessageBox::Warning);
    box.setText(error.localizedDescription);
    box.setInformativeText(error.recoverySuggestion);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

std::optional<QString> QtDialogService::runSavePanel(QWidget* parent, const SavePanelRequest& request)
{
    QFileDialog dialog(parent);
    prepare(dialog, request.message, request.directory, request.allowedFileTypes);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, !request.canCreateDirectories);
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.prompt);
    if (!request.allowedFileTypes.isEmpty())
        dialog.setDefaultSuffix(request.allowedFileTypes.front());
    dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

QStringList QtDialogService::runOpenPanel(QWidget* parent, const OpenPanelRequest& request)
{
    QFileDialog dialog(parent);
    prepare(dialog, request.message, request.directory, request.allowedFileTypes);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (request.chooseDirectories) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(request.allowsMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace vistrel
