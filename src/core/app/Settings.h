#pragma once
// The program's keys in the user's settings store, with their defaults.

#include <QString>

#include "platform/SettingsStore.h"

namespace app {

class Settings {
  public:
    // app: the executable's name without extension.
    Settings(platform::SettingsStore& store, QString app);

    bool option(const QString& key) const;  // "C4", "C5", "C6": "1" ticked, else not
    void setOption(const QString& key, bool on);
    QString favouriteClub() const;  // "EP", "" when missing
    void setFavouriteClub(const QString& name);
    QString pseudo() const;
    void setPseudo(const QString& pseudo);
    QString password() const;  // stored protected
    void setPassword(const QString& password);
    // What the exit saves, in one write of the store: the three options, and
    // the pseudo and the password unless empty.
    void saveAtExit(bool c4, bool c5, bool c6, const QString& pseudo, const QString& password);
    QString vset() const;  // "-" when missing
    void setVset(const QString& value);

    platform::SettingsStore& store() { return store_; }

  private:
    platform::SettingsStore& store_;
    QString app_;
};

// The server settings, from championnat.ini beside the executable.
struct ServerConfig {
    QString UrlServeur;  // plain HTTP, ending in "/"
    QString CodeAcces;   // five characters

    static ServerConfig load(const class Storage& storage);
};

}  // namespace app
