#pragma once
// The user's settings store: text values by application, section and key, in
// one INI file per application inside a folder of the user's own. Section and
// key names are compared without regard to case. Protected values are
// encrypted with a per-user key kept in a separate file; neither file is
// readable by other users.

#include <QString>
#include <vector>

namespace platform {

class SettingsStore {
  public:
    // folder: where the files live; the program passes defaultFolder(), tests a
    // temporary folder.
    explicit SettingsStore(QString folder);
    static QString defaultFolder();

    QString folder() const { return folder_; }

    QString getSetting(const QString& app, const QString& section, const QString& key,
                       const QString& def = {}) const;
    void saveSetting(const QString& app, const QString& section, const QString& key,
                     const QString& value);

    // Several values in one replacement of the file; protected ones encrypted.
    struct Setting {
        QString section, key, value;
        bool protect = false;
    };
    void saveSettings(const QString& app, const std::vector<Setting>& settings);

    // A value stored encrypted; one that is missing or cannot be decrypted reads "".
    QString getProtected(const QString& app, const QString& section, const QString& key) const;
    void saveProtected(const QString& app, const QString& section, const QString& key,
                       const QString& value);

  private:
    QString fileFor(const QString& app) const;
    // The value encrypted with the user's key, as stored; null on failure.
    QString sealed(const QString& app, const QString& value);
    QString folder_;
};

}  // namespace platform
