// The user's settings and the server settings, in temporary folders only.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "app/Settings.h"
#include "app/Storage.h"
#include "platform/SettingsStore.h"

using app::ServerConfig;
using app::Settings;
using platform::SettingsStore;

namespace {

// The program name given to the store. It also names the files on disk: App + ".ini" for the
// values and App + ".key" for the key of protected ones.
const QString App = QStringLiteral("championnat");

// Reads the raw bytes, past the store, so tests can check what is really on disk and not only what
// the store gives back.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole file. A failed check ends this helper but not the calling test, though the
// test is still reported as failed.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every permission bit of the group and of others. A file or folder is the user's alone when p &
// kOthers is 0.
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;

}  // namespace

// Each test builds a SettingsStore on its own temporary folder and mostly goes through Settings,
// the layer that knows the section and key names. Files are written or read by hand where the
// exact form on disk matters. Settings objects are often created anew on the same store, to show
// that values come from the store and not from the object that saved them.
class TstSettings : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test calls this once before the tests. In test mode QStandardPaths names separate
    // locations, so defaultFolder() does not point at the real settings of whoever runs the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void defaults() {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        const Settings s(store, App);
        QVERIFY(!s.option("C4"));
        QVERIFY(!s.option("C5"));
        QVERIFY(!s.option("C6"));
        QCOMPARE(s.favouriteClub(), QString());
        QCOMPARE(s.pseudo(), QString());
        QCOMPARE(s.password(), QString());
        // vset is the one text here whose default is not empty: a dash stands in until a value is
        // saved.
        QCOMPARE(s.vset(), QStringLiteral("-"));
        QVERIFY(QDir(dir.path()).isEmpty());  // reading creates nothing
    }

    void roundTrip() {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        Settings s(store, App);
        s.setOption("C4", true);
        s.setOption("C5", true);
        // The second save must replace the first. The box is then stored as C5=0 and not removed,
        // as the file check at the end of the test shows.
        s.setOption("C5", false);
        s.setFavouriteClub(QString::fromUtf8("Olympique Bérault"));
        // The blanks and the accent are deliberate: both must come back unchanged.
        s.setPseudo(" Zébulon ");
        s.setVset("15/03/2024 08:12:40");
        QVERIFY(s.option("C4"));
        QVERIFY(!s.option("C5"));
        QCOMPARE(s.favouriteClub(), QString::fromUtf8("Olympique Bérault"));
        QCOMPARE(s.pseudo(), QStringLiteral(" Zébulon "));
        QCOMPARE(s.vset(), QStringLiteral("15/03/2024 08:12:40"));
        // Another program's settings live in another file.
        const Settings other(store, "autre");
        // C4 was ticked for App through the same store, so a true here would mean that the two
        // programs share their values.
        QVERIFY(!other.option("C4"));
        const QByteArray ini = readBytes(dir.filePath(App + ".ini"));
        QVERIFY(ini.contains("C4=1"));
        QVERIFY(ini.contains("C5=0"));
    }

    // Values the INI format would trim or unquote read back as saved.
    void valuesKeptExactly_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("blanks around") << "  a b  ";
        QTest::newRow("tab") << "\tx";
        QTest::newRow("double quotes") << "\"cité\"";
        QTest::newRow("single quotes") << "'x'";
        // A quote without a partner: code that strips a surrounding pair without checking the
        // length could take this single character for both ends.
        QTest::newRow("lone quote") << "\"";
        QTest::newRow("equals and brackets") << "[a]=b";
    }

    // Uses the store directly, so the exact round trip is shown to be the store's own work and not
    // something Settings adds.
    void valuesKeptExactly() {
        QFETCH(QString, value);
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        store.saveSetting(App, "Pseudo", "Pseudo", value);
        QCOMPARE(store.getSetting(App, "Pseudo", "Pseudo"), value);
    }

    void dataAndDataAreOneSection() {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        Settings s(store, App);
        s.setVset("ven. 15/03/2024");
        s.setOption("C4", true);
        s.setFavouriteClub("Aucune");
        QCOMPARE(s.vset(), QStringLiteral("ven. 15/03/2024"));
        QVERIFY(s.option("C4"));
        // Asking for "DATA" must find what Settings saved, since section names are matched without
        // regard to case.
        QCOMPARE(store.getSetting(App, "DATA", "vset"), QStringLiteral("ven. 15/03/2024"));
        // Lower-casing the bytes first makes the count include each spelling of the header. Two
        // sections differing only in case would give 2.
        const QByteArray ini = readBytes(dir.filePath(App + ".ini")).toLower();
        QCOMPARE(ini.count("[data]"), 1);
    }

    // Each row is a raw line of the file. Only the 1 counts as ticked; text that is no number, an
    // empty value and a missing key all read as unticked, with no error. The last row shows that
    // key names ignore case.
    void option_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("1") << QByteArray("C6=1") << true;
        QTest::newRow("0") << QByteArray("C6=0") << false;
        QTest::newRow("not a number") << QByteArray("C6=oui") << false;
        QTest::newRow("empty") << QByteArray("C6=") << false;
        QTest::newRow("missing") << QByteArray("C4=1") << false;
        QTest::newRow("other case") << QByteArray("c6=1") << true;
    }

    void option() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, ticked);
        QTemporaryDir dir;
        // Written by hand before the store exists, because setOption() could not produce values
        // such as "oui".
        writeBytes(dir.filePath(App + ".ini"), "[data]\r\n" + stored + "\r\n");
        SettingsStore store(dir.path());
        QCOMPARE(Settings(store, App).option("C6"), ticked);
    }

    void passwordIsProtected() {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        Settings s(store, App);
        const QString password = QString::fromUtf8("Mot-dé-passe_42");
        s.setPassword(password);
        QCOMPARE(s.password(), password);
        s.setPassword(password);  // saved again: the same key, a new nonce
        QCOMPARE(s.password(), password);
        // A new Settings object must be able to decrypt the value, so the password cannot simply
        // be remembered by the object that saved it.
        QCOMPARE(Settings(store, App).password(), password);

        // Looks through every file in the folder, hidden ones included, so a temporary or backup
        // file holding the password would be caught too.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            const QByteArray bytes = readBytes(dir.filePath(name));
            QVERIFY2(!bytes.contains(password.toUtf8()), qPrintable(name));
            // The é takes one byte in Latin-1 and two in UTF-8, so the password could appear in
            // either form and one search would miss the other.
            QVERIFY2(!bytes.contains(password.toLatin1()), qPrintable(name));
            // The plain ASCII end of the password has the same bytes in both encodings, so this
            // also catches a copy whose accent was changed or lost.
            QVERIFY2(!bytes.contains("passe_42"), qPrintable(name));
            QVERIFY2(!bytes.toBase64().contains(password.toUtf8().toBase64()), qPrintable(name));
        }
        // The key has a file of its own, apart from the .ini that holds the encrypted value.
        QVERIFY(QFile::exists(dir.filePath(App + ".key")));
        QVERIFY(readBytes(dir.filePath(App + ".ini")).contains("[MDP]"));
    }

    void undecryptableReadsEmpty_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not base64") << "garbage";
        QTest::newRow("too short") << "short";
        QTest::newRow("one character changed") << "flip";
        QTest::newRow("key file removed") << "nokey";
        QTest::newRow("another key") << "otherkey";
        QTest::newRow("key file cut") << "cutkey";
    }

    // Saves a value, damages either the stored text or the key file, and expects an empty string
    // rather than an error or altered text. The check before the damage shows that the empty
    // result really comes from it.
    void undecryptableReadsEmpty() {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        store.saveProtected(App, "MDP", "MDP", "secret");
        QCOMPARE(store.getProtected(App, "MDP", "MDP"), QStringLiteral("secret"));
        const QString stored = store.getSetting(App, "MDP", "MDP");
        const QString keyFile = dir.filePath(App + ".key");
        if (damage == "garbage") {
            store.saveSetting(App, "MDP", "MDP", "%%%not base64%%%");
        } else if (damage == "short") {
            // Correct base64, but only three bytes once decoded, so this row concerns the length
            // and not the encoding.
            store.saveSetting(App, "MDP", "MDP", QString::fromLatin1(QByteArray("abc").toBase64()));
        } else if (damage == "flip") {
            QByteArray box = QByteArray::fromBase64(stored.toLatin1());
            // Flips the lowest bit of the last byte. The text is still base64 of the same length,
            // so only an integrity check on the content can notice the change.
            box[box.size() - 1] = char(box[box.size() - 1] ^ 1);
            store.saveSetting(App, "MDP", "MDP", QString::fromLatin1(box.toBase64()));
        } else if (damage == "nokey") {
            QVERIFY(QFile::remove(keyFile));
        } else if (damage == "otherkey") {
            // Makes a complete, well-formed key that did not encrypt this value. The second folder
            // is deleted at the end of this block, so the key has to be copied before then.
            QTemporaryDir other;
            SettingsStore second(other.path());
            second.saveProtected(App, "MDP", "MDP", "x");
            // QFile::copy() refuses to overwrite, so the old key must go first.
            QVERIFY(QFile::remove(keyFile));
            QVERIFY(QFile::copy(other.filePath(App + ".key"), keyFile));
        } else if (damage == "cutkey") {
            // The bytes are read in full before writeBytes() empties the same file, since
            // arguments are evaluated before the call.
            writeBytes(keyFile, readBytes(keyFile).left(16));
        }
        QCOMPARE(store.getProtected(App, "MDP", "MDP"), QString());
        // A new save works again, with whatever key is there or a new one.
        store.saveProtected(App, "MDP", "MDP", "nouveau");
        // Damage must not lock the user out: after saving the password again it reads back,
        // whichever row was run.
        QCOMPARE(store.getProtected(App, "MDP", "MDP"), QStringLiteral("nouveau"));
    }

    // The first save makes the folder and the .ini, the password adds the .key, and both files
    // must end up readable and writable by the owner and closed to everyone else.
    void filesAreTheUsersAlone() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("sub/folder");  // made on first save
        SettingsStore store(folder);
        Settings s(store, App);
        s.setPseudo("Zorro");
        s.setPassword("secret");
        s.setOption("C4", true);  // rewritten files keep their permissions
        for (const QString& name : {App + ".ini", App + ".key"}) {
            const QFileDevice::Permissions p = QFile::permissions(folder + "/" + name);
            QVERIFY2(p & QFileDevice::ReadOwner, qPrintable(name));
            QVERIFY2(p & QFileDevice::WriteOwner, qPrintable(name));
            QVERIFY2(!(p & kOthers), qPrintable(name));
        }
    }

    // Made on the first save, the folder is the user's alone even under umask
    // 000, and so is every folder made on the way to it.
    void folderIsTheUsersAlone() {
#ifdef Q_OS_UNIX
        // With umask 000 the system takes nothing away from the permissions a program asks for, so
        // a folder made with the usual default would be open to all. Only permissions set
        // explicitly can pass.
        const mode_t previous = umask(0);
#endif
        QTemporaryDir dir;
        const QString folder = dir.filePath("sub/folder");
        SettingsStore store(folder);
        Settings(store, App).setOption("C4", true);
#ifdef Q_OS_UNIX
        // The umask belongs to the whole process. It is restored before the first check, because a
        // failing QVERIFY returns at once and would leave 000 in force for the later tests.
        umask(previous);
#endif
        QVERIFY(QFileInfo(folder).isDir());
        // Checks "sub" as well as the final folder: creating a path in one go could protect only
        // its last part.
        for (const QString& made : {folder, dir.filePath("sub")}) {
            const QFileDevice::Permissions p = QFile::permissions(made);
            QVERIFY2(p & QFileDevice::ReadOwner, qPrintable(made));
            QVERIFY2(p & QFileDevice::WriteOwner, qPrintable(made));
            // On a folder the execute right is what allows the owner to enter it and reach the
            // files inside.
            QVERIFY2(p & QFileDevice::ExeOwner, qPrintable(made));
            QVERIFY2(!(p & kOthers), qPrintable(made));
        }
        QVERIFY(Settings(store, App).option("C4"));
    }

    // A settings folder found open to others is made the user's alone.
    void openFolderIsClosed_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("0777") << 0777;
        QTest::newRow("0755") << 0755;
        QTest::newRow("0750") << 0750;
        // Here the owner lacks the right to write. Closing the folder to others is not enough: the
        // owner's write bit must be added too, or the .ini could not be created in it.
        QTest::newRow("0500") << 0500;
    }
    void openFolderIsClosed() {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString folder = dir.filePath("settings");
        QVERIFY(QDir().mkdir(folder));
#ifdef Q_OS_UNIX
        // chmod sets the mode exactly, whereas a mode given when the folder is made would be
        // reduced by the umask, and 0777 could become 0755.
        QCOMPARE(chmod(QFile::encodeName(folder).constData(), mode_t(mode)), 0);
#else
        // Ends the test here on systems without Unix modes, so the checks below are not run there.
        QSKIP("modes of the owner, the group and others");
#endif
        SettingsStore store(folder);
        Settings(store, App).setPseudo("Zorro");
        const QFileDevice::Permissions p = QFile::permissions(folder);
        QVERIFY(p & QFileDevice::ReadOwner);
        QVERIFY(p & QFileDevice::WriteOwner);
        QVERIFY(p & QFileDevice::ExeOwner);
        QVERIFY(!(p & kOthers));
        QCOMPARE(Settings(store, App).pseudo(), QStringLiteral("Zorro"));
    }

    void looseFileIsTightenedOnSave() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(App + ".ini");
        writeBytes(ini, "[Data]\r\nC4=1\r\n");
        // Opens the file to others explicitly, so the starting point does not depend on the umask
        // of the machine.
        QVERIFY(QFile::setPermissions(ini, QFile::permissions(ini) | QFileDevice::ReadOther));
        SettingsStore store(dir.path());
        Settings(store, App).setPseudo("Zorro");
        QVERIFY(!(QFile::permissions(ini) & kOthers));
        // The value written by hand is still there, so the save tightened the file without
        // dropping entries it was not asked to change.
        QVERIFY(Settings(store, App).option("C4"));
    }

    void defaultFolderIsTheAppConfigFolder() {
        // Both sides are computed under the test mode set in initTestCase(), so they agree without
        // naming a real path.
        QCOMPARE(SettingsStore::defaultFolder(),
                 QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        QVERIFY(!SettingsStore::defaultFolder().isEmpty());
    }

    void serverConfig_data() {
        QTest::addColumn<QByteArray>("content");  // null: no file
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("code");
        const QString url = "http://www.vexlo-foot.example/";
        QTest::newRow("no file") << QByteArray() << url << "VX24Q";
        QTest::newRow("given") << QByteArray(
                                      "[Serveur]\nUrlServeur=http://h.example/v/\n"
                                      "[Contributeurs]\nCodeAcces=AB12C\n")
                               << "http://h.example/v/"
                               << "AB12C";
        // Three rules in one row: section and key names ignore case, an address without a final
        // slash gets one, and the access code, absent from this file, falls back to its default.
        QTest::newRow("final slash added")
            << QByteArray("[serveur]\nurlserveur=http://h.example\n") << "http://h.example/"
            << "VX24Q";
        // An entry that is present but empty counts as missing, so clearing a value in the file
        // brings back the default and not an empty address.
        QTest::newRow("empty entries give the defaults")
            << QByteArray("[Serveur]\nUrlServeur=\n[Contributeurs]\nCodeAcces=\n") << url
            << "VX24Q";
    }

    void serverConfig() {
        QFETCH(QByteArray, content);
        QFETCH(QString, url);
        QFETCH(QString, code);
        QTemporaryDir dir;
        // Tells a null array from an empty one: the "no file" row leaves the folder empty, so
        // load() has to manage without the file.
        if (!content.isNull()) writeBytes(dir.filePath("championnat.ini"), content);
        const ServerConfig c = ServerConfig::load(app::Storage(dir.path()));
        QCOMPARE(c.UrlServeur, url);
        QCOMPARE(c.CodeAcces, code);
    }

    // Loads the configuration in the source tree's data folder. The expected values equal the
    // defaults in the rows above, so a change to the shipped address or code has to be made here
    // as well.
    void shippedServerConfig() {
        const ServerConfig c =
            ServerConfig::load(app::Storage(QStringLiteral(CHAMPIONNAT_SOURCE_DIR "/data")));
        QCOMPARE(c.UrlServeur, QStringLiteral("http://www.vexlo-foot.example/"));
        QCOMPARE(c.CodeAcces, QStringLiteral("VX24Q"));
    }
};

// No window is involved, so a QCoreApplication is enough and the tests also run where there is no
// display.
QTEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"
