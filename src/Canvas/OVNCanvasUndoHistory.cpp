/*
 * Wraps a QUndoStack whose steps save pixels just before they change. The caller first registers a
 * step, then announces each rectangle through willChangeRect() before writing to it, and the
 * newest step, openStep_, saves the old content. Steps pushed within a group gather in one stack
 * macro, so a single undo takes them all back. The stack owns the steps; undo(), redo() and
 * clear() let go of openStep_, and later writes are saved only once a new step is registered.
 */
#include "Canvas/OVNCanvasUndoHistory.h"

#include "Canvas/OVNCanvasUndoStep.h"

namespace vistrel {

namespace {
// A macro is a plain QUndoCommand with the steps as its children, hence the cast and the
// recursion.
qsizetype commandBytes(const QUndoCommand* command)
{
    qsizetype total = 0;
    if (const auto* step = dynamic_cast<const OVNCanvasUndoStep*>(command)) {
        total += step->bytes();
    }
    for (int i = 0; i < command->childCount(); ++i) {
        total += commandBytes(command->child(i));
    }
    return total;
}
} // namespace

OVNCanvasUndoHistory::OVNCanvasUndoHistory(OVNCanvasBitmap* bitmap, QObject* parent)
    : QObject(parent)
    , bitmap_(bitmap)
{
    // QUndoStack accepts a limit only while it is empty, so this cannot move to a later point.
    stack_.setUndoLimit(kUndoLimit);
    connect(&stack_, &QUndoStack::canUndoChanged, this, &OVNCanvasUndoHistory::undoStatusChanged);
    connect(&stack_, &QUndoStack::canRedoChanged, this, &OVNCanvasUndoHistory::undoStatusChanged);
}

OVNCanvasUndoHistory::~OVNCanvasUndoHistory() = default;

void OVNCanvasUndoHistory::registerUndoImage()
{
    push(new OVNCanvasUndoStep(bitmap_, OVNCanvasUndoStep::Kind::Tiles));
}

void OVNCanvasUndoHistory::registerWholeImage()
{
    push(new OVNCanvasUndoStep(bitmap_, OVNCanvasUndoStep::Kind::WholeImage));
}

void OVNCanvasUndoHistory::push(OVNCanvasUndoStep* step)
{
    // The first step opens the macro, not beginGroup(), so an event that records nothing leaves no
    // empty entry to undo.
    if (groupDepth_ > 0 && !macroOpen_) {
        stack_.beginMacro(QStringLiteral("canvas"));
        macroOpen_ = true;
    }
    stack_.push(step);
    openStep_ = step;
    emit undoStatusChanged();
}

void OVNCanvasUndoHistory::willChangeRect(const QRect& rect)
{
    if (openStep_) {
        openStep_->saveTilesInRect(rect, kTileSide);
    }
}

void OVNCanvasUndoHistory::beginGroup()
{
    ++groupDepth_;
}

void OVNCanvasUndoHistory::endGroup()
{
    if (groupDepth_ == 0) {
        return;
    }
    // Only the outermost end closes the macro: going from depth 2 to 1 keeps it open for further
    // steps.
    if (--groupDepth_ == 0 && macroOpen_) {
        macroOpen_ = false;
        stack_.endMacro();
        emit undoStatusChanged();
    }
}

bool OVNCanvasUndoHistory::canUndo() const
{
    return stack_.canUndo();
}

bool OVNCanvasUndoHistory::canRedo() const
{
    return stack_.canRedo();
}

void OVNCanvasUndoHistory::closeOpenStep()
{
    openStep_ = nullptr;
}

void OVNCanvasUndoHistory::undo()
{
    // QUndoStack cannot undo in the middle of a macro, so the call is ignored until the group
    // ends.
    if (macroOpen_) {
        return;
    }
    closeOpenStep();
    stack_.undo();
    emit undoStatusChanged();
}

void OVNCanvasUndoHistory::redo()
{
    if (macroOpen_) {
        return;
    }
    closeOpenStep();
    stack_.redo();
    emit undoStatusChanged();
}

void OVNCanvasUndoHistory::clear()
{
    // Has to precede stack_.clear(), which deletes the step that openStep_ points to. groupDepth_
    // stays as it is, so a step pushed later in the same group opens a new macro.
    closeOpenStep();
    if (macroOpen_) {
        macroOpen_ = false;
        stack_.endMacro();
    }
    stack_.clear();
    emit undoStatusChanged();
}

int OVNCanvasUndoHistory::undoCount() const
{
    return stack_.index();
}

qsizetype OVNCanvasUndoHistory::memoryBytes() const
{
    qsizetype total = 0;
    // Runs up to count() and not index(), so undone entries waiting for a redo are included.
    for (int i = 0; i < stack_.count(); ++i) {
        total += commandBytes(stack_.command(i));
    }
    return total;
}

} // namespace vistrel
