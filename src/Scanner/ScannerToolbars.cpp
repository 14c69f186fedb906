/*
 * Builds the scanner's toolbars and the enhancement popover, and forwards each button to the mode
 * with the button itself as sender, apart from the page edge toggle, which passes its state. The
 * constructor makes and wires everything; afterwards the mode shows panels, enables the page
 * actions and switches the key watch on and off. While the watch is on, an event filter on the
 * whole application looks at shortcut keys before they act and leaves them to a text editor that
 * has the keyboard.
 */
#include "Scanner/ScannerToolbars.h"

#include "Core/ToolbarHosting.h"
#include "Platform/Desktop/Resources.h"
#include "Scanner/OVNModeScanner.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <QToolButton>

namespace vistrel {

namespace {
constexpr QSize kIconSize(28, 28);

QWidget* makeToolbar(const char* name, QWidget* window)
{
    return makeToolbarHost(QString::fromLatin1(name), Qt::Vertical, window);
}

void finish(QWidget* toolbar)
{
    // The stretch takes up the spare height, so the buttons stay together at the top. It must come
    // after the last button, or later ones would land below the gap.
    static_cast<QBoxLayout*>(toolbar->layout())->addStretch(1);
}

// These are the keys given to buttons in the constructor. A new button shortcut that a text editor
// also needs has to be added here, or typing it would press the button.
bool isShortcutKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
} // namespace

ScannerToolbars::ScannerToolbars(OVNModeScanner& mode, QWidget* window)
    : capture_(makeToolbar("scanner_capture_toolbar", window))
    , perspective_(makeToolbar("scanner_perspective_toolbar", window))
    , enhance_(makeToolbar("scanner_enhance_toolbar", window))
    , enhance2_(makeToolbar("scanner_enhance_toolbar2", window))
    , popover_(new QFrame(window, Qt::Popup))
{
    QToolButton* take = addButton(capture_, tr("Take Photo"), QStringLiteral("button_snapshoot.png"), 0);
    take->setShortcut(Qt::Key_Space);
    // The mode is the context object here and in the connections to it below, so Qt drops them
    // when the mode is destroyed and no click reaches a dead reference.
    connect(take, &QToolButton::clicked, &mode, [&mode, take] { mode.takePhotoFromCamera(take); });
    QToolButton* open = addButton(capture_, tr("Open Image"), QStringLiteral("button_openfile.png"), 0);
    connect(open, &QToolButton::clicked, &mode, [&mode, open] { mode.takePhotoFromFile(open); });

    QToolButton* whole = addButton(perspective_, tr("Whole Picture"), QStringLiteral("button_scan_whole.png"), 0);
    connect(whole, &QToolButton::clicked, &mode, [&mode, whole] { mode.makeCropAll(whole); });
    QToolButton* reset
        = addButton(perspective_, tr("Reset Corners"), QStringLiteral("button_scan_resetcorners.png"), 0);
    connect(reset, &QToolButton::clicked, &mode, [&mode, reset] { mode.resetCorners(reset); });
    QToolButton* find = addButton(perspective_, tr("Find Page Edges"), QStringLiteral("button_scan_findedges.png"), 0);
    find->setCheckable(true);
    // Set before the connection is made, so showing the stored choice does not call
    // setFindPageEdges() in return.
    find->setChecked(OVNModeScanner::findPageEdges());
    connect(find, &QToolButton::toggled, &mode, [&mode](bool on) { mode.setFindPageEdges(on); });
    QToolButton* straighten
        = addButton(perspective_, tr("Straighten"), QStringLiteral("button_scan_straighten.png"), 0);
    straighten->setShortcut(Qt::Key_Return);
    // The keypad's Enter too; a button has one shortcut of its own.
    auto* keypadEnter = new QShortcut(QKeySequence(Qt::Key_Enter), straighten);
    // Going through the button makes the keypad behave like Return: the button shows the press,
    // emits clicked, and does nothing while disabled.
    connect(keypadEnter, &QShortcut::activated, straighten, [straighten] { straighten->animateClick(); });
    connect(straighten, &QToolButton::clicked, &mode, [&mode, straighten] { mode.makePerpectiveCorrect(straighten); });

    // Both buttons call the same action and differ in their tag: −1 for left, 1 for right.
    for (int tag : { -1, 1 }) {
        QToolButton* rotate = tag < 0
            ? addButton(enhance_, tr("Rotate Left"), QStringLiteral("button_scan_rotateleft.png"), tag)
            : addButton(enhance_, tr("Rotate Right"), QStringLiteral("button_scan_rotateright.png"), tag);
        connect(rotate, &QToolButton::clicked, &mode, [&mode, rotate] { mode.changeRotateAction(rotate); });
    }
    QToolButton* enhance = addButton(enhance_, tr("Enhance"), QStringLiteral("button_imagetune.png"), 0);
    connect(enhance, &QToolButton::clicked, &mode, [&mode, enhance] { mode.showImageEnhancePopoverAction(enhance); });

    recognize_ = addButton(enhance2_, tr("Recognize Text"), QStringLiteral("button_scan_ocr.png"), 0);
    connect(recognize_, &QToolButton::clicked, &mode, [&mode, this] { mode.teseractAction(recognize_); });
    export_ = addButton(enhance2_, tr("Export Page"), QStringLiteral("button_scan_export.png"), 0);
    connect(export_, &QToolButton::clicked, &mode, [&mode, this] { mode.exportAction(export_); });

    // Two buttons get Esc, one on each toolbar. Qt clicks neither when a shortcut fits two
    // visible, enabled buttons of the active window, so these toolbars should not be shown
    // together.
    for (QWidget* toolbar : { perspective_.data(), enhance2_.data() }) {
        QToolButton* back = addButton(
            toolbar, tr("Back to Camera"), QStringLiteral("button_mode_capture.png"), OVNModeScanner::kUIModeCapture);
        back->setShortcut(Qt::Key_Escape);
        connect(back, &QToolButton::clicked, &mode, [&mode, back] { mode.gotoMode(back); });
    }
    for (QWidget* toolbar : { capture_.data(), perspective_.data(), enhance_.data(), enhance2_.data() })
        finish(toolbar);

    popover_->setObjectName(QStringLiteral("enhancePopover"));
    popover_->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popover_);
    layout->setContentsMargins(8, 8, 8, 8);
}

