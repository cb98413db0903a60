/*
 * Stores settings by section and key in one INI file per app name, and can encrypt a value with a
 * secret key kept in a second file beside it. Single saves are lists of one handed to
 * saveSettings, which restricts the file to its owner, quotes or encrypts each value and writes
 * the whole batch in one replacement. Reads go through getSetting, and getProtected decrypts what
 * it returns. A protected value that cannot be decoded or decrypted comes back as a null string.
 */
#include "platform/SettingsStore.h"

#include <sodium.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <limits>
#include <utility>

#include "platform/Files.h"
#include "platform/Profile.h"

namespace platform {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// sodium_init gives 0 the first time and 1 when the library is already set up, so both count as
// ready. The static runs it once, and a failure is remembered until the program ends.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// A folder needs the execute bit as well, or its owner could not reach the files in it.
constexpr QFileDevice::Permissions kOwnerFolder = kOwnerOnly | QFileDevice::ExeOwner;

// A folder of the owner's alone, as found or made.
bool closeFolder(const QString& folder) {
    // Qt also reports the current user's own access (the ReadUser group of flags), so these bits
    // are masked out before comparing; otherwise a folder already at 0700 would look different.
    constexpr QFileDevice::Permissions modeBits =
        kOwnerFolder | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if ((QFile::permissions(folder) & modeBits) == kOwnerFolder) return true;
    return QFile::setPermissions(folder, kOwnerFolder);
}

// The settings folder is readable by its owner alone, whatever it was, and so
// is every folder made on the way to it, whatever the umask.
bool makeOwnerOnlyFolder(const QString& folder) {
    const QString path = QFileInfo(QDir::cleanPath(folder)).absoluteFilePath();
    QStringList missing;
    // Climbs to the nearest existing ancestor. Prepending puts parents first: with a/b/c wanted
    // and only a present, the list is a/b, then a/b/c, the order mkdir needs.
    for (QFileInfo f(path); !f.exists() && !f.isRoot(); f = QFileInfo(f.absolutePath()))
        missing.prepend(f.absoluteFilePath());
    for (const QString& made : missing) {
        // Made meanwhile by another instance: it is its folder as much as ours.
        if (!QDir().mkdir(made, kOwnerFolder) && !QFileInfo(made).isDir()) return false;
        closeFolder(made);
    }
    return QFileInfo(path).isDir() && closeFolder(path);
}

// Makes sure the file exists and is readable by its owner alone before anything
// is written into it; later atomic replacements keep those permissions.
bool prepareOwnerOnly(const QString& path) {
    if (!makeOwnerOnlyFolder(QFileInfo(path).absolutePath())) return false;
    if (QFileInfo::exists(path)) {
        // The User flags describe the same access seen from the running user, so they are
        // tolerated; any other extra bit, even the owner's execute bit, resets the file to
        // kOwnerOnly.
        if (QFile::permissions(path) &
            ~(kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser))
            return QFile::setPermissions(path, kOwnerOnly);
        return true;
    }
    QFile f(path);
    // NewOnly fails on an existing file instead of truncating it, so a file another instance has
    // just filled keeps its content. The permissions are given at creation, leaving no moment when
    // others could open it.
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) return true;
    return QFileInfo::exists(path);  // made meanwhile by another instance
}

// The profile routines drop blanks and one pair of quotes around a value;
// quoting such a value makes it read back exactly as saved.
QString quoteIfNeeded(const QString& value) {
    if (value.isEmpty()) return value;
    const auto special = [](QChar c) { return c == u' ' || c == u'\t' || c == u'"' || c == u'\''; };
    // Only the ends matter, as only they are stripped on reading: "a" with its quotes is stored as
    // ""a"" and loses just the outer pair, while it's is stored unchanged.
    if (special(value.front()) || special(value.back())) return u'"' + value + u'"';
    return value;
}

QByteArray readKey(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Asks for one byte more than a key holds, so that a file that is too long shows up as a wrong
    // size instead of passing as a key by its first bytes.
    QByteArray key = f.read(crypto_secretbox_KEYBYTES + 1);
    if (key.size() != crypto_secretbox_KEYBYTES) {
        sodium_memzero(key.data(), size_t(key.size()));
        return {};
    }
    return key;
}

// A new random key, replacing a missing or damaged one.
QByteArray makeKey(const QString& path) {
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    if (!prepareOwnerOnly(path)) return {};
    if (!replaceFile(path, key)) {
        sodium_memzero(key.data(), size_t(key.size()));
        return {};
    }
    return key;
}

