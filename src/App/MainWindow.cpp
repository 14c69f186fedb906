/*
 * Builds the main window and its toolbar frames in the constructor and reports window events to a
 * delegate. The content view has a single 3 x 3 grid whose cells are shared: the main view,
 * inserted later, spans all of them at the bottom, and the frames, labels and toolbar toggle lie
 * over it. Resizes and screen changes are passed on to the delegate, and a close request is put to
 * it first. Tab moves through a chain built from the frames in their order on screen instead of
 * Qt's order of creation.
 */
#include "App/MainWindow.h"

#include "App/StatusView.h"
#include "App/TabChain.h"
#include "App/ToolbarBox.h"
#include "Core/ToolbarHosting.h"
#include "Platform/Desktop/Resources.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace vistrel {

namespace {
constexpr int kTopBoxHeight = 44;
constexpr int kBottomBoxHeight = 60;
constexpr int kSideBoxWidth = 60;
constexpr QSize kButtonIconSize(28, 28);
constexpr int kTitleAllowance = 40;
constexpr int kFrameAllowance = 8;

QWidget* makeSlot(const QString& objectName, QWidget* parent)
{
    auto* slot = new QWidget(parent);
    slot->setObjectName(objectName);
    return slot;
}
} // namespace

// Members are initialised in the order in which the class declares them, not in the order of this
// list. contentView_ must therefore be declared before the frames, and the frames before the slots
// and buttons that take them as parent. The delegate is called without a null test in the event
// handlers, so it must be valid for as long as the window receives events.
MainWindow::MainWindow(MainWindowDelegate* delegate, QWidget* parent)
    : QMainWindow(parent)
    , delegate_(delegate)
    , contentView_(new QWidget(this))
    , boxTop_(new ToolbarBox(QStringLiteral("boxTop"), contentView_))
    , boxLeft_(new ToolbarBox(QStringLiteral("boxLeft"), contentView_))
    , boxBottom_(new ToolbarBox(QStringLiteral("boxBottom"), contentView_))
    , boxRight_(new ToolbarBox(QStringLiteral("boxRight"), contentView_))
    , left_pannel1_(makeSlot(QStringLiteral("left_pannel1"), boxLeft_))
    , left_pannel2_(makeSlot(QStringLiteral("left_pannel2"), boxLeft_))
    , right_pannel1_(makeSlot(QStringLiteral("right_pannel1"), boxRight_))
    , bottom_pannel1_(makeSlot(QStringLiteral("bottom_pannel1"), boxBottom_))
    , bottom_pannel2_(makeSlot(QStringLiteral("bottom_pannel2"), boxBottom_))
    , common_undo_toolbar_(makeToolbarHost(QStringLiteral("common_undo_toolbar"), Qt::Vertical, this))
    , common_drawing_toolbar_(makeToolbarHost(QStringLiteral("common_drawing_toolbar"), Qt::Vertical, this))
    , common_style_toolbar_(makeToolbarHost(QStringLiteral("common_style_toolbar"), Qt::Horizontal, this))
    , capture_bottom_toolbar_(makeToolbarHost(QStringLiteral("capture_bottom_toolbar"), Qt::Horizontal, this))
    , capture_left_toolbar_(makeToolbarHost(QStringLiteral("capture_left_toolbar"), Qt::Vertical, this))
    , btnModeCapture_(makeButton(
          QStringLiteral("btnModeCapture"), QStringLiteral("button_mode_capture.png"), tr("Capture"), boxTop_))
    , btnModePlayback_(makeButton(
          QStringLiteral("btnModePlayback"), QStringLiteral("button_mode_playback.png"), tr("Playback"), boxTop_))
    , btnModeDrawing_(makeButton(
          QStringLiteral("btnModeDrawing"), QStringLiteral("button_mode_drawing.png"), tr("Drawing Board"), boxTop_))
    , btnModeScanner_(makeButton(
          QStringLiteral("btnModeScanner"), QStringLiteral("button_mode_scanner.png"), tr("Scanner"), boxTop_))
    , btnAbout_(
          makeButton(QStringLiteral("btnAbout"), QStringLiteral("button_about.png"), tr("About Vistrel"), boxTop_))
    , hideToolbarButton_(makeButton(QStringLiteral("hideToolbarButton"), QStringLiteral("button_toolbar_hide.png"),
          tr("Hide Toolbar"), contentView_))
    , statusView_(new StatusView(contentView_))
    , debugInfo_(new QLabel(contentView_))
    , selfTimerBadge_(new QLabel(contentView_))
{
    setObjectName(QStringLiteral("window"));
    setWindowTitle(tr("Vistrel"));
    setWindowIcon(Resources::icon(QStringLiteral("vistrel.svg")));
    contentView_->setObjectName(QStringLiteral("contentView"));
    setCentralWidget(contentView_);

    const int modes[] = { 1, 2, 3, 4 };
    QToolButton* modeButtons[] = { btnModeCapture_, btnModePlayback_, btnModeDrawing_, btnModeScanner_ };
    auto* top = new QHBoxLayout(boxTop_);
    top->setContentsMargins(8, 4, 8, 4);
    for (int i = 0; i < 4; ++i) {
        modeButtons[i]->setCheckable(true);
        // The tag is the mode ID that AppDelegate::changeMode reads back from the sender, so the
        // two arrays must stay in step with each other and with the IDs in modeByID.
        modeButtons[i]->setProperty("tag", modes[i]);
        // The button carries just the name of its action; this constructor connects no click.
        modeButtons[i]->setProperty("action", QStringLiteral("changeMode"));
        modeButtons[i]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        top->addWidget(modeButtons[i]);
    }
    top->addStretch();
    top->addWidget(btnAbout_);
    // Room for the toggle, which floats over the top frame so that it stays when the frames hide.
    top->addSpacing(kButtonIconSize.width() + 16);
    boxTop_->setFixedHeight(kTopBoxHeight);

    auto* left = new QVBoxLayout(boxLeft_);
    left->setContentsMargins(4, 4, 4, 4);
    // Equal stretch gives each slot half of the height.
    left->addWidget(left_pannel1_, 1);
    left->addWidget(left_pannel2_, 1);
    boxLeft_->setFixedWidth(kSideBoxWidth);

    auto* right = new QVBoxLayout(boxRight_);
    right->setContentsMargins(4, 4, 4, 4);
    right->addWidget(right_pannel1_);
    boxRight_->setFixedWidth(kSideBoxWidth);

    auto* bottom = new QHBoxLayout(boxBottom_);
    bottom->setContentsMargins(4, 4, 4, 4);
    // The slots share the width 3 to 2: of 1000 pixels, the first gets 600 and the second 400.
    bottom->addWidget(bottom_pannel1_, 3);
    bottom->addWidget(bottom_pannel2_, 2);
    boxBottom_->setFixedHeight(kBottomBoxHeight);

    hideToolbarButton_->setProperty("action", QStringLiteral("toggleToolbarAction"));
    statusView_->hide();
    debugInfo_->setObjectName(QStringLiteral("debugInfo"));
    debugInfo_->setStyleSheet(QStringLiteral("color: #7CFC00; background: rgba(0, 0, 0, 140); padding: 2px 6px;"));
    // Mouse events pass through the label, so the picture beneath it can still be clicked and
    // drawn on there.
    debugInfo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    debugInfo_->hide();
    selfTimerBadge_->setObjectName(QStringLiteral("selfTimerBadge"));
    selfTimerBadge_->setAccessibleName(tr("Self Timer"));
    selfTimerBadge_->setToolTip(tr("Self Timer: shots taken / shots in the run"));
    selfTimerBadge_->setStyleSheet(QStringLiteral(
        "color: white; background: rgba(208, 2, 27, 210); border-radius: 9px; padding: 2px 9px; margin: 8px; "
        "font-weight: bold;"));
    selfTimerBadge_->hide();

    // Frames over the edges of the picture; the centre shows the picture through.
    auto* grid = new QGridLayout(contentView_);
    // Without margins and spacing the main view reaches the window's edges and no gap shows
    // between the frames.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(boxTop_, 0, 0, 1, 3);
    grid->addWidget(boxLeft_, 1, 0);
    grid->addWidget(boxRight_, 1, 2);
    grid->addWidget(boxBottom_, 2, 0, 1, 3);
    // This label, the debug text and the timer badge share the centre cell. Their alignment keeps
    // each at its own size in its own place; without it each would be stretched over the whole
    // cell.
    grid->addWidget(statusView_, 1, 1, Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(debugInfo_, 1, 1, Qt::AlignBottom | Qt::AlignLeft);
    grid->addWidget(selfTimerBadge_, 1, 1, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(hideToolbarButton_, 0, 0, 1, 3, Qt::AlignTop | Qt::AlignRight);
    // The centre row and column take all the spare room, so the frames stay at the edges at their
    // fixed sizes.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    // A hidden frame no longer holds its row open. The minimum keeps the 44 pixels, so the side
    // frames and the centre labels do not jump when the top frame hides.
    grid->setRowMinimumHeight(0, kTopBoxHeight);
    // The toggle shares its cells with the top frame, and the upper sibling gets the clicks.
    hideToolbarButton_->raise();
}

void MainWindow::placeWithin(QSize wanted, QRect available)
{
    // Before the window is shown its frame is unknown: room for a title bar and borders.
    const QSize frame(kFrameAllowance, kTitleAllowance + kFrameAllowance);
    // With 1024 x 768 available, the allowance of 8 x 48 leaves at most 1016 x 720, so a wanted
    // 1280 x 800 is cut to that and placed at x 0. A wanted 800 x 600 keeps its size and goes to x
    // (1024 - 800 - 8) / 2 = 108.
    const QSize size = wanted.boundedTo(available.size() - frame);
    resize(size);
    // A position of its own, or the window manager may place it partly below the screen's edge.
    move(available.x() + (available.width() - size.width() - frame.width()) / 2, available.y());
}

QToolButton* MainWindow::makeButton(
    const QString& objectName, const QString& image, const QString& label, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(Resources::icon(image));
    button->setIconSize(kButtonIconSize);
    // The default style shows the icon alone; the text appears on the mode buttons because they
    // ask for it beside the icon.
    button->setText(label);
    button->setToolTip(label);
    // AppShortcuts builds its tooltips from the accessible name, so a button without one would
    // show only its keys.
    button->setAccessibleName(label);
    button->setAutoRaise(true);
    return button;
}

void MainWindow::insertMainView(QWidget* mainView)
{
    // The cast relies on the constructor having given the content view a QGridLayout; another kind
    // of layout there would break it.
    auto* grid = static_cast<QGridLayout*>(contentView_->layout());
    grid->addWidget(mainView, 0, 0, 3, 3);
    // Adding the view to the grid makes it a child of the content view, on top of its siblings, so
    // it has to go below them or it would cover the frames.
    mainView->lower();
    mainView_ = mainView;
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // The groups stand in visiting order: the top frame with the toggle, the left frame, the
    // picture, the bottom frame and the right frame. The toggle is named beside boxTop_ because it
    // is a child of the content view and not of that frame.
    const QList<QWidget*> chain = tabChain(this,
        { { { boxTop_, hideToolbarButton_ }, Qt::Horizontal }, { { boxLeft_ }, Qt::Vertical },
            { { mainView_ }, Qt::Horizontal }, { { boxBottom_ }, Qt::Horizontal }, { { boxRight_ }, Qt::Vertical } });
    if (chain.isEmpty())
        return QMainWindow::focusNextPrevChild(next);
    // The focus reason tells the widget which way the focus came; a line edit, for example,
    // selects its text when reached by Tab.
    neighbourInChain(chain, focusWidget(), next)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void MainWindow::toggleFullScreen()
{
    // Flips the full-screen bit alone, so a maximised window is maximised again on leaving full
    // screen.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape reaches here only when the canvas had nothing to discard.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        toggleFullScreen();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The delegate may refuse, and then the window stays open. windowWillClose() is called only
    // once the close is certain, so the delegate can do its final work there.
    if (!delegate_->windowShouldClose()) {
        event->ignore();
        return;
    }
    delegate_->windowWillClose();
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    delegate_->windowDidResize();
}

bool MainWindow::event(QEvent* event)
{
    // Qt sends this when the window moves to another screen, where the pixel ratio may differ. The
    // base class still gets the event afterwards.
    if (event->type() == QEvent::ScreenChangeInternal)
        delegate_->windowDidChangeBackingProperties();
    return QMainWindow::event(event);
}

} // namespace vistrel