ScannerToolbars::~ScannerToolbars()
{
    setShortcutsWatched(false);
    // The pointers are QPointers, so a toolbar already deleted with the window reads as null here,
    // and deleting null does nothing. This lets the window and this object go in either order.
    for (QWidget* owned : { capture_.data(), perspective_.data(), enhance_.data(), enhance2_.data(),
             static_cast<QWidget*>(popover_.data()) })
        delete owned;
}

QToolButton* ScannerToolbars::addButton(QWidget* toolbar, const QString& label, const QString& image, int tag)
{
    auto* button = new QToolButton(toolbar);
    button->setIcon(Resources::icon(image));
    button->setIconSize(kIconSize);
    button->setText(label);
    button->setToolTip(label);
    button->setAccessibleName(label);
    // The tag travels as a dynamic property, so an action that receives the button as its sender
    // can read it from there.
    button->setProperty("tag", tag);
    // A click must not take the keyboard from the canvas or an open text editor.
    button->setFocusPolicy(Qt::NoFocus);
    toolbar->layout()->addWidget(button);
    return button;
}

void ScannerToolbars::showPopover(QWidget* panel, QWidget* sender)
{
    if (!panel)
        return;
    // A panel is moved into the popover the first time only; later calls find it there already.
    if (panel->parentWidget() != popover_) {
        panel->setParent(popover_);
        popover_->layout()->addWidget(panel);
    }
    // Changing the parent hides a widget, so the panel has to be shown explicitly.
    panel->show();
    // Sized before it is placed, because the limits below use the popover's width and height.
    popover_->adjustSize();
    QPoint at = sender ? sender->mapToGlobal(QPoint(sender->width(), 0)) : QCursor::pos();
    if (const QScreen* screen = sender ? sender->screen() : nullptr) {
        const QRect room = screen->availableGeometry();
        // Keeps the popover on the screen: with the room ending at y = 1079 and a popover 300
        // high, its top goes no lower than 779. Without a sender there is no screen to ask, and
        // the cursor position is used as it is.
        at.setY(std::min(at.y(), room.bottom() - popover_->height()));
        at.setX(std::min(at.x(), room.right() - popover_->width()));
    }
    popover_->move(at);
    popover_->show();
}

void ScannerToolbars::setPageActionsEnabled(bool enabled)
{
    for (QToolButton* button : { recognize_.data(), export_.data() }) {
        if (button)
            button->setEnabled(enabled);
    }
}

void ScannerToolbars::setShortcutsWatched(bool watched)
{
    // The application object may already be gone at shutdown. An unchanged state returns early, so
    // the filter is installed and removed once per change.
    if (watched == watching_ || !qApp)
        return;
    watching_ = watched;
    if (watched)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool ScannerToolbars::editsText(QObject* receiver)
{
    if (qobject_cast<QLineEdit*>(receiver) || qobject_cast<QTextEdit*>(receiver)
        || qobject_cast<QPlainTextEdit*>(receiver) || qobject_cast<QAbstractSpinBox*>(receiver))
        return true;
    // Text on a canvas is edited in a graphics item, which is no QObject receiver of keys in its
    // own right as far as widgets go: the view gets them. So the scene's focus item is examined.
    const auto* view = qobject_cast<QGraphicsView*>(receiver);
    const auto* text
        = view && view->scene() ? qgraphicsitem_cast<QGraphicsTextItem*>(view->scene()->focusItem()) : nullptr;
    // A text item can have the focus without being edited; then the keys still belong to the
    // buttons.
    return text && (text->textInteractionFlags() & Qt::TextEditable);
}

bool ScannerToolbars::eventFilter(QObject* watched, QEvent* event)
{
    // Accepting the override hands the key to the editor instead of the shortcut.
    if (event->type() == QEvent::ShortcutOverride && isShortcutKey(static_cast<QKeyEvent*>(event)->key())
        && editsText(watched)) {
        event->accept();
        // Only the override event ends here. The key press that follows is an event of its own and
        // reaches the editor.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vistrel
