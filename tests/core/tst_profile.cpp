// The INI routines against real files in a temporary folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <filesystem>
#include <optional>

#include "platform/Profile.h"
#include "support/FailingWrites.h"

using platform::getPrivateProfileString;
using platform::writePrivateProfileString;

namespace {

// A failed QVERIFY or QCOMPARE returns from this helper only, and the calling test runs on with
// the failure recorded. The file is opened without the Text flag, so CR and LF reach the disk
// exactly as given.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that can't be opened gives "<missing>" and not an empty array, so a comparison can tell
// it from an empty file and the failure message shows it.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

// The returned count is dropped here; read() checks it. With the default size of 1024, values of
// up to 1023 characters come back whole.
QString readValue(const QString& file, const QString& section, const QString& key,
                  const QString& def = {}, int size = 1024) {
    QString out;
    getPrivateProfileString(section, key, def, out, size, file);
    return out;
}

// How the reads of a test are made: each alone, as outside a computation, or
// each in a computation of its own.
enum class Reads { Alone, InScopes };

// The optional lives as long as the call, so with InScopes two calls in a row never share a
// computation. With Alone it stays empty and no scope is opened.
QString readAs(Reads how, const QString& file, const QString& section, const QString& key,
               const QString& def = {}) {
    std::optional<platform::ProfileReadScope> computation;
    if (how == Reads::InScopes) computation.emplace();
    return readValue(file, section, key, def);
}

// Each row of rows, once per way of reading.
template <typename F>
void forEachWay(F&& rows) {
    // The second argument goes into the row names, which keeps the two runs of the same rows apart
    // in the test output.
    rows(Reads::Alone, "alone");
    rows(Reads::InScopes, "in computations");
}

// Going through UTF-8 keeps folder names with accents intact where the narrow encoding of the
// system is another one.
std::filesystem::path fsPath(const QString& p) { return std::filesystem::u8path(p.toStdString()); }

// Writes bytes and gives the file the modification time mtime.
void writeWithTime(const QString& path, const QByteArray& bytes, const QDateTime& mtime) {
    // The bytes go first and the file is closed again before its time is set, since a later write
    // would move the time once more.
    writeBytes(path, bytes);
    QFile f(path);
    // ReadWrite opens the file without emptying it; WriteOnly alone would truncate what was just
    // written.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(mtime, QFileDevice::FileModificationTime));
}

// Ways another program makes a file: written there, or made in another folder
// and then moved or hard-linked in.
enum class Made { Written, MovedIn, LinkedIn };

// The path must not exist yet and its folder must, because the other file goes to sub/../made.ini:
// for c5/sub/f.ini that is c5/made.ini. Being on the same file system, it can be renamed or
// hard-linked in, and both ways keep the time set on it.
void make(const QString& path, const QByteArray& bytes, const QDateTime& mtime, Made how) {
    if (how == Made::Written) return writeWithTime(path, bytes, mtime);
    const QString other = QFileInfo(path).absolutePath() + "/../made.ini";
    writeWithTime(other, bytes, mtime);
    std::error_code err;
    if (how == Made::MovedIn) {
        std::filesystem::rename(fsPath(other), fsPath(path), err);
        QVERIFY2(!err, err.message().c_str());
    } else {
        std::filesystem::create_hard_link(fsPath(other), fsPath(path), err);
        QVERIFY2(!err, err.message().c_str());
        // Leaves path as the only name of the file, as it is after a move.
        QVERIFY(QFile::remove(other));
    }
}

// Ways another program changes a file we have read. Those after Longer need the
// file alone in a folder of its own, two levels below the temporary folder.
enum class Change {
    InPlaceSameSize,
    InPlaceTimesRestored,
    RenamedOver,
    Removed,
    Longer,
    ReplacedByRename,
    ThroughHardLink,
    FolderRenamed,
    ParentRenamed
};

// Expects the 13 bytes of "[S]\r\nk=AAAA\r\n" in the file for the cases that rely on an equal
// size: next is 13 bytes too. A failed check leaves only this function, so callers that must stop
// ask QTest::currentTestFailed().
void change(const QString& path, Change how) {
    const QByteArray next = "[S]\r\nk=BBBB\r\n";
    // Taken before anything is touched, since it is the old time that some cases give to the new
    // content. It means nothing for a missing file, for which only Longer can be used.
    const QDateTime mtime = QFileInfo(path).lastModified();
    const QString folder = QFileInfo(path).absolutePath();
    switch (how) {
        case Change::InPlaceSameSize:
        case Change::InPlaceTimesRestored: {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));  // same file, no truncation
            // Writes over the start of the file. Nothing of the old text is left if that was 13
            // bytes long; of a longer file the tail stays.
            QCOMPARE(f.write(next), next.size());
            // Qt buffers the write. Bytes that reached the file after setFileTime would give it a
            // new time again.
            QVERIFY(f.flush());
            // Only the second of the two cases puts the old time back. The first leaves the time
            // of the write, which can still equal the old one if both fall within one tick.
            if (how == Change::InPlaceTimesRestored)
                QVERIFY(f.setFileTime(mtime, QFileDevice::FileModificationTime));
            break;
        }
        case Change::RenamedOver: {
            const QString tmp = path + ".new";
            writeBytes(tmp, next);
            QFile t(tmp);
            QVERIFY(t.open(QIODevice::ReadWrite));
            QVERIFY(t.setFileTime(mtime, QFileDevice::FileModificationTime));
            // Some systems refuse to rename a file that is still open.
            t.close();
            // QFile::rename does not overwrite an existing file, so the old one has to go first.
            // For a moment the path names nothing, unlike in ReplacedByRename.
            QFile::remove(path);
            QVERIFY(QFile::rename(tmp, path));
            break;
        }
        case Change::Removed:
            QVERIFY(QFile::remove(path));
            break;
        case Change::Longer:
            // 17 bytes in place of 13, so the size alone tells the difference. This also creates a
            // file that is missing, which writeByAnotherProgram uses after a removal.
            writeBytes(path, "[S]\r\nk=BBBBBBBB\r\n");
            break;
        case Change::ReplacedByRename: {  // one step, as a careful program saves
            const QString tmp = path + ".new";
            writeWithTime(tmp, next, mtime);
            std::error_code err;
            // Unlike QFile::rename, this replaces an existing target, so no separate removal is
            // needed.
            std::filesystem::rename(fsPath(tmp), fsPath(path), err);
            QVERIFY2(!err, err.message().c_str());
            break;
        }
        case Change::ThroughHardLink: {  // the same file under a name in another folder
            // The second name lies one folder up, so no entry of the file's own folder is added,
            // removed or renamed. It is left there, and creating it again would fail: this case
            // works once per folder.
            const QString other = folder + "/../link.ini";
            std::error_code err;
            std::filesystem::create_hard_link(fsPath(path), fsPath(other), err);
            QVERIFY2(!err, err.message().c_str());
            QFile f(other);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QCOMPARE(f.write(next), next.size());
            QVERIFY(f.setFileTime(mtime, QFileDevice::FileModificationTime));
            break;
        }
        case Change::FolderRenamed:
        case Change::ParentRenamed: {  // a new folder of the same name holds a new file
            // For c5/sub/f.ini the old file ends up as c5/sub.old/f.ini or as c5.old/sub/f.ini,
            // still whole. With a file directly in the temporary folder, the files of other tests
            // would be moved along with it.
            const QString moved = how == Change::FolderRenamed ? folder : QFileInfo(folder).path();
            QVERIFY(QDir().rename(moved, moved + ".old"));
            // mkpath makes every missing level, so it serves both cases: just sub, or c5 and sub.
            QVERIFY(QDir().mkpath(folder));
            writeWithTime(path, next, mtime);
            break;
        }
    }
}

}  // namespace

