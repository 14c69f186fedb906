/*
 * Runs modal Qt message boxes and file dialogs for a caller that waits for the answer. The request
 * structs are turned into dialog settings by shared helpers: prepare() covers what open and save
 * panels have in common, prepareSave() adds the save-only options, and runSaveDialog() turns the
 * outcome into an optional path. Dialogs are locals of the call that shows them, so no state
 * survives between calls. The accessory panel adds a borrowed view and a control through which
 * that view can change file types while exec() is running; both must be disconnected before the
 * dialog is destroyed.
 */
#include "Platform/Desktop/QtDialogService.h"
#include "Platform/Foundation/LogCategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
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
    // Reached only by a value outside the enumerators, since the switch has no default.
    return QMessageBox::NoIcon;
}

// Joins the types into a single filter entry, so that they show together: {"jpg", "png"} gives one
// string, "*.jpg *.png". No types give an empty list, which callers test for.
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
    // Set before exec(), which would otherwise make the dialog modal to the whole application.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setWindowTitle(message);
    if (!directory.isEmpty())
        dialog.setDirectory(directory);
    const QStringList filters = nameFilters(types);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
}

void prepareSave(QFileDialog& dialog, const SavePanelRequest& request)
{
    prepare(dialog, request.message, request.directory, request.allowedFileTypes);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The flag is inverted: a read-only dialog is one that offers no folder creation.
    dialog.setOption(QFileDialog::ReadOnly, !request.canCreateDirectories);
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.prompt);
    if (!request.allowedFileTypes.isEmpty())
        dialog.setDefaultSuffix(request.allowedFileTypes.front());
}

std::optional<QString> runSaveDialog(QFileDialog& dialog)
{
    // Cancelling and accepting without a selection look the same to the caller.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

// The name with its extension replaced by the first of the types (kept when the types are
// empty, which allows every extension).
QString withFirstExtension(const QString& name, const QStringList& types)
{
    if (types.isEmpty() || name.isEmpty())
        return name;
    const QString suffix = QFileInfo(name).suffix();
    // The extra 1 removes the dot: "shot.png" with {"jpg"} loses 4 characters and becomes
    // "shot.jpg". Only the last suffix goes, so "a.tar.gz" becomes "a.tar.jpg".
    const QString base = suffix.isEmpty() ? name : name.chopped(suffix.size() + 1);
    return base + QLatin1Char('.') + types.front();
}

// The panel's file types, changed from the accessory view while the dialog runs.
class FileDialogTypes final : public SavePanelControl {
public:
    explicit FileDialogTypes(QFileDialog& dialog)
        : dialog_(dialog)
    {
    }

    void setAllowedFileTypes(const QStringList& types) override
    {
        const QStringList filters = nameFilters(types);
        // An empty type list needs the explicit "*" to replace the earlier filters; value(0) then
        // yields an empty string, which clears the default suffix as well.
        dialog_.setNameFilters(filters.isEmpty() ? QStringList { QStringLiteral("*") } : filters);
        dialog_.setDefaultSuffix(types.value(0));
        // The typed name follows the format, as it does when the user picks a filter.
        if (auto* nameEdit = dialog_.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            nameEdit->setText(withFirstExtension(nameEdit->text(), types));
    }

private:
    // Not owned; the dialog must outlive this object.
    QFileDialog& dialog_;
};

} // namespace

int QtDialogService::runAlert(QWidget* parent, const AlertRequest& request)
{
    QMessageBox box(parent);
    box.setWindowModality(Qt::WindowModal);
    box.setIcon(iconFor(request.style));
    box.setText(request.messageText);
    box.setInformativeText(request.informativeText);
    QStringList labels = request.buttons;
    // Guarantees at least one button, which front() and back() below rely on.
    if (labels.isEmpty())
        labels << QCoreApplication::translate("vistrel::QtDialogService", "OK");
    std::vector<QPushButton*> buttons;
    for (const QString& label : labels)
        buttons.push_back(box.addButton(label, QMessageBox::AcceptRole));
    box.setDefaultButton(buttons.front());
    // Escape or closing the window counts as the last button, so callers should put the harmless
    // choice there.
    box.setEscapeButton(buttons.back());
    qCInfo(lcPlatform) << "alert:" << request.messageText;
    box.exec();
    // All buttons share one role, so the answer is found by comparing pointers; the index matches
    // the request's order.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    }
    // With no match the last button is reported, as for Escape: index 2 of three.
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
    prepareSave(dialog, request);
    dialog.selectFile(request.proposedName);
    return runSaveDialog(dialog);
}

std::optional<QString> QtDialogService::runSavePanelWithAccessory(
    QWidget* parent, const AccessorySavePanelRequest& request)
{
    if (!request.accessory)
        return runSavePanel(parent, request.panel);
    QFileDialog dialog(parent);
    // Only Qt's own dialog can hold a view of ours.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    prepareSave(dialog, request.panel);
    // Proposed without an extension, the name gets the format's own.
    dialog.selectFile(QFileInfo(request.panel.proposedName).suffix().isEmpty()
            ? withFirstExtension(request.panel.proposedName, request.panel.allowedFileTypes)
            : request.panel.proposedName);

    QWidget* view = request.accessory->accessoryView();
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    // rowCount() is the first row past the existing ones, and the view spans the full width.
    // Adding it also makes the dialog its parent.
    if (grid)
        grid->addWidget(view, grid->rowCount(), 0, 1, grid->columnCount());
    FileDialogTypes control(dialog);
    request.accessory->savePanelDidOpen(control);
    // The result is held rather than returned at once, so that the close notice and the detaching
    // below also happen after a cancel.
    std::optional<QString> chosen = runSaveDialog(dialog);
    request.accessory->savePanelDidClose();
    // The view is its owner's; the dialog must not delete it.
    if (grid)
        grid->removeWidget(view);
    view->hide();
    // Removing the view from the layout leaves the dialog as its parent, so this must come before
    // the dialog goes out of scope.
    view->setParent(nullptr);
    return chosen;
}

QStringList QtDialogService::runOpenPanel(QWidget* parent, const OpenPanelRequest& request)
{
    QFileDialog dialog(parent);
    prepare(dialog, request.message, request.directory, request.allowedFileTypes);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Choosing folders takes precedence: allowsMultipleSelection is not consulted here.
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
