#pragma once

#include <QMainWindow>

#include <array>

class QLabel;
class QToolButton;

namespace vistrel {

class StatusView;
class ToolbarBox;

// What the main window asks of its controller.
class MainWindowDelegate {
public:
    virtual ~MainWindowDelegate() = default;
    virtual bool windowShouldClose() = 0;
    virtual void windowWillClose() = 0;
    virtual void windowDidResize() = 0;
    virtual void windowDidChangeBackingProperties() = 0;
};

// The main window and everything in it that the controller does not make itself: the four
// toolbar frames with the five panel slots, the shared toolbars (empty hosts that the modes
// insert and the toolbar code fills), the mode buttons, the toolbar toggle, the status display
// and the debug line. The controller puts the main view under all of it. GUI thread only.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowDelegate* delegate, QWidget* parent = nullptr);

    // Before the window is first shown: the largest size up to `wanted` that, with room for the
    // window manager's frame, fits into the screen's available area, placed at its top middle.
    void placeWithin(QSize wanted, QRect available);

    QWidget* contentView() const { return contentView_; }
    // Puts the view under everything else, filling the content view.
    void insertMainView(QWidget* mainView);
    // Full screen for the projector, and back to the window as it was.
    void toggleFullScreen();

    ToolbarBox* boxTop() const { return boxTop_; }
    ToolbarBox* boxLeft() const { return boxLeft_; }
    ToolbarBox* boxBottom() const { return boxBottom_; }
    ToolbarBox* boxRight() const { return boxRight_; }
    std::array<ToolbarBox*, 4> boxes() const { return { boxTop_, boxLeft_, boxBottom_, boxRight_ }; }

    QWidget* left_pannel1() const { return left_pannel1_; }
    QWidget* left_pannel2() const { return left_pannel2_; }
    QWidget* right_pannel1() const { return right_pannel1_; }
    QWidget* bottom_pannel1() const { return bottom_pannel1_; }
    QWidget* bottom_pannel2() const { return bottom_pannel2_; }

    QWidget* common_undo_toolbar() const { return common_undo_toolbar_; }
    QWidget* common_drawing_toolbar() const { return common_drawing_toolbar_; }
    QWidget* common_style_toolbar() const { return common_style_toolbar_; }
    QWidget* capture_bottom_toolbar() const { return capture_bottom_toolbar_; }
    QWidget* capture_left_toolbar() const { return capture_left_toolbar_; }

    QToolButton* btnModeCapture() const { return btnModeCapture_; }
    QToolButton* btnModePlayback() const { return btnModePlayback_; }
    QToolButton* btnModeDrawing() const { return btnModeDrawing_; }
    QToolButton* btnModeScanner() const { return btnModeScanner_; }
    QToolButton* btnAbout() const { return btnAbout_; }
    QToolButton* hideToolbarButton() const { return hideToolbarButton_; }

    StatusView* statusView() const { return statusView_; }
    QLabel* debugInfo() const { return debugInfo_; }
    // The self timer's "2 / 5" while its run goes on with its window closed.
    QLabel* selfTimerBadge() const { return selfTimerBadge_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    // Tab runs top → left → picture → bottom → right, whichever toolbars the mode has put in
    // the frames and in whatever order they were made.
    bool focusNextPrevChild(bool next) override;

private:
    QToolButton* makeButton(const QString& objectName, const QString& image, const QString& label, QWidget* parent);

    MainWindowDelegate* delegate_;
    QWidget* contentView_;
    QWidget* mainView_ = nullptr;
    ToolbarBox* boxTop_;
    ToolbarBox* boxLeft_;
    ToolbarBox* boxBottom_;
    ToolbarBox* boxRight_;
    QWidget* left_pannel1_;
    QWidget* left_pannel2_;
    QWidget* right_pannel1_;
    QWidget* bottom_pannel1_;
    QWidget* bottom_pannel2_;
    QWidget* common_undo_toolbar_;
    QWidget* common_drawing_toolbar_;
    QWidget* common_style_toolbar_;
    QWidget* capture_bottom_toolbar_;
    QWidget* capture_left_toolbar_;
    QToolButton* btnModeCapture_;
    QToolButton* btnModePlayback_;
    QToolButton* btnModeDrawing_;
    QToolButton* btnModeScanner_;
    QToolButton* btnAbout_;
    QToolButton* hideToolbarButton_;
    StatusView* statusView_;
    QLabel* debugInfo_;
    QLabel* selfTimerBadge_;
};

} // namespace vistrel