// Test columns hold their values as QVariant, which needs these types declared. The macro
// specializes a template of Qt's and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Reads)
Q_DECLARE_METATYPE(Made)

class TstProfile : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Shared by freshPath and nestedPath and raised before each use. No path is handed out twice,
    // so nothing remembered about a file in one row can colour the result of another.
    int n_ = 0;
    QString freshPath() { return dir_.filePath(QStringLiteral("f%1.ini").arg(++n_)); }
    // A file alone in its folder: temporary folder/cN/sub/f.ini.
    QString nestedPath() {
        // Only the folder is made, not the file. If that fails the path comes back null.
        const QString folder = dir_.filePath(QStringLiteral("c%1/sub").arg(++n_));
        if (!QDir().mkpath(folder)) return {};
        return folder + "/f.ini";
    }

  private Q_SLOTS:
    // Qt Test calls this before the other tests and runs none of them if it fails, so they can
    // count on the folder.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // The column size is the capacity of a buffer with room for a closing null: at most size - 1
    // characters come back. The expected text also gives the expected count.
    void read_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("def");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("expected");

        const QByteArray base = "[S]\r\nk=v\r\nempty=\r\n";
        QTest::newRow("present") << base << "S"
                                 << "k"
                                 << "d" << 1024 << "v";
        // A key that is there but empty counts as found. The odd default makes it plain which of
        // the two came back.
        QTest::newRow("empty value beats the default") << base << "S"
                                                       << "empty"
                                                       << "|||||||" << 1024 << "";
        QTest::newRow("missing key gives the default") << base << "S"
                                                       << "x"
                                                       << "|||||||" << 1024 << "|||||||";
        QTest::newRow("missing key, no default") << base << "S"
                                                 << "x"
                                                 << "" << 1024 << "";
        QTest::newRow("missing section") << base << "T"
                                         << "k"
                                         << "d" << 1024 << "d";
        // Only the end of a default is trimmed: " d  " gives " d". Values from the file lose the
        // blanks on both sides.
        QTest::newRow("default loses trailing blanks") << base << "S"
                                                       << "x"
                                                       << " d  " << 1024 << " d";
        QTest::newRow("case of section and key")
            << QByteArray("[ReSultats]\r\nCleMATCH=1\r\n") << "resultATS"
            << "clematch"
            << "d" << 1024 << "1";
        // The bytes are the Windows-1252 forms of É and é, so names have to be decoded first and
        // then compared without case beyond ASCII as well.
        QTest::newRow("accented names, other case")
            << QByteArray("[\xc9t\xe9]\r\ncl\xe9=1\r\n") << QString::fromUtf8("éTÉ")
            << QString::fromUtf8("CLÉ") << "d" << 1024 << "1";
        // Blanks go around the brackets, inside them, and on both sides of name and value. The two
        // blanks between the words belong to the value and stay.
        QTest::newRow("blanks around names and values")
            << QByteArray("  [ \tS  ] \r\n \t k \t= \t two  words \t \r\n") << "S"
            << "k"
            << "d" << 1024 << "two  words";
        QTest::newRow("blanks around the caller's names") << base << " S\t"
                                                          << "\tk "
                                                          << "d" << 1024 << "v";
        QTest::newRow("LF lines") << QByteArray("[S]\nk=v\nj=w\n") << "S"
                                  << "j"
                                  << "d" << 1024 << "w";
        QTest::newRow("CR lines") << QByteArray("[S]\rk=v\rj=w\r") << "S"
                                  << "j"
                                  << "d" << 1024 << "w";
        // Each line is ended by whatever break it has, and a last line without one still counts as
        // an entry.
        QTest::newRow("mixed lines, no final break")
            << QByteArray("[A]\nx=1\r\n[S]\rk=v\r\nj=w") << "S"
            << "j"
            << "d" << 1024 << "w";
        QTest::newRow("entry before any section") << QByteArray("k=top\r\n[S]\r\n") << "S"
                                                  << "k"
                                                  << "d" << 1024 << "d";
        QTest::newRow("entry of another section")
            << QByteArray("[A]\r\nk=a\r\n[S]\r\nj=1\r\n") << "S"
            << "k"
            << "d" << 1024 << "d";
        // [s] matches S when case is ignored, but the search is over once the first section S
        // ends, so j=2 is never reached.
        QTest::newRow("a later section of the same name is ignored")
            << QByteArray("[S]\r\nk=1\r\n[T]\r\nx=0\r\n[s]\r\nj=2\r\n") << "S"
            << "j"
            << "d" << 1024 << "d";
        QTest::newRow("first section of two of one name")
            << QByteArray("[S]\r\nk=1\r\n[S]\r\nk=2\r\n") << "S"
            << "k"
            << "d" << 1024 << "1";
        // K=2 would match k as well; the first match wins.
        QTest::newRow("first of two entries") << QByteArray("[S]\r\nk=1\r\nK=2\r\n") << "S"
                                              << "k"
                                              << "d" << 1024 << "1";
        // The line is split at its first equals sign, and the rest belongs to the value.
        QTest::newRow("equals sign in the value") << QByteArray("[S]\r\nk=a=b\r\n") << "S"
                                                  << "k"
                                                  << "d" << 1024 << "a=b";
        // The bare k is no entry, not even an empty one, so the search goes on to k=v.
        QTest::newRow("line without equals sign") << QByteArray("[S]\r\nk\r\nk=v\r\n") << "S"
                                                  << "k"
                                                  << "d" << 1024 << "v";
        // The order matters: outer blanks are trimmed first, then the quotes are dropped, and what
        // stood between the quotes is not trimmed again. This is how a value can keep blanks at
        // its ends.
        QTest::newRow("double quotes dropped") << QByteArray("[S]\r\nk= \"  a b  \" \r\n") << "S"
                                               << "k"
                                               << "d" << 1024 << "  a b  ";
        QTest::newRow("single quotes dropped") << QByteArray("[S]\r\nk='x'\r\n") << "S"
                                               << "k"
                                               << "d" << 1024 << "x";
        QTest::newRow("only one pair dropped") << QByteArray("[S]\r\nk=\"\"x\"\"\r\n") << "S"
                                               << "k"
                                               << "d" << 1024 << "\"x\"";
        // One quote is both the first and the last character, yet it is no pair. Dropping quotes
        // takes at least two characters.
        QTest::newRow("lone quote kept") << QByteArray("[S]\r\nk=\"\r\n") << "S"
                                         << "k"
                                         << "d" << 1024 << "\"";
        QTest::newRow("unmatched quotes kept") << QByteArray("[S]\r\nk=\"x'\r\n") << "S"
                                               << "k"
                                               << "d" << 1024 << "\"x'";
        // A size of 1 leaves room for the closing null alone, so the value is empty, although the
        // key was found and the default is not used.
        QTest::newRow("value cut to size - 1") << base << "S"
                                               << "k"
                                               << "d" << 1 << "";
        QTest::newRow("value cut, small buffer") << QByteArray("[S]\r\nk=abcdef\r\n") << "S"
                                                 << "k"
                                                 << "d" << 4 << "abc";
        // The default goes through the same cut as a value: size 4 leaves three characters.
        QTest::newRow("default cut too") << base << "S"
                                         << "x"
                                         << "abcdef" << 4 << "abc";
        // 0x80 to 0x9F are where this code page differs from Latin-1: 0x80 is the euro sign. 0x81
        // has no printable character there and reads as the control character of the same number.
        QTest::newRow("Windows-1252 bytes")
            << QByteArray("[S]\r\nk=\xe9\x9c\x80\x81\xff\r\n") << "S"
            << "k"
            << "d" << 1024 << QString::fromUtf8("éœ€\u0081ÿ");
    }

    void read() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, def);
        QFETCH(int, size);
        QFETCH(QString, expected);
        const QString file = freshPath();
        writeBytes(file, content);
        // Shows that the output is replaced, not added to or left alone, even in the rows that
        // expect an empty result.
        QString out = QStringLiteral("junk");
        const int n = getPrivateProfileString(section, key, def, out, size, file);
        QCOMPARE(out, expected);
        // The count is that of the characters handed back after the cut, not the full length of
        // the value.
        QCOMPARE(n, int(expected.size()));
    }

    void missingFileGivesDefault() {
        const QString file = dir_.filePath("absent.ini");
        QString out;
        // Without a file the default still passes through the output, and its length, 4 for
        // "dflt", is returned.
        QCOMPARE(getPrivateProfileString("S", "k", "dflt", out, 1024, file), 4);
        QCOMPARE(out, QStringLiteral("dflt"));
        QCOMPARE(getPrivateProfileString("S", "k", "", out, 1024, file), 0);
        QCOMPARE(out, QString());
        // Reading must not create the file as a side effect.
        QVERIFY(!QFileInfo::exists(file));
        // A folder of that name is no file either.
        QCOMPARE(readValue(dir_.path(), "S", "k", "dflt"), QStringLiteral("dflt"));
    }

    void longValueComesBackCut() {
        const QString file = freshPath();
        QString value;
        // 1500 letters running from a to z over and over: long enough to be cut at 1023, and
        // varied enough that a piece taken from the wrong place would show.
        for (int i = 0; i < 1500; ++i) value += QChar(u'a' + i % 26);
        QVERIFY(writePrivateProfileString("S", "k", value, file));
        QString out;
        QCOMPARE(getPrivateProfileString("S", "k", "", out, 1024, file), 1023);
        QCOMPARE(out, value.left(1023));
    }

    // The column after holds the whole file, so each row also checks that everything around the
    // entry is left as it was.
    void write_data() {
        QTest::addColumn<QByteArray>("before");  // null: no file
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("file created") << QByteArray() << "S"
                                      << "k"
                                      << "v" << QByteArray("[S]\r\nk=v\r\n");
        // The whole line is written anew, so the blanks around the old name and value go, while
        // the note, the empty line and section B stay.
        QTest::newRow("replaced in place")
            << QByteArray("; note\r\n[A]\r\nx=1\r\n k = old \r\ny=2\r\n\r\n[B]\r\nk=b\r\n") << "A"
            << "k"
            << "new" << QByteArray("; note\r\n[A]\r\nx=1\r\nk=new\r\ny=2\r\n\r\n[B]\r\nk=b\r\n");
        // The entry keeps the spelling Cle found in the file, not the caller's cLE.
        QTest::newRow("match without case keeps the file's names")
            << QByteArray("[Resultats]\nCle=old\n") << "RESULTATS"
            << "cLE"
            << "new" << QByteArray("[Resultats]\nCle=new\n");
        // The new entry goes after the last line of the section that isn't blank, so the empty
        // line still separates the two sections.
        QTest::newRow("key appended at the end of its section")
            << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n") << "A"
            << "k"
            << "v" << QByteArray("[A]\r\nx=1\r\nk=v\r\n\r\n[B]\r\ny=2\r\n");
        QTest::newRow("section appended, LF file stays LF")
            << QByteArray("[A]\nx=1\n") << "B"
            << "k"
            << "v" << QByteArray("[A]\nx=1\n[B]\nk=v\n");
        // The last line first gets the break it lacks. Otherwise the new entry would be glued to
        // it as x=1k=v.
        QTest::newRow("no final line break") << QByteArray("[A]\r\nx=1") << "A"
                                             << "k"
                                             << "v" << QByteArray("[A]\r\nx=1\r\nk=v\r\n");
        QTest::newRow("section after a last line without its line break")
            << QByteArray("[A]\r\nx=1") << "B"
            << "k"
            << "v" << QByteArray("[A]\r\nx=1\r\n[B]\r\nk=v\r\n");
        QTest::newRow("into the first section of two of one name")
            << QByteArray("[S]\r\nk=1\r\n[S]\r\nk=2\r\n") << "S"
            << "k"
            << "3" << QByteArray("[S]\r\nk=3\r\n[S]\r\nk=2\r\n");
        // There is no line break in the file to go by, so CR LF is used for both lines.
        QTest::newRow("empty section at the end") << QByteArray("[A]") << "A"
                                                  << "k"
                                                  << "v" << QByteArray("[A]\r\nk=v\r\n");
        // QByteArray("") is empty but not null, so write() makes a file of no bytes here, whereas
        // QByteArray() leaves the file out.
        QTest::newRow("empty file") << QByteArray("") << "S"
                                    << "k"
                                    << "v" << QByteArray("[S]\r\nk=v\r\n");
        QTest::newRow("empty value") << QByteArray("[S]\r\nk=v\r\n") << "S"
                                     << "k"
                                     << "" << QByteArray("[S]\r\nk=\r\n");
        // Blanks are stored as given, although a read would trim them from this line.
        QTest::newRow("value as written") << QByteArray() << "S"
                                          << "k"
                                          << " v " << QByteArray("[S]\r\nk= v \r\n");
        // Each CR and each LF becomes one blank, so CR LF gives two. Kept as they are, they would
        // end the line and turn the rest of the value into lines of its own.
        QTest::newRow("line breaks in the value become blanks")
            << QByteArray() << "S"
            << "k"
            << "a\r\nb\nc\rd" << QByteArray("[S]\r\nk=a  b c d\r\n");
        QTest::newRow("Windows-1252 on disk") << QByteArray() << "S"
                                              << "k" << QString::fromUtf8("é œ € ÿ")
                                              << QByteArray("[S]\r\nk=\xe9 \x9c \x80 \xff\r\n");
        // Each character outside the code page becomes one question mark, even U+1F600, which
        // takes two UTF-16 units: two marks here, not three.
        QTest::newRow("characters outside the code page")
            << QByteArray() << "S"
            << "k" << QString::fromUtf8("a\u0101\U0001F600b") << QByteArray("[S]\r\nk=a??b\r\n");
        // The file mixes CR, CR LF and LF. The new line ends with LF like the line it follows, and
        // bytes that have no printable character in the code page pass through unchanged.
        QTest::newRow("other lines kept byte for byte")
            << QByteArray("junk \x81\x8d\x8f\x90\x9d\xa0\r[A]\r\nz=\xe9\t\n") << "A"
            << "k"
            << "v" << QByteArray("junk \x81\x8d\x8f\x90\x9d\xa0\r[A]\r\nz=\xe9\t\nk=v\n");
    }

    void write() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        const QString file = freshPath();
        if (!before.isNull()) writeBytes(file, before);
        QVERIFY(writePrivateProfileString(section, key, value, file));
        QCOMPARE(readBytes(file), after);
        // What was there before reads back as it was.
        QString out;
        // Covers the rows whose section A starts with x=1: the entry next to the change must still
        // be readable, not just present in the bytes.
        if (before.startsWith("[A]\r\nx=1")) {
            getPrivateProfileString(QStringLiteral("A"), QStringLiteral("x"), {}, out, 1024, file);
            QCOMPARE(out, QStringLiteral("1"));
        }
    }

    // Every byte reads as Windows-1252 says and is written back unchanged.
    void everyByteRoundTrips() {
        QByteArray bytes;
        // Starts at 0x21 to leave out the line breaks and blanks, which would end or trim the
        // value. That makes 223 bytes, which fit the default size, and the first and last are no
        // pair of quotes.
        for (int b = 0x21; b <= 0xFF; ++b) bytes.append(char(b));
        const QString file = freshPath();
        writeBytes(file, "[S]\r\nk=" + bytes + "\r\n");
        const QString text = readValue(file, "S", "k");
        QStringDecoder icu("windows-1252");
        // Qt knows this decoder only in some builds, so the comparison is skipped where it is
        // missing. The checks on length and on the euro sign run everywhere.
        if (icu.isValid()) QCOMPARE(text, QString(icu.decode(bytes)));
        QCOMPARE(text.size(), bytes.size());
        // One character per byte, so byte 0x80 stands at index 0x80 - 0x21 = 95.
        QCOMPARE(text.at(0x80 - 0x21), QChar(0x20AC));
        QVERIFY(writePrivateProfileString("S", "j", text, file));
        QCOMPARE(readBytes(file), "[S]\r\nk=" + bytes + "\r\nj=" + bytes + "\r\n");
    }

    void readsSeeOwnWrites() {
        const QString file = freshPath();
        // From 0 to 9 and again from 10 to 29 the file keeps its size, and the writes follow each
        // other closely, so neither size nor time need tell one round from the next.
        for (int i = 0; i < 30; ++i) {
            QVERIFY(writePrivateProfileString("S", "k", QString::number(i), file));
            QCOMPARE(readValue(file, "S", "k"), QString::number(i));
        }
    }

    // The disk refuses the new file (see FailingWrites): the old one stays, whole.
    void failedWriteLeavesOldFile() {
        const QString file = freshPath();
        writeBytes(file, "[S]\r\nk=old\r\n");
        // Reading first means the old value may already be remembered when the writes fail; it has
        // to be the one read afterwards as well.
        QCOMPARE(readValue(file, "S", "k"), QStringLiteral("old"));
        const QStringList listing = QDir(dir_.path()).entryList(QDir::Files);
        const QString absent = dir_.filePath("never.ini");
        // The results are only collected inside the block and checked after it, once the disk
        // accepts writes again. They cover an entry that exists, a new section and a file that
        // doesn't exist.
        bool wrote[3];
        {
            const testing::FailingWrites failing;
            if (!failing.active()) QSKIP("no file-size limit on this system");
            wrote[0] = writePrivateProfileString("S", "k", "new", file);
            wrote[1] = writePrivateProfileString("T", "j", "new", file);
            wrote[2] = writePrivateProfileString("S", "k", "new", absent);
        }
        QVERIFY(!wrote[0] && !wrote[1] && !wrote[2]);
        QVERIFY(!QFileInfo::exists(absent));
        QCOMPARE(readBytes(file), QByteArray("[S]\r\nk=old\r\n"));
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), listing);  // no temporary left
        QCOMPARE(readValue(file, "S", "k"), QStringLiteral("old"));
        QCOMPARE(readValue(file, "T", "j", "dflt"), QStringLiteral("dflt"));
        // The same write now succeeds and is seen, so a failed write must leave nothing behind
        // that blocks or hides a later one.
        QVERIFY(writePrivateProfileString("S", "k", "new", file));
        QCOMPARE(readValue(file, "S", "k"), QStringLiteral("new"));
    }

    void missingFolderIsAFailedWrite() {
        // A write creates a missing file but not the folders above it, and reports that by
        // returning false.
        QVERIFY(!writePrivateProfileString("S", "k", "v", dir_.filePath("no/such/f.ini")));
    }

    void writeByAnotherProgram_data() {
        QTest::addColumn<Reads>("reads");
        QTest::addColumn<Change>("how");
        QTest::addColumn<QString>("expected");
        forEachWay([](Reads reads, const char* by) {
            const auto row = [&](const char* name, Change how, const char* expected) {
                QTest::addRow("%s: %s", by, name) << reads << how << QString(expected);
            };
            row("in place, same size", Change::InPlaceSameSize, "BBBB");
            row("in place, times restored", Change::InPlaceTimesRestored, "BBBB");
            row("renamed over, same size and time", Change::RenamedOver, "BBBB");
            row("removed", Change::Removed, "dflt");
            row("longer", Change::Longer, "BBBBBBBB");
            row("replaced by a rename, same size and time", Change::ReplacedByRename, "BBBB");
            row("written through a hard link", Change::ThroughHardLink, "BBBB");
            row("folder renamed, same name made anew", Change::FolderRenamed, "BBBB");
            row("parent folder renamed, made anew", Change::ParentRenamed, "BBBB");
        });
    }

    // Changed right after it was read, within one tick of the file system's clock.
    void writeByAnotherProgram() {
        QFETCH(Reads, reads);
        QFETCH(Change, how);
        QFETCH(QString, expected);
        const QString file = nestedPath();
        QVERIFY(writePrivateProfileString("S", "k", "AAAA", file));
        // Read twice on purpose: the second read may be answered from what the first one left
        // behind, and the change must be noticed after either.
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), QStringLiteral("AAAA"));
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), QStringLiteral("AAAA"));
        change(file, how);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), expected);
        // And the state after the change is followed in its turn.
        const bool present = QFileInfo::exists(file);
        // A removed file has to be made again, which Longer does. After Longer, 13 bytes go over
        // 17 and leave "BB\r\n" at the end: a line without an equals sign, which is ignored, so k
        // still reads BBBB.
        change(file, present ? Change::InPlaceTimesRestored : Change::Longer);
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), present ? "BBBB" : "BBBBBBBB");
        writeBytes(file, "[S]\r\nk=CCCC\r\n");
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), QStringLiteral("CCCC"));
    }

    void writeByAnotherProgramLater_data() {
        QTest::addColumn<Reads>("reads");
        forEachWay([](Reads reads, const char* by) { QTest::newRow(by) << reads; });
    }

    // The same changes to files read long enough ago for their times to be trusted.
    void writeByAnotherProgramLater() {
        QFETCH(Reads, reads);
        // No change that renames folders or needs a folder of its own is listed, because these
        // files all lie together in the temporary folder.
        const QList<Change> all = {Change::InPlaceSameSize, Change::InPlaceTimesRestored,
                                   Change::RenamedOver,     Change::Removed,
                                   Change::Longer,          Change::ReplacedByRename};
        QStringList files;
        for (int i = 0; i < all.size(); ++i) {
            files << freshPath();
            QVERIFY(writePrivateProfileString("S", "k", "AAAA", files.last()));
        }
        // One wait serves all six files, since each is written before it and read only after it.
        QThread::msleep(2300);
        for (const QString& f : files)
            QCOMPARE(readAs(reads, f, "S", "k", "dflt"), QStringLiteral("AAAA"));
        for (const QString& f : files)
            QCOMPARE(readAs(reads, f, "S", "k", "dflt"), QStringLiteral("AAAA"));
        // All changes are made before any file is read again, so every read has to find the change
        // to its own file among the others.
        for (int i = 0; i < all.size(); ++i) change(files[i], all[i]);
        // Matches the list of changes by position, so the two must be reordered together.
        const QStringList expected = {"BBBB", "BBBB", "BBBB", "dflt", "BBBBBBBB", "BBBB"};
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(readAs(reads, files[i], "S", "k", "dflt"), expected[i]);
    }

    void removedThenMadeAgain_data() {
        QTest::addColumn<Reads>("reads");
        QTest::addColumn<Made>("made");
        QTest::addColumn<bool>("folderToo");
        forEachWay([](Reads reads, const char* by) {
            const auto rows = [&](const char* how, Made made) {
                QTest::addRow("%s: file %s", by, how) << reads << made << false;
                QTest::addRow("%s: folder and file %s", by, how) << reads << made << true;
            };
            rows("written", Made::Written);
            rows("moved in", Made::MovedIn);
            rows("linked in", Made::LinkedIn);
        });
    }

    // A missing file reads as the default, and as what it holds once made,
    // however much the new file looks like the old one.
    void removedThenMadeAgain() {
        QFETCH(Reads, reads);
        QFETCH(Made, made);
        QFETCH(bool, folderToo);
        const QString file = nestedPath();
        const QString folder = QFileInfo(file).absolutePath();
        writeBytes(file, "[S]\r\nk=AAAA\r\n");
        // Both later files get this time and have the same 13 bytes in length, so neither size nor
        // time sets them apart from the first file.
        const QDateTime mtime = QFileInfo(file).lastModified();
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), QStringLiteral("AAAA"));
        QVERIFY(QFile::remove(file));
        if (folderToo) QVERIFY(QDir(folder).removeRecursively());
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), QStringLiteral("dflt"));
        // The second read checks that a missing file still gives the default once its absence may
        // have been remembered.
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), QStringLiteral("dflt"));
        // The folder has to be back before make is called, which also reaches its parent through
        // it.
        if (folderToo) QVERIFY(QDir().mkpath(folder));
        make(file, "[S]\r\nk=BBBB\r\n", mtime, made);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), QStringLiteral("BBBB"));
        QVERIFY(QFile::remove(file));
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), QStringLiteral("dflt"));
        make(file, "[S]\r\nk=CCCC\r\n", mtime, made);
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), QStringLiteral("CCCC"));
    }

