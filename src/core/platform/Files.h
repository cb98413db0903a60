#pragma once
// Whole-file writes that never leave a file half-written.

#include <QByteArray>
#include <QString>

namespace platform {

// Writes bytes beside path, then renames the new file over the old one: path
// holds the old content or the new, whole. False when the new file could not
// be written; the old one is then left as it was.
bool replaceFile(const QString& path, const QByteArray& bytes);

}  // namespace platform
