#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QFrame;
class QToolButton;

namespace vistrel {

class OVNModeScanner;

// The scanner's four toolbars and the popover of the enhancement panel, with their buttons
// wired to the mode's actions. Take Photo answers Space, Straighten Enter and Back to Camera
// Esc, except while a text field or the canvas's text editor has the keyboard: those keys are
// then theirs. GUI thread only.
class ScannerToolbars : public QObject {
    Q_OBJECT
public:
    ScannerToolbars(OVNModeScanner& mode, QWidget* window);
    ~ScannerToolbars() override;

    QWidget* scanner_capture_toolbar() const { return capture_; }
    QWidget* scanner_perspective_toolbar() const { return perspective_; }
    QWidget* scanner_enhance_toolbar() const { return enhance_; }
    QWidget* scanner_enhance_toolbar2() const { return enhance2_; }
    // Holds the panel given to showPopover() while it is shown.
    QFrame* enhancePopover() const { return popover_; }

    // Shows the panel beside the sender's right edge.
    void showPopover(QWidget* panel, QWidget* sender);
    // Recognition and export need a page, and one render at a time.
    void setPageActionsEnabled(bool enabled);
    // While the mode is open the shortcut keys are watched for text editors.
    void setShortcutsWatched(bool watched);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* addButton(QWidget* toolbar, const QString& label, const QString& image, int tag);
    static bool editsText(QObject* receiver);

    QPointer<QWidget> capture_;
    QPointer<QWidget> perspective_;
    QPointer<QWidget> enhance_;
    QPointer<QWidget> enhance2_;
    QPointer<QFrame> popover_;
    QPointer<QToolButton> recognize_;
    QPointer<QToolButton> export_;
    bool watching_ = false;
};

} // namespace vistrel