#ifdef Q_OS_UNIX
    void linkedFolder_data() {
        QTest::addColumn<Reads>("reads");
        forEachWay([](Reads reads, const char* by) { QTest::newRow(by) << reads; });
    }

    // Through a symbolic link, a path names whatever the link points to now.
    void linkedFolder() {
        QFETCH(Reads, reads);
        // Only the folder of the nested path is used; its f.ini is never made.
        const QString base = QFileInfo(nestedPath()).absolutePath();
        QVERIFY(QDir().mkpath(base + "/a") && QDir().mkpath(base + "/b"));
        writeBytes(base + "/a/f.ini", "[S]\r\nk=AAAA\r\n");
        // Same size and same time as the file in a, so after the switch only the target of the
        // link differs.
        writeWithTime(base + "/b/f.ini", "[S]\r\nk=BBBB\r\n",
                      QFileInfo(base + "/a/f.ini").lastModified());
        QVERIFY(QFile::link(base + "/a", base + "/ln"));
        const QString file = base + "/ln/f.ini";
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), QStringLiteral("AAAA"));
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), QStringLiteral("AAAA"));
        // Removes the link itself, not the folder it points to. Neither f.ini is touched, and the
        // path that is read stays the same text throughout.
        QVERIFY(QFile::remove(base + "/ln"));
        QVERIFY(QFile::link(base + "/b", base + "/ln"));
        QCOMPARE(readAs(reads, file, "S", "k", "dflt"), QStringLiteral("BBBB"));
    }
