/*
 * Leads a modal showing either into the dialog's own exec loop or to the current ModalRecorder. A
 * recorder makes itself current when built and hands the place back to its predecessor when
 * destroyed, so recorders nest and must end in reverse order. Its run shows the window, notes its
 * data, asks the handler and then ends the showing.
 */
#include "platform/ui/modal.h"

#include <QDialog>
#include "platform/ui/form.h"

namespace qb {

namespace {
ModalRecorder *g_modalRecorder = nullptr;
}

int runModal(QDialog &window)
{
    if (g_modalRecorder)
        return g_modalRecorder->run(window);
    return window.exec();
}

ModalRecorder::ModalRecorder(Handler handler)
    : m_handler(std::move(handler)), m_previous(g_modalRecorder)
{
    g_modalRecorder = this;
}

ModalRecorder::~ModalRecorder()
{
    g_modalRecorder = m_previous;
}

std::vector<QString> ModalRecorder::classNames() const
{
    std::vector<QString> names;
    for (const Showing &s : m_showings)
        names.push_back(s.className);
    return names;
}

int ModalRecorder::run(QDialog &window)
{
    // The handler may delete the window; the pointer is then null, and the handler's answer stands
    // as the result.
    QPointer<QDialog> guard(&window);
    auto *form = qobject_cast<TForm3D *>(&window);
    window.show();
    Showing showing;
    showing.window = &window;
    showing.className = QString::fromLatin1(window.metaObject()->className());
    showing.objectName = window.objectName();
    showing.caption = window.windowTitle();
    if (form) {
        showing.frame = QRect(form->Left(), form->Top(), form->Width(), form->Height());
    } else {
        const QMargins m = frameMargins(&window);
        // x() and y() include the frame, width() and height() do not: 300 wide with side margins
        // of 4 is recorded as 308.
        showing.frame = QRect(window.x(), window.y(), window.width() + m.left() + m.right(),
                              window.height() + m.top() + m.bottom());
    }
    const size_t index = m_showings.size();
    // Recorded before the handler runs, so this window comes ahead of those the handler opens. The
    // index stays valid when the vector grows, where a reference would not.
    m_showings.push_back(showing);

    const int answer = m_handler ? m_handler(window) : int(mrCancel);
    int result = answer;
    if (guard) {
        if (form) {
            // A result the handler has already set on the form wins over its answer.
            if (form->isVisible() && form->ModalResult() == mrNone && answer != mrNone)
                form->setModalResult(answer);
            if (form->isVisible())
                form->tryEndModal();
            result = form->ModalResult();
            if (form->isVisible())
                form->hide();
        } else {
            if (window.isVisible() && answer != mrNone)
                window.done(answer);
            if (window.isVisible())
                window.hide();
            // Read from the dialog: a handler that called accept() itself and returned 0 still
            // gives 1.
            result = window.result();
        }
    }
    // The handler may have shown further windows, which recorded themselves.
    m_showings[index].result = result;
    return result;
}

} // namespace qb
