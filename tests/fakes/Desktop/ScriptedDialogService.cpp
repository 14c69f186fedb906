/*
 * Answers dialog requests from queues filled by a test and logs each request. A call first stores
 * its request, then goes through opened(), which notes the parent and runs whileOpen, and only
 * then takes its answer. The callback can therefore inspect the request just made and still queue
 * the answer to it.
 */
#include "fakes/Desktop/ScriptedDialogService.h"

namespace vistrel::test {

namespace {
template <typename T> T take(std::deque<T>& answers, const T& fallback)
{
    if (answers.empty())
        return fallback;
    // Copied before pop_front(), which destroys the queued element.
    const T answer = answers.front();
    answers.pop_front();
    return answer;
}

class RecordedFileTypes final : public SavePanelControl {
public:
    explicit RecordedFileTypes(std::vector<QStringList>& record)
        : record_(record)
    {
    }
    void setAllowedFileTypes(const QStringList& types) override { record_.push_back(types); }

private:
    std::vector<QStringList>& record_;
};
} // namespace

ScriptedDialogService::ScriptedDialogService()
{
    setDialogService(this);
}

ScriptedDialogService::~ScriptedDialogService()
{
    setDialogService(nullptr);
}

// whileOpen also runs for a dialog opened from inside it, so such a callback must end its own
// recursion. The inner dialog takes its answer before the outer one.
void ScriptedDialogService::opened(QWidget* parent)
{
    parents.push_back(parent);
    if (whileOpen)
        whileOpen();
}

int ScriptedDialogService::runAlert(QWidget* parent, const AlertRequest& request)
{
    alerts.push_back(request);
    opened(parent);
    // Three buttons give 2, and an alert without buttons gives 0. Scripted answers are not checked
    // against this range.
    const int last = request.buttons.isEmpty() ? 0 : static_cast<int>(request.buttons.size()) - 1;
    return take(alertAnswers, last);
}

void ScriptedDialogService::presentError(QWidget* parent, const ErrorReport& error)
{
    errors.push_back(error);
    opened(parent);
}

std::optional<QString> ScriptedDialogService::runSavePanel(QWidget* parent, const SavePanelRequest& request)
{
    savePanels.push_back(request);
    opened(parent);
    return take(savePanelAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedDialogService::runSavePanelWithAccessory(
    QWidget* parent, const AccessorySavePanelRequest& request)
{
    accessoryPanels.push_back(request);
    // The control lives on this stack frame, so the accessory may use it only until this call
    // returns.
    RecordedFileTypes control(accessoryFileTypes);
    if (request.accessory)
        request.accessory->savePanelDidOpen(control);
    opened(parent);
    // Both kinds of save panel draw from the same queue. The answer is fixed before the accessory
    // hears that the panel closed.
    std::optional<QString> answer = take(savePanelAnswers, std::optional<QString>());
    if (request.accessory)
        request.accessory->savePanelDidClose();
    return answer;
}

QStringList ScriptedDialogService::runOpenPanel(QWidget* parent, const OpenPanelRequest& request)
{
    openPanels.push_back(request);
    opened(parent);
    return take(openPanelAnswers, QStringList());
}

} // namespace vistrel::test
