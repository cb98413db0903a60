#pragma once
// INI files with the semantics of the platform's profile routines
// (GetPrivateProfileString / WritePrivateProfileString): Windows-1252 text,
// section and key names compared without regard to case, blanks around names
// and values ignored, values cut to the buffer size less one. Any thread may
// call them: each thread reads through its own parsed copies, and a write by
// one thread is seen by every thread's next read.

#include <QString>

namespace platform {

// Copies into out the value of key in section of file, or def when the file,
// section or key is missing; at most size - 1 characters. Returns the number
// of characters placed in out.
int getPrivateProfileString(const QString& section, const QString& key, const QString& def,
                            QString& out, int size, const QString& file);

// Writes key=value into section of file, creating what is missing. The file is
// replaced atomically: an interrupted or failed write leaves the old file whole.
// Returns false when the file could not be written.
bool writePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);

namespace testing {
// When set, the next writes fail just before the new file would replace the
// old one (as a full disk or a killed process would), until cleared.
void setFailWrites(bool fail);
// When set, every read checks the file's identity, as where the system reports
// no changes of files; the caches are dropped on each call.
void setStatOnly(bool on);
// When set, readers ask the system at every read whether a change report is
// waiting, as where the reports cannot be had through shared memory.
void setReportsByCall(bool on);
// Whether the cached copy of file is kept current by the system's change reports.
bool isWatched(const QString& file);
}  // namespace testing

}  // namespace platform
