#pragma once

#include <QString>

class QLabel;

namespace vistrel {

// Shows the text in a label that has a name of its own ("Recording Time") and gives it to
// screen readers as the label's description: the accessible name of a named label is its name,
// so its text ("00:01:23") would not be read at all. GUI thread only.
void setLabelReading(QLabel* label, const QString& text);

} // namespace vistrel
