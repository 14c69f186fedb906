#pragma once

#include <QString>
#include <QValidator>
#include <QVariant>

class QLineEdit;

namespace vistrel {

// Integer entry with limits and zero padding. As a validator it refuses, with the system beep,
// any keystroke that would leave the field holding something other than an integer within
// min...max (an empty field is allowed and reads as min). GUI thread only.
class OVNIntegerFormatter : public QValidator {
    Q_OBJECT
public:
    explicit OVNIntegerFormatter(QObject* parent = nullptr);

    int min() const { return min_; }
    void setMin(int min) { min_ = min; }
    int max() const { return max_; }
    void setMax(int max) { max_ = max; }
    // Digits shown: shorter numbers are padded on the left with zeros (after any sign).
    int size() const { return size_; }
    void setSize(int size) { size_ = size; }

    // The integer value of a number in decimal, zero-padded to size(); a null string for
    // anything that is not a number.
    QString stringForObjectValue(const QVariant& value) const;
    // An empty text gives min(); otherwise the whole text, white space around it allowed, must be
    // one integer. On failure *error (when given) says "Couldn’t convert to integer".
    bool getObjectValueForStringErrorDescription(int* value, const QString& text, QString* error) const;
    // Whether a text being typed may stand: empty, or an integer within min...max.
    bool isPartialStringValid(const QString& partial) const;

    // QValidator: refuses (and beeps) what isPartialStringValid() refuses.
    State validate(QString& input, int& position) const override;
    // Shows the field's value in the formatter's form, for a field that lost focus.
    void fixup(QString& input) const override;

    // Installs the formatter on the field and rewrites its text in the padded form whenever the
    // editing finishes.
    void attachTo(QLineEdit* field);

private:
    int min_ = 0;
    int max_ = 0;
    int size_ = 0;
};

} // namespace vistrel
