/*
 * Builds the export panel's controls and keeps the choices behind them: paper size, format, unit,
 * aspect and searchable text. These choices live in member fields that the controls mirror; an
 * action reads its control into a field and then refreshes what depends on it. Construction
 * creates the controls first and then loads the stored settings into the fields. The size fields
 * are always in the current unit, so size and unit have to change together. The recognition
 * languages are the exception: they are held by their choosers and written to the settings as soon
 * as they change.
 */
#include "Export/OVNImageExportController.h"
#include "Platform/Foundation/LogCategories.h"

#include "Core/Settings.h"
#include "Export/ExportPanelTables.h"
#include "Export/OVNPaperPreview.h"
#include "OCR/OVNOcrOptionsController.h"
#include "OCR/OcrLanguageTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtDebug>

#include <cmath>

namespace vistrel {

namespace {

// Saved values are found under these texts, so changing one makes the panel fall back to its
// default for that option.
const QString kSizeWidthKey = QStringLiteral("imageExportSizeWidth");
const QString kSizeHeightKey = QStringLiteral("imageExportSizeHeight");
const QString kFormatKey = QStringLiteral("imageExportFormat");
const QString kUnitKey = QStringLiteral("imageExportUnit");
const QString kMediaKey = QStringLiteral("imageExportMedia");
const QString kKeepAspectKey = QStringLiteral("imageExportKeepAspect");
const QString kSearchableKey = QStringLiteral("imageExportSearchable");
// Shared with the text recognition window: one choice of languages for both.
const QString kOcrLanguageKey = QStringLiteral("ocrLanguage");

// In inches, the unit that applies when none is stored. Selecting a fixed paper replaces both
// sides.
constexpr double kDefaultSizeWidth = 3.5;
constexpr double kDefaultSizeHeight = 2.1;
// An index into kExportMediaTable, which is also the row in the paper chooser.
constexpr qint64 kDefaultMedia = 0;
constexpr qint64 kDefaultKeepAspect = 1;

// Lets loadDefault tell a saved 0, such as keep-aspect switched off, from a key that was never
// written.
bool isStored(const QString& key)
{
    return settingObject(key).isValid();
}

// Six significant digits hide single-precision noise: 11.7 held as 11.6999998 shows as 11.7. The
// user's locale sets the decimal sign, and fieldValue reads with the same locale.
QString lengthText(double value)
{
    return QLocale().toString(value, 'g', 6);
}

// Read as the field's single-precision value; text that is not a finite number reads as 0.
double fieldValue(const QLineEdit* field)
{
    bool ok = false;
    const float value = QLocale().toFloat(field->text().trimmed(), &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// Named for screen readers by its label, with the label as its tooltip.
void nameControl(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    control->setToolTip(name);
}

// For a tag that no item carries, findData gives -1, which leaves the chooser with nothing
// selected.
void selectTag(QComboBox* chooser, qint64 tag)
{
    chooser->setCurrentIndex(chooser->findData(tag));
}

} // namespace

// Without a language table the shared one is used. The two calls in the body cannot change places,
// because viewDidLoad fills controls that buildView creates.
OVNImageExportController::OVNImageExportController(ImageExportOwner* owner, ExportStatusSink* statusSink,
    ImageExportRunner& runner, QWidget* parent, const OcrLanguageTable* languages)
    : QWidget(parent)
    , owner_(owner)
    , statusSink_(statusSink)
    , runner_(runner)
    , languages_(languages ? *languages : OcrLanguageTable::shared())
{
    buildView();
    viewDidLoad();
}

OVNImageExportController::~OVNImageExportController()
{
    // Deleting a null pointer does nothing, so data() needs no test first.
    delete recognitionProgress_.data();
}

// Creates, places and connects the controls, but sets none of the stored values. The paper and
// language choosers stay empty until viewDidLoad fills them.
void OVNImageExportController::buildView()
{
    auto* grid = new QGridLayout(this);
    // Puts the label in column 0 and its control in column 1. The buddy link lets a shortcut in
    // the label's text move the focus to the control.
    const auto addRow = [&](int row, const QString& label, QWidget* control) {
        auto* text = new QLabel(label, this);
        text->setBuddy(control);
        grid->addWidget(text, row, 0);
        grid->addWidget(control, row, 1);
        nameControl(control, label);
    };

    exportFormatPopUpButton_ = new QComboBox(this);
    // The code travels as item data, so a format is looked up by code and not by its place in the
    // list; PDF's code of -1 could not serve as an index.
    for (const ExportFormatRow& row : kExportFormatTable)
        exportFormatPopUpButton_->addItem(QString::fromLatin1(row.name), row.code);
    addRow(0, tr("Format"), exportFormatPopUpButton_);

    exportMediaPopUpButton_ = new QComboBox(this);
    addRow(1, tr("Paper"), exportMediaPopUpButton_);

    exportWidthTextField_ = new QLineEdit(this);
    addRow(2, tr("Width"), exportWidthTextField_);
    exportHeightTextField_ = new QLineEdit(this);
    addRow(3, tr("Height"), exportHeightTextField_);

    exportUnitPopUpButton_ = new QComboBox(this);
    exportUnitPopUpButton_->addItem(tr("Inches"), kExportUnitInches);
    exportUnitPopUpButton_->addItem(tr("Centimeters"), kExportUnitCentimeters);
    exportUnitPopUpButton_->addItem(tr("Millimeters"), kExportUnitMillimeters);
    addRow(4, tr("Unit"), exportUnitPopUpButton_);

    exportSwapButton_ = new QPushButton(tr("Swap Width and Height"), this);
    nameControl(exportSwapButton_, exportSwapButton_->text());
    grid->addWidget(exportSwapButton_, 5, 1);
    exportKeepAspectButton_ = new QCheckBox(tr("Keep Aspect Ratio"), this);
    nameControl(exportKeepAspectButton_, exportKeepAspectButton_->text());
    grid->addWidget(exportKeepAspectButton_, 6, 1);

    buildSearchableRow(grid, 7);

    paperPreview_ = new OVNPaperPreview(this);
    nameControl(paperPreview_, tr("Paper Preview"));
    // Spans rows 0 to 8: seven rows of controls, then the two that buildSearchableRow fills. A
    // further row needs a larger span.
    grid->addWidget(paperPreview_, 0, 2, 9, 1);
    grid->setColumnStretch(2, 1);

    // These signals answer the user's input and are not emitted by setCurrentIndex, setText or
    // setChecked. That lets the actions refresh the controls without calling themselves again.
    connect(exportFormatPopUpButton_, &QComboBox::activated, this, &OVNImageExportController::changeFormatAction);
    connect(exportMediaPopUpButton_, &QComboBox::activated, this, &OVNImageExportController::changeMediaAction);
    connect(exportUnitPopUpButton_, &QComboBox::activated, this, &OVNImageExportController::changeUnitAction);
    connect(exportWidthTextField_, &QLineEdit::textEdited, this, &OVNImageExportController::changeWidthAction);
    connect(exportHeightTextField_, &QLineEdit::textEdited, this, &OVNImageExportController::changeHeightAction);
    connect(exportSwapButton_, &QPushButton::clicked, this, &OVNImageExportController::toggleWidthHeightAction);
    connect(exportKeepAspectButton_, &QCheckBox::clicked, this, &OVNImageExportController::changeKeepAspectAction);
}

// Fills two grid rows, the given one and the next, so anything placed below has to start at row +
// 2.
void OVNImageExportController::buildSearchableRow(QGridLayout* grid, int row)
{
    exportSearchableButton_ = new QCheckBox(tr("Searchable (recognise text)"), this);
    nameControl(exportSearchableButton_, tr("Searchable"));
    grid->addWidget(exportSearchableButton_, row, 1);

    primaryLanguagePopUpButton_ = new QComboBox(this);
    secondaryLanguagePopUpButton_ = new QComboBox(this);
    nameControl(primaryLanguagePopUpButton_, tr("Primary Language"));
    nameControl(secondaryLanguagePopUpButton_, tr("Secondary Language"));
    // Created without a parent; addLayout below hands it to the grid, which then owns it.
    auto* languages = new QHBoxLayout;
    languages->addWidget(primaryLanguagePopUpButton_);
    languages->addWidget(secondaryLanguagePopUpButton_);
    auto* label = new QLabel(tr("Languages"), this);
    label->setBuddy(primaryLanguagePopUpButton_);
    grid->addWidget(label, row + 1, 0);
    grid->addLayout(languages, row + 1, 1);

    connect(exportSearchableButton_, &QCheckBox::clicked, this, &OVNImageExportController::changeSearchableAction);
    connect(primaryLanguagePopUpButton_, &QComboBox::activated, this, &OVNImageExportController::changeLanguageAction);
    connect(
        secondaryLanguagePopUpButton_, &QComboBox::activated, this, &OVNImageExportController::changeLanguageAction);
}

// The fields are loaded first because the calls after it read them. Selecting the stored format,
// paper and unit in their choosers is left to displayOptionsForExportFormat and
// displayOptionsForExportMedia.
void OVNImageExportController::viewDidLoad()
{
    loadDefault();
    showSize();
    exportMediaPopUpButton_->clear();
    // Added in table order with no item data, so the chooser's index is itself the media index.
    for (const ExportMediaRow& row : kExportMediaTable)
        exportMediaPopUpButton_->addItem(QString::fromLatin1(row.title));
    exportKeepAspectButton_->setChecked(exportKeepAspect_ != 0);
    for (QComboBox* popup : { primaryLanguagePopUpButton_, secondaryLanguagePopUpButton_ })
        OVNOcrOptionsController::buildPopupButton(popup, languages_);
    // One stored string holds both languages. The choosers have to be filled by now, or there
    // would be no items to select.
    const auto [primary, secondary] = OcrLanguageTable::storedSelection(settingObject(kOcrLanguageKey).toString());
    OVNOcrOptionsController::selectPopupItemWithKey(primaryLanguagePopUpButton_, primary);
    OVNOcrOptionsController::selectPopupItemWithKey(secondaryLanguagePopUpButton_, secondary);
    // Comes after the choosers are filled, since it counts the primary languages to decide whether
    // recognition is possible.
    showSearchableOptions();
}

// Reads the texts the choosers show now, not the stored setting, so a new choice counts at once.
QString OVNImageExportController::searchableLanguage() const
{
    return OcrLanguageTable::specification(
        primaryLanguagePopUpButton_->currentText(), secondaryLanguagePopUpButton_->currentText());
}

// Text is recognised only into a PDF, and only with a language to recognise it in.
void OVNImageExportController::showSearchableOptions()
{
    const bool possible = exportFormat_ == kExportFormatPDF && primaryLanguagePopUpButton_->count() > 0;
    exportSearchableButton_->setEnabled(possible);
    // The tick follows the stored choice even while the box is disabled: going from PDF to PNG and
    // back leaves it as the user set it.
    exportSearchableButton_->setChecked(exportSearchable_);
    for (QComboBox* popup : { primaryLanguagePopUpButton_, secondaryLanguagePopUpButton_ })
        popup->setEnabled(possible && exportSearchable_);
}

// Each option is tested under its own key, so a partly filled store gives saved values mixed with
// defaults.
void OVNImageExportController::loadDefault()
{
    exportSizeWidth_ = isStored(kSizeWidthKey) ? settingFloat(kSizeWidthKey) : kDefaultSizeWidth;
    exportSizeHeight_ = isStored(kSizeHeightKey) ? settingFloat(kSizeHeightKey) : kDefaultSizeHeight;
    exportFormat_ = isStored(kFormatKey) ? settingInteger(kFormatKey) : kExportFormatPDF;
    exportUnit_ = isStored(kUnitKey) ? settingInteger(kUnitKey) : kExportUnitInches;
    exportMedia_ = isStored(kMediaKey) ? settingInteger(kMediaKey) : kDefaultMedia;
    exportKeepAspect_ = isStored(kKeepAspectKey) ? settingInteger(kKeepAspectKey) : kDefaultKeepAspect;
    exportSearchable_ = isStored(kSearchableKey) && settingInteger(kSearchableKey) != 0;
}

// The size is saved in the current unit, not in inches, so its two numbers mean something only
// with the unit saved beside them. The languages are absent because changeLanguageAction stores
// them itself.
void OVNImageExportController::saveDefault() const
{
    setSettingDouble(kSizeWidthKey, static_cast<float>(exportSizeWidth_));
    setSettingDouble(kSizeHeightKey, static_cast<float>(exportSizeHeight_));
    setSettingInteger(kFormatKey, exportFormat_);
    setSettingInteger(kUnitKey, exportUnit_);
    setSettingInteger(kMediaKey, exportMedia_);
    setSettingInteger(kKeepAspectKey, exportKeepAspect_);
    setSettingInteger(kSearchableKey, exportSearchable_ ? 1 : 0);
}

// Converts from exportUnit_, so the answer is right only while that field still names the unit the
// two sides are held in.
QSizeF OVNImageExportController::mediaSizeInUnit(qint64 unit) const
{
    return QSizeF(convertExportLength(exportSizeWidth_, exportUnit_, unit),
        convertExportLength(exportSizeHeight_, exportUnit_, unit));
}

void OVNImageExportController::displayOptionsForExportFormat(qint64 format)
{
    exportFormat_ = format;
    selectTag(exportFormatPopUpButton_, format);
    // With no save panel, only the field and the controls change.
    if (savePanel_)
        savePanel_->setAllowedFileTypes(exportFormatExtensions(format));
    showSearchableOptions();
}

void OVNImageExportController::displayOptionsForExportMedia(qint64 media)
{
    exportMedia_ = media;
    // An index outside the table, which a stored setting could hold, shows no selection.
    // fixedMediaSize gives nothing for it either, so it behaves like Custom.
    exportMediaPopUpButton_->setCurrentIndex(
        media >= 0 && media < exportMediaPopUpButton_->count() ? static_cast<int>(media) : -1);
    const std::optional<QSizeF> fixed = fixedMediaSize(media);
    // The table is in inches, so the unit is replaced along with the size. Custom skips this and
    // keeps the last size as a starting point: A5 and then Custom leaves 8.3 x 5.8 in the fields,
    // now open for typing.
    if (fixed) {
        exportSizeWidth_ = fixed->width();
        exportSizeHeight_ = fixed->height();
        exportUnit_ = kExportUnitInches;
    }
    // The list type is spelled out because the controls are of different classes and no common
    // type could be deduced.
    for (QWidget* control :
        std::initializer_list<QWidget*> { exportWidthTextField_, exportHeightTextField_, exportUnitPopUpButton_ })
        control->setEnabled(!fixed);
    showSize();
    selectTag(exportUnitPopUpButton_, exportUnit_);
    updatePaperSize();
}

// The sides go over in the current unit without naming it, so the preview can draw on their
// proportions but not on an absolute length.
void OVNImageExportController::updatePaperSize()
{
    paperPreview_->setPaperSize(QSizeF(exportSizeWidth_, exportSizeHeight_));
}

// Only the text is rounded; the members keep their full value, because setting the text does not
// trigger the width and height actions.
void OVNImageExportController::showSize()
{
    exportWidthTextField_->setText(lengthText(exportSizeWidth_));
    exportHeightTextField_->setText(lengthText(exportSizeHeight_));
}

void OVNImageExportController::changeFormatAction()
{
    displayOptionsForExportFormat(exportFormatPopUpButton_->currentData().toLongLong());
}

void OVNImageExportController::changeMediaAction()
{
    displayOptionsForExportMedia(exportMediaPopUpButton_->currentIndex());
}

// Leaves the text alone while the user types: a call to showSize here would rewrite a half-typed
// "3." as "3" at once. An emptied field counts as 0 until something is typed.
void OVNImageExportController::changeWidthAction()
{
    exportSizeWidth_ = fieldValue(exportWidthTextField_);
    updatePaperSize();
}

void OVNImageExportController::changeHeightAction()
{
    exportSizeHeight_ = fieldValue(exportHeightTextField_);
    updatePaperSize();
}

// Works on fixed papers too: A4 becomes 8.3 x 11.7 while its row stays selected. Choosing the row
// again brings back the table's landscape size.
void OVNImageExportController::toggleWidthHeightAction()
{
    std::swap(exportSizeWidth_, exportSizeHeight_);
    showSize();
    updatePaperSize();
}

void OVNImageExportController::changeUnitAction()
{
    const qint64 unit = exportUnitPopUpButton_->currentData().toLongLong();
    // Has to run before exportUnit_ changes, since the conversion starts from the old unit: 3.5 in
    // becomes 8.89 when centimeters are chosen. With the new unit already set, the numbers would
    // stay at 3.5.
    const QSizeF size = mediaSizeInUnit(unit);
    exportSizeWidth_ = size.width();
    exportSizeHeight_ = size.height();
    // The paper is still the same and only its numbers changed, so the preview is not told.
    exportUnit_ = unit;
    showSize();
    selectTag(exportUnitPopUpButton_, unit);
}

void OVNImageExportController::changeKeepAspectAction()
{
    exportKeepAspect_ = exportKeepAspectButton_->isChecked() ? 1 : 0;
    paperPreview_->setKeepAspect(exportKeepAspect_);
}

void OVNImageExportController::changeSearchableAction()
{
    exportSearchable_ = exportSearchableButton_->isChecked();
    // The language choosers are enabled only while the box is ticked, so they have to be refreshed
    // with it.
    showSearchableOptions();
}

// Stored right away and not in saveDefault, so the choice reaches the shared key even if this
// panel's own options are not saved.
void OVNImageExportController::changeLanguageAction()
{
    setSettingObject(kOcrLanguageKey, searchableLanguage());
}

void OVNImageExportController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    qCDebug(lcExport, "viewDidAppear");
}

void OVNImageExportController::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    qCDebug(lcExport, "viewDidDisappear");
}

} // namespace vistrel
