/*
 * Converts between integers and zero-padded decimal text, and serves as the validator of a line
 * edit. While the user types, validate() judges the text through isPartialStringValid(), which
 * applies the limits. When editing finishes, the handler from attachTo() runs fixup(), which
 * parses the text and writes it back padded; this conversion does not look at the limits.
 */
#include "Widgets/OVNIntegerFormatter.h"

#include <QApplication>
#include <QLineEdit>
#include <cmath>
#include <optional>

namespace vistrel {

namespace {

// The text as one integer with optional white space around it and an optional sign.
std::optional<int> readInteger(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> numberValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Bool:
        // The 32-bit value, as a C int conversion gives it.
        return int(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return std::nullopt;
        // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
        return int(std::trunc(number));
    }
    default:
        return std::nullopt;
    }
}

} // namespace

OVNIntegerFormatter::OVNIntegerFormatter(QObject* parent)
    : QValidator(parent)
{
}

QString OVNIntegerFormatter::stringForObjectValue(const QVariant& value) const
{
    const std::optional<int> number = numberValue(value);
    if (!number)
        return {};
    // Widened to 64 bits first, because the smallest int, -2147483648, has no positive counterpart
    // in 32 bits.
    const QString digits = QString::number(std::abs(qint64(*number)));
    const QString sign = *number < 0 ? QStringLiteral("-") : QString();
    // The sign counts toward size_: with size_ 4, -7 needs 4 - 2 = 2 zeros and gives "-007". A
    // longer number makes this negative, which adds no zeros and cuts no digits.
    const int padding = size_ - int(sign.size() + digits.size());
    return sign + QString(std::max(padding, 0), QLatin1Char('0')) + digits;
}

bool OVNIntegerFormatter::getObjectValueForStringErrorDescription(int* value, const QString& text, QString* error) const
{
    if (text.isEmpty()) {
        if (value)
            *value = min_;
        return true;
    }
    const std::optional<int> number = readInteger(text);
    if (!number) {
        if (error)
            *error = QStringLiteral("Couldn\u2019t convert to integer");
        return false;
    }
    if (value)
        *value = *number;
    return true;
}

bool OVNIntegerFormatter::isPartialStringValid(const QString& partial) const
{
    if (partial.isEmpty())
        return true;
    const std::optional<int> number = readInteger(partial);
    return number && *number >= min_ && *number <= max_;
}

QValidator::State OVNIntegerFormatter::validate(QString& input, int&) const
{
    if (isPartialStringValid(input))
        return Acceptable;
    QApplication::beep();
    return Invalid;
}

void OVNIntegerFormatter::fixup(QString& input) const
{
    // Text that does not parse stays as it is, while an empty one becomes min_ in padded form.
    int value = 0;
    if (getObjectValueForStringErrorDescription(&value, input, nullptr))
        input = stringForObjectValue(value);
}

void OVNIntegerFormatter::attachTo(QLineEdit* field)
{
    // The field does not take ownership of its validator, so the formatter's lifetime is up to its
    // creator or parent.
    field->setValidator(this);
    connect(field, &QLineEdit::editingFinished, this, [this, field] {
        QString text = field->text();
        fixup(text);
        // setText() clears the undo history and moves the cursor, so text already in form is left
        // alone.
        if (text != field->text())
            field->setText(text);
    });
}

} // namespace vistrel
