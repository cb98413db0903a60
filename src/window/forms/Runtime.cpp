/*
 * Runs pending events on request and keeps the program-wide pointer, remembering the last one set.
 */
#include "forms/Runtime.h"

#include <QApplication>

namespace forms {

namespace {
Pointer current = Pointer::Default;
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void setScreenPointer(Pointer pointer) {
    // Qt stacks override cursors, so a repeated Hourglass must not push a second one.
    if (pointer == current) return;
    current = pointer;
    if (pointer == Pointer::Hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

Pointer screenPointer() { return current; }

}  // namespace forms
