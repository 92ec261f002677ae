#pragma once
// The modal-window seam. Every modal showing of a window of our own goes
// through runModal: the program runs the window's nested loop (exec), tests
// install a ModalRecorder whose handler acts on the shown window instead.
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QDialog;

namespace qb {

// Shows the window modally and returns its modal result. Through the seam:
// QDialog::exec() in the program. TForm3D::ShowModal comes here too.
int runModal(QDialog &window);

// While one exists, runModal shows the window without a nested loop, calls
// the handler with it and ends the showing: when the handler left the window
// open, with the result it returned (through the window's close rules, so a
// TForm3D's close query and close handler run); a window still open after
// that is hidden. Without a handler every window is answered with mrCancel.
class ModalRecorder {
public:
    using Handler = std::function<int(QDialog &window)>;
    struct Showing {
        QPointer<QDialog> window;
        QString className;  // the window's C++ class (metaObject()->className())
        QString objectName;
        QString caption;    // window title when it was shown
        QRect frame;        // frame geometry when it was shown (layer frame)
        int result = 0;     // what runModal returned
    };

    explicit ModalRecorder(Handler handler = {});
    ~ModalRecorder();
    ModalRecorder(const ModalRecorder &) = delete;
    ModalRecorder &operator=(const ModalRecorder &) = delete;

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    const std::vector<Showing> &showings() const { return m_showings; }
    int count() const { return static_cast<int>(m_showings.size()); }
    std::vector<QString> classNames() const;
    void clear() { m_showings.clear(); }

private:
    friend int runModal(QDialog &);
    int run(QDialog &window);
    Handler m_handler;
    std::vector<Showing> m_showings;
    ModalRecorder *m_previous;
};

} // namespace qb