#endif

#ifdef Q_OS_UNIX
    void writeByAnotherProcess_data() {
        QTest::addColumn<Reads>("reads");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("removes");
        forEachWay([](Reads reads, const char* by) {
            // The C++ literal already turns \r and \n into real characters, so printf gets them as
            // part of its format. $1 is the file and $2 the value.
            QTest::addRow("%s: in place", by)
                << reads << QStringLiteral("printf '[S]\r\nk=%s\r\n' \"$2\" > \"$1\"") << false;
            QTest::addRow("%s: by a rename", by)
                << reads
                << QStringLiteral(
                       "printf '[S]\r\nk=%s\r\n' \"$2\" > \"$1.new\" && mv \"$1.new\" \"$1\"")
                << false;
            QTest::addRow("%s: removed", by) << reads << QStringLiteral("rm \"$1\"") << true;
        });
    }

    // A program of its own writes, we wait for it to end, and read at once:
    // round after round, each read sees that round's value.
    void writeByAnotherProcess() {
        QFETCH(Reads, reads);
        QFETCH(QString, script);
        QFETCH(bool, removes);
        const QString file = nestedPath();
        for (int round = 0; round < 12; ++round) {
            const QString value = QStringLiteral("V%1").arg(round);
            // Each round starts with a write of our own, which also brings the file back after the
            // script that removes it.
            QVERIFY(writePrivateProfileString("S", "k", "before", file));
            QCOMPARE(readAs(reads, file, "S", "k", "dflt"), QStringLiteral("before"));
            // The "sh" after the script becomes $0, so the file is $1 and the value $2. The call
            // waits for the process to end, which means that the change is complete before the
            // read that follows.
            QCOMPARE(QProcess::execute("/bin/sh", {"-c", script, "sh", file, value}), 0);
            QCOMPARE(readAs(reads, file, "S", "k", "dflt"),
                     removes ? QStringLiteral("dflt") : value);
        }
    }
