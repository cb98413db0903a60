// Compiled with the core's flags by the test core_has_no_widgets, which wants
// the second include to fail: Qt Core is there, widgets are not.
#include <QtCore/QString>
#include <QtWidgets/QWidget>

QString probe() { return QWidget().windowTitle(); }