// data() detaches an array that shares its bytes, so only this copy would be cleared: pass the
// sole holder of the secret.
void wipe(QByteArray& b) {
    if (!b.isEmpty()) sodium_memzero(b.data(), size_t(b.size()));
}

}  // namespace

SettingsStore::SettingsStore(QString folder) : folder_(std::move(folder)) {}

QString SettingsStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString SettingsStore::fileFor(const QString& app) const { return folder_ + u'/' + app + ".ini"; }

QString SettingsStore::getSetting(const QString& app, const QString& section, const QString& key,
                                  const QString& def) const {
    QString out;
    // The largest size means values are not cut in practice. A key stored with an empty value
    // reads as empty, not as def.
    getPrivateProfileString(section, key, def, out, std::numeric_limits<int>::max(), fileFor(app));
    return out;
}

void SettingsStore::saveSetting(const QString& app, const QString& section, const QString& key,
                                const QString& value) {
    saveSettings(app, {{section, key, value, false}});
}

void SettingsStore::saveSettings(const QString& app, const std::vector<Setting>& settings) {
    const QString file = fileFor(app);
    if (!prepareOwnerOnly(file)) return;
    std::vector<ProfileEntry> entries;
    for (const Setting& s : settings) {
        if (!s.protect) {
            entries.push_back({s.section, s.key, quoteIfNeeded(s.value)});
            continue;
        }
        // Nothing is stored rather than the value in the clear.
        const QString box = sealed(app, s.value);
        // Base64 text has no blanks or quotes, so it needs no quoting, and its "=" padding is
        // harmless because an entry is split at its first "=". A value that could not be sealed is
        // left out while the others are still written.
        if (!box.isNull()) entries.push_back({s.section, s.key, box});
    }
    writePrivateProfileStrings(entries, file);
}

QString SettingsStore::getProtected(const QString& app, const QString& section,
                                    const QString& key) const {
    if (!sodiumReady()) return {};
    const QString stored = getSetting(app, section, key);
    if (stored.isEmpty()) return {};
    const auto decoded = QByteArray::fromBase64Encoding(
        stored.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return {};
    const QByteArray& box = *decoded;
    // The shortest valid box is a nonce and a tag, 24 + 16 = 40 bytes, which is what an empty
    // value seals to. This check also keeps the subtractions below from going under zero.
    if (box.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return {};
    QByteArray secret = readKey(folder_ + u'/' + app + ".key");
    if (secret.isEmpty()) return {};

    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    const auto* cipher = nonce + crypto_secretbox_NONCEBYTES;
    const auto cipherLen =
        static_cast<unsigned long long>(box.size()) - crypto_secretbox_NONCEBYTES;
    QByteArray plain(qsizetype(cipherLen - crypto_secretbox_MACBYTES), Qt::Uninitialized);
    // Opening fails when the tag does not match, as with another key or a changed box; plain is
    // then not used.
    const bool ok = crypto_secretbox_open_easy(
                        reinterpret_cast<unsigned char*>(plain.data()), cipher, cipherLen, nonce,
                        reinterpret_cast<const unsigned char*>(secret.constData())) == 0;
    wipe(secret);
    QString result = ok ? QString::fromUtf8(plain) : QString();
    wipe(plain);
    return result;
}

void SettingsStore::saveProtected(const QString& app, const QString& section, const QString& key,
                                  const QString& value) {
    saveSettings(app, {{section, key, value, true}});
}

QString SettingsStore::sealed(const QString& app, const QString& value) {
    if (!sodiumReady()) return {};
    const QString keyFile = folder_ + u'/' + app + ".key";
    if (!prepareOwnerOnly(keyFile)) return {};
    QByteArray secret = readKey(keyFile);
    // On first use prepareOwnerOnly has just made an empty file, which readKey rejects, so makeKey
    // fills it. Replacing a key makes values sealed with the former one unreadable.
    if (secret.isEmpty()) secret = makeKey(keyFile);
    if (secret.isEmpty()) return {};

    QByteArray plain = value.toUtf8();
    // Laid out as nonce, tag, ciphertext, as getProtected expects: 5 bytes of UTF-8 give a box of
    // 24 + 16 + 5 = 45.
    QByteArray box(
        qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(),
        Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    // A nonce must not serve twice with one key, so each call draws a new one; sealing the same
    // value again gives different text.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), nonce,
                          reinterpret_cast<const unsigned char*>(secret.constData()));
    wipe(secret);
    wipe(plain);
    return QString::fromLatin1(box.toBase64());
}

}  // namespace platform