#endif

    void writeDuringComputation_data() {
        QTest::addColumn<bool>("nested");
        QTest::addColumn<Change>("how");
        QTest::addColumn<QString>("expected");
        for (const bool nested : {false, true}) {
            const auto row = [&](const char* name, Change how, const char* expected) {
                QTest::addRow("%s%s", nested ? "nested, " : "", name)
                    << nested << how << QString(expected);
            };
            row("in place, times restored", Change::InPlaceTimesRestored, "BBBB");
            row("replaced by a rename", Change::ReplacedByRename, "BBBB");
            row("removed", Change::Removed, "dflt");
            row("folder renamed, same name made anew", Change::FolderRenamed, "BBBB");
        }
    }

    // Another program writes while a computation reads: the next computation
    // sees it, and so do reads outside one.
    void writeDuringComputation() {
        QFETCH(bool, nested);
        QFETCH(Change, how);
        QFETCH(QString, expected);
        const QString file = nestedPath();
        QVERIFY(writePrivateProfileString("S", "k", "AAAA", file));
        {
            const platform::ProfileReadScope computation;
            // Declared after the outer scope and so destroyed before it: the inner computation
            // always ends first.
            std::optional<platform::ProfileReadScope> inner;
            if (nested) inner.emplace();
            QCOMPARE(readValue(file, "S", "k", "dflt"), QStringLiteral("AAAA"));
            // What a further read in this same computation would give is left open; only reads
            // after its end are checked.
            change(file, how);
            if (QTest::currentTestFailed()) return;
        }
        {
            const platform::ProfileReadScope next;
            QCOMPARE(readValue(file, "S", "k", "dflt"), expected);
            QCOMPARE(readValue(file, "S", "k", "dflt"), expected);
        }
        // Read once more with no scope open, to show that the result does not depend on being in a
        // computation.
        QCOMPARE(readValue(file, "S", "k", "dflt"), expected);
    }

    void ownWriteDuringComputation_data() {
        QTest::addColumn<bool>("otherName");
        QTest::newRow("written by the name read") << false;
        QTest::newRow("written by another name of the file") << true;
    }

    // A write of our own inside a computation is seen by its next read, under
    // any name of the file.
    void ownWriteDuringComputation() {
        QFETCH(bool, otherName);
        const QString file = nestedPath();
        // Another text for the same file, as in sub/./f.ini, so comparing the paths as strings
        // would not match them.
        const QString alias = QFileInfo(file).absolutePath() + "/./f.ini";
        const QString written = otherName ? alias : file;
        writeBytes(file, "[S]\r\nk=AAAA\r\n");
        // Stays open until the test returns, so every read and write below takes place in this one
        // computation.
        const platform::ProfileReadScope computation;
        QCOMPARE(readValue(file, "S", "k", "dflt"), QStringLiteral("AAAA"));
        // Both names are read before the write, so each could have an old value remembered that
        // the write must replace.
        QCOMPARE(readValue(alias, "S", "k", "dflt"), QStringLiteral("AAAA"));
        QVERIFY(writePrivateProfileString("S", "k", "BBBB", written));
        QCOMPARE(readValue(file, "S", "k", "dflt"), QStringLiteral("BBBB"));
        QCOMPARE(readValue(alias, "S", "k", "dflt"), QStringLiteral("BBBB"));
        // A second write in the same computation, now adding a section: it must be seen under both
        // names and must keep the value of the first.
        QVERIFY(writePrivateProfileString("T", "j", "new", written));
        QCOMPARE(readValue(file, "T", "j", "dflt"), QStringLiteral("new"));
        QCOMPARE(readValue(alias, "S", "k", "dflt"), QStringLiteral("BBBB"));
    }
};

// Makes a main with a QCoreApplication, so the tests run without a display. The moc file below
// carries the class's meta-object, through which Qt Test finds the private slots and pairs each
// test with its _data function.
QTEST_GUILESS_MAIN(TstProfile)
#include "tst_profile.moc"
