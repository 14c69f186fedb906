/*
 * Sets one string as both label text and accessible description, keeping them equal.
 */
#include "Widgets/LabelReading.h"

#include <QLabel>

namespace vistrel {

void setLabelReading(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleDescription(text);
}

} // namespace vistrel
