#pragma once
// Windows-1252, the ANSI code page of the machines the program's files are
// written on. Our own table rather than Qt's ICU converter: it maps every byte
// (the five unassigned ones to the C1 controls, as Windows does), so a file
// rewritten keeps its other lines byte for byte, and it is there on every
// build of Qt, also those made without ICU.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

QString fromWindows1252(QByteArrayView bytes);

// Characters the code page lacks become "?", one for a surrogate pair, as the
// conversion to ANSI does.
QByteArray toWindows1252(QStringView text);

}  // namespace platform
