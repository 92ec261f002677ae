#pragma once
// Mouse actions for widget tests that leave no button held.
#include <QPoint>
#include <QTest>

namespace qb::test {

// A double click as the mouse makes it: QTest's own ends on the second press
// and leaves the button held for every later test of the binary, which then
// sees a held button in each key's shift state.
inline void doubleClick(QWidget *w, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {},
                        QPoint pos = QPoint())
{
    QTest::mouseDClick(w, button, modifiers, pos);
    QTest::mouseRelease(w, button, modifiers, pos);
}

} // namespace qb::test
