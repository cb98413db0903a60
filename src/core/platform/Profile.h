#pragma once
// INI files with the semantics of the platform's profile routines
// (GetPrivateProfileString / WritePrivateProfileString): Windows-1252 text,
// section and key names compared without regard to case, blanks around names
// and values ignored, values cut to the buffer size less one. For the
// program's one thread: a read sees every write finished before it, by this
// program or another.

#include <QString>
#include <vector>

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

struct ProfileEntry {
    QString section, key, value;
};

// Writes every entry, in order, as writePrivateProfileString would, in one
// replacement of the file: it is the old one or the new one, whole.
bool writePrivateProfileStrings(const std::vector<ProfileEntry>& entries, const QString& file);

// Held around a computation that reads many keys (a standings computation
// reads hundreds): while one is open, each file is checked for changes once,
// at its first read, instead of at every read. Its reads see every write
// finished before the outermost scope was opened, and every write made through
// writePrivateProfileString. Scopes nest.
class ProfileReadScope {
  public:
    ProfileReadScope();
    ~ProfileReadScope();
    ProfileReadScope(const ProfileReadScope&) = delete;
    ProfileReadScope& operator=(const ProfileReadScope&) = delete;
};

}  // namespace platform
