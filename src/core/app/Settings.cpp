/*
 * Maps each user setting to a section and key of the settings store, under the application name
 * given at construction, and reads the server address and access code from an INI file. Each
 * setter makes its own store call, while saveAtExit gathers its values into a single one. Nothing
 * is cached here, so every getter asks the store again.
 */
#include "app/Settings.h"

#include <utility>

#include "app/Storage.h"

namespace app {

// The store is held by reference and must outlive this object.
Settings::Settings(platform::SettingsStore& store, QString app)
    : store_(store), app_(std::move(app)) {}

bool Settings::option(const QString& key) const {
    // Blanks around the value are ignored; any text other than 1, such as "true" or "01", reads as
    // off.
    return store_.getSetting(app_, QStringLiteral("Data"), key, QStringLiteral("0")).trimmed() ==
           u"1";
}

void Settings::setOption(const QString& key, bool on) {
    store_.saveSetting(app_, QStringLiteral("Data"), key,
                       on ? QStringLiteral("1") : QStringLiteral("0"));
}

QString Settings::favouriteClub() const {
    return store_.getSetting(app_, QStringLiteral("Data"), QStringLiteral("EP"));
}

void Settings::setFavouriteClub(const QString& name) {
    store_.saveSetting(app_, QStringLiteral("Data"), QStringLiteral("EP"), name);
}

QString Settings::pseudo() const {
    return store_.getSetting(app_, QStringLiteral("Pseudo"), QStringLiteral("Pseudo"));
}

void Settings::setPseudo(const QString& pseudo) {
    store_.saveSetting(app_, QStringLiteral("Pseudo"), QStringLiteral("Pseudo"), pseudo);
}

QString Settings::password() const {
    // Pairs with saveProtected in setPassword: both must name the same section and key.
    return store_.getProtected(app_, QStringLiteral("MDP"), QStringLiteral("MDP"));
}

void Settings::setPassword(const QString& password) {
    store_.saveProtected(app_, QStringLiteral("MDP"), QStringLiteral("MDP"), password);
}

void Settings::saveAtExit(bool c4, bool c5, bool c6, const QString& pseudo,
                          const QString& password) {
    const auto option = [](const char* key, bool on) {
        return platform::SettingsStore::Setting{QStringLiteral("Data"), QString::fromLatin1(key),
                                                on ? QStringLiteral("1") : QStringLiteral("0")};
    };
    std::vector<platform::SettingsStore::Setting> settings{option("C4", c4), option("C5", c5),
                                                           option("C6", c6)};
    // An empty pseudo or password is left out of the list, so this call carries no blank value for
    // it.
    if (!pseudo.isEmpty())
        settings.push_back({QStringLiteral("Pseudo"), QStringLiteral("Pseudo"), pseudo});
    if (!password.isEmpty())
        settings.push_back({QStringLiteral("MDP"), QStringLiteral("MDP"), password, true});
    store_.saveSettings(app_, settings);
}

QString Settings::vset() const {
    // The section is spelled "data" here and in setVset but "Data" for the options; keep reader
    // and writer alike.
    return store_.getSetting(app_, QStringLiteral("data"), QStringLiteral("Vset"),
                             QStringLiteral("-"));
}

void Settings::setVset(const QString& value) {
    store_.saveSetting(app_, QStringLiteral("data"), QStringLiteral("Vset"), value);
}

ServerConfig ServerConfig::load(const Storage& storage) {
    const QString base = QStringLiteral("championnat");
    const QString defaultUrl = QStringLiteral("http://www.vexlo-foot.example/");
    const QString defaultCode = QStringLiteral("VX24Q");
    ServerConfig c;
    // An entry left empty would leave the program without a server or a code.
    c.UrlServeur =
        storage.LireIni(base, QStringLiteral("Serveur"), QStringLiteral("UrlServeur"), defaultUrl)
            .trimmed();
    // LireIni's default covers a missing entry, not one that is present but blank. This test must
    // come before the slash is added, or an empty address would become "/" and no longer look
    // empty.
    if (c.UrlServeur.isEmpty()) c.UrlServeur = defaultUrl;
    if (!c.UrlServeur.endsWith(u'/')) c.UrlServeur += u'/';
    c.CodeAcces = storage
                      .LireIni(base, QStringLiteral("Contributeurs"), QStringLiteral("CodeAcces"),
                               defaultCode)
                      .trimmed();
    if (c.CodeAcces.isEmpty()) c.CodeAcces = defaultCode;
    return c;
}

}  // namespace app
