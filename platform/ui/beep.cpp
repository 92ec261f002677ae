/*
 * Routes each beep to the recorder in g_beepRecorder or else to Qt; recorders chain through
 * m_previous and must end newest first.
 */
#include "platform/ui/beep.h"

#include <QApplication>

namespace qb {

namespace {
BeepRecorder *g_beepRecorder = nullptr;
}

void MessageBeep(unsigned type)
{
    if (g_beepRecorder) {
        g_beepRecorder->m_beeps.push_back(type);
        return;
    }
    QApplication::beep();
}

BeepRecorder::BeepRecorder() : m_previous(g_beepRecorder)
{
    g_beepRecorder = this;
}

BeepRecorder::~BeepRecorder()
{
    g_beepRecorder = m_previous;
}

} // namespace qb
