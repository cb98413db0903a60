// The sending panel's rules without a window: accents of the news text, the
// bonus/malus texts and entries, the sending page's address and the dated copy.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <cmath>
#include <limits>

#include "app/Season.h"
#include "app/Storage.h"
#include "panel/SendingCore.h"

namespace {

// Fixed locales, so the expected texts do not depend on the settings of the machine that runs the
// tests: French writes a half as 0,5 and English as 0.5.
const QLocale French(QLocale::French, QLocale::France);
const QLocale English(QLocale::English, QLocale::UnitedStates);

// Reads the season file of the source tree, whose folder the build passes in as
// CHAMPIONNAT_SOURCE_DIR. Tests take club names from the returned NomEQU instead of spelling them
// out, so they hold whatever names that file contains. Each call loads a fresh copy.
app::Season season() {
    app::Season s;
    app::ChargeSaison(s, QStringLiteral(CHAMPIONNAT_SOURCE_DIR "/data/2024.txt"));
    return s;
}

// A file that cannot be opened reads as empty, just like an empty file. The callers compare with
// non-empty content, so a missing file fails the comparison.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Binary mode keeps the \r\n of the contents as given on each platform. The file is closed when f
// goes out of scope, so the bytes are on disk before the caller goes on. A failed check here is
// recorded against the running test but returns from this helper only, not from the test.
void write(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), content.size());
}

// A moment in October 2023, at noon by default. The dated copies are named after the day, so calls
// that differ only in h must lead to the same file name.
QDateTime day(int d, int h = 12) { return QDateTime(QDate(2023, 10, d), QTime(h, 0)); }

}  // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data, or just once if
// there is none. The class has no fields: tests that need files work in their own QTemporaryDir,
// so no test relies on what another left behind and they can be run singly.
class TstSendingCore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void accents_data();
    void accents();
    void entries_data();
    void entries();
    void floorOfNumber_data();
    void floorOfNumber();
    void plainNumber_data();
    void plainNumber();
    void writeBonMal_data();
    void writeBonMal();
    void address_data();
    void address();
    void backupSameDayThenNextDay();
    void backupThatFailsChangesNothing_data();
    void backupThatFailsChangesNothing();
};

// The column "kept" is the result after the replacement. Only the six small letters in the first
// row change, so in "Été à Noël, reçu" the capital É stays while é, à, ë and ç lose their accents.
void TstSendingCore::accents_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("the six small letters") << QStringLiteral("éèêëçà") << QStringLiteral("eeeeca");
    QTest::newRow("in words") << QStringLiteral("Été à Noël, reçu")
                              << QStringLiteral("Éte a Noel, recu");
    QTest::newRow("capitals stay") << QStringLiteral("ÉÈÊËÇÀ") << QStringLiteral("ÉÈÊËÇÀ");
    QTest::newRow("other accents stay")
        << QStringLiteral("îôùûüïâäÿñœæ") << QStringLiteral("îôùûüïâäÿñœæ");
    // Here the accent is a separate character after a plain e. It looks like é on screen but is
    // two characters, so a replacement that works on the single character é leaves it alone.
    QTest::newRow("decomposed e and accent stay")
        << QStringLiteral("e\u0301") << QStringLiteral("e\u0301");
    QTest::newRow("plain text") << QStringLiteral("Match remis 2-2 !")
                                << QStringLiteral("Match remis 2-2 !");
    QTest::newRow("empty") << QString() << QString();
}

void TstSendingCore::accents() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(panel::withoutAccents(typed), kept);
    // Running the result through again must change nothing, so text that has already been
    // converted can safely be converted a second time.
    QCOMPARE(panel::withoutAccents(kept), kept);
}

void TstSendingCore::entries_data() {
    QTest::addColumn<QLocale>("locale");
    // The enum travels as an int, a type that test columns handle without registration, and is
    // cast back in entries().
    QTest::addColumn<int>("list");
    QTest::addColumn<QStringList>("expected");  // {A}, {C}, ... for club names
    // Points of A, C and D; B and the others hold 0.
    QTest::newRow("panel, French") << French << int(panel::BonMalList::Panel)
                                   << QStringList{"{A}: [2]", "{C}: [-3]", "{D}: [0,5]"};
    // The menu form pads the number with blanks and shows a plus sign, while the panel form shows
    // a sign only for a malus: 2 gives [ +2 ] here and [2] in the panel.
    QTest::newRow("menu, French") << French << int(panel::BonMalList::Menu)
                                  << QStringList{"{A}: [ +2 ]", "{C}: [ -3 ]", "{D}: [ +0,5 ]"};
    QTest::newRow("panel, English") << English << int(panel::BonMalList::Panel)
                                    << QStringList{"{A}: [2]", "{C}: [-3]", "{D}: [0.5]"};
}

void TstSendingCore::entries() {
    QFETCH(QLocale, locale);
    QFETCH(int, list);
    QFETCH(QStringList, expected);
    const app::Season s = season();
    // The braces set each entry to 0, so B and the other clubs without points must be missing from
    // the list.
    app::BonMalTable points{};
    points[0] = 2;
    points[2] = -3;
    // A half is exact in binary, so the float prints as 0,5 with no rounding digits behind it.
    points[3] = 0.5f;
    points[20] = 7;  // no club: never listed
    // Puts the real names in place of the markers: i = 2 turns {C} into the name at index 2, the
    // club that holds -3. Comparing whole lists afterwards also checks that entries follow club
    // order.
    for (QString& e : expected)
        for (int i = 0; i < 4; ++i)
            e.replace(QStringLiteral("{%1}").arg(QChar(u'A' + i)), s.NomEQU[size_t(i)]);
    QCOMPARE(panel::bonMalEntries(s, points, locale, panel::BonMalList(list)), expected);

    // No club holding points: an empty list.
    QVERIFY(panel::bonMalEntries(s, app::BonMalTable{}, locale, panel::BonMalList(list)).isEmpty());
}

// The text has to be a number as a whole in the given locale, and the result is rounded down, not
// toward zero: -1,5 gives -2 and -0,5 gives -1. In refused rows the last column is only a filler.
void TstSendingCore::floorOfNumber_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("whole");
    QTest::newRow("2,7") << French << QStringLiteral("2,7") << true << 2.0;
    QTest::newRow("-1,5") << French << QStringLiteral("-1,5") << true << -2.0;
    QTest::newRow("+3") << French << QStringLiteral("+3") << true << 3.0;
    QTest::newRow("-0,5") << French << QStringLiteral("-0,5") << true << -1.0;
    // Rounding down a negative zero keeps its sign, which could later be shown as "-0". The row
    // asks for an ordinary zero.
    QTest::newRow("-0 is 0") << French << QStringLiteral("-0") << true << 0.0;
    QTest::newRow("blanks around") << French << QStringLiteral(" 4 ") << true << 4.0;
    QTest::newRow("point in French") << French << QStringLiteral("2.7") << false << 0.0;
    QTest::newRow("point in English") << English << QStringLiteral("2.7") << true << 2.0;
    QTest::newRow("comma in English") << English << QStringLiteral("2,7") << false << 0.0;
    QTest::newRow("empty") << French << QString() << false << 0.0;
    QTest::newRow("letters") << French << QStringLiteral("3 points") << false << 0.0;
    // Qt's conversions from text to double can accept "inf" and "nan". Neither has a usable whole
    // part, so both must be refused like letters.
    QTest::newRow("infinity") << French << QStringLiteral("inf") << false << 0.0;
    QTest::newRow("not a number") << French << QStringLiteral("nan") << false << 0.0;
}

void TstSendingCore::floorOfNumber() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(double, whole);
    const std::optional<double> got = panel::floorOfNumber(text, locale);
    QCOMPARE(got.has_value(), number);
    // A refused text leaves the optional empty, and reading *got would then be undefined
    // behaviour.
    if (!number) return;
    QCOMPARE(*got, whole);
    // QCOMPARE treats -0.0 and 0.0 as equal, so the sign is tested apart. For -2 the sign bit is
    // set and the value is below 0, which passes; for -0.0 the sign bit is set but the value is
    // not below 0, which fails.
    QVERIFY(!std::signbit(*got) || *got < 0);
}

// The expected text uses a decimal point whatever the user's locale, since plainNumber() takes
// none. 1e20 can be held exactly in a double, so its 21 digits can be compared literally.
void TstSendingCore::plainNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 2.0 << QStringLiteral("2");
    QTest::newRow("negative") << -2.0 << QStringLiteral("-2");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
    QTest::newRow("decimals with a point") << 2.5 << QStringLiteral("2.5");
    // No exponent and no grouping, which the reading of the file would cut.
    QTest::newRow("large") << 1e20 << QStringLiteral("100000000000000000000");
    QTest::newRow("thousands") << 12345.0 << QStringLiteral("12345");
}

void TstSendingCore::plainNumber() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(panel::plainNumber(value), text);
}

// The key is the letter of the club's place in the season: index 0 gives A, 4 gives E and 19 gives
// T. A name that matches none of the 20 clubs gives the next letter, U.
void TstSendingCore::writeBonMal_data() {
    QTest::addColumn<int>("club");  // chooser: the club's name; -1 empty, 20 no club's name
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("key");  // "" when nothing is written
    QTest::addColumn<QString>("written");
    QTest::newRow("a club") << 4 << QStringLiteral("3") << QStringLiteral("E")
                            << QStringLiteral("3");
    QTest::newRow("negative") << 0 << QStringLiteral("-2") << QStringLiteral("A")
                              << QStringLiteral("-2");
    QTest::newRow("empty box writes 0")
        << 19 << QString() << QStringLiteral("T") << QStringLiteral("0");
    // Unlike floorOfNumber(), which refuses "3 points", the writing keeps the number at the start
    // and drops the rest: "2,7" is stored as 2, and "abc", with no number at the start, as 0.
    QTest::newRow("number at the start")
        << 1 << QStringLiteral("2,7") << QStringLiteral("B") << QStringLiteral("2");
    QTest::newRow("letters write 0")
        << 1 << QStringLiteral("abc") << QStringLiteral("B") << QStringLiteral("0");
    QTest::newRow("no club's name")
        << 20 << QStringLiteral("5") << QStringLiteral("U") << QStringLiteral("5");
    QTest::newRow("empty chooser") << -1 << QStringLiteral("5") << QString() << QString();
}

void TstSendingCore::writeBonMal() {
    QFETCH(int, club);
    QFETCH(QString, points);
    QFETCH(QString, key);
    QFETCH(QString, written);
    QTemporaryDir dir;
    const app::Season s = season();
    const app::Storage storage(dir.path());
    // The chooser passes text, not an index, so writeBonMal() has to find the club by its name.
    // The made-up name stands for text that is no club of the season.
    const QString chooser = club < 0     ? QString()
                            : club == 20 ? QStringLiteral("Nulle Part FC")
                                         : s.NomEQU[size_t(club)];
    panel::writeBonMal(storage, s, chooser, points);
    if (key.isEmpty()) {
        // The folder started empty, so the absence of the file shows that nothing at all was
        // written, not even an empty section.
        QVERIFY(!QFile::exists(storage.iniPath(QStringLiteral("ResultatsQ22024"))));
        return;
    }
    // The "?" comes back if the key is missing, so a missing key cannot pass for a stored 0.
    QCOMPARE(storage.LireIni(QStringLiteral("ResultatsQ22024"), QStringLiteral("BonMal"), key,
                             QStringLiteral("?")),
             written);
    // A key that no club reads changes no club's points.
    app::BonMalTable table{};
    // Starting from 1 makes a stored 0 visible: after "empty box writes 0", club 19 must go from 1
    // to 0 while the other clubs keep their 1.
    table.fill(1);
    app::ChargeBonMal(storage, table);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(table[size_t(i)], i == club ? float(written.toDouble()) : 1.0f);
}

// The title chooses the page: " Vexlo 2 (" leads to EXPEQ2.php, and the other titles here,
// including the one in capitals, lead to EXPEQ1.php.
void TstSendingCore::address_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("pseudo");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    const QString base = QStringLiteral("http://serveur.example/Vexlo2024");
    QTest::newRow("plain") << QStringLiteral(" Vexlo 2 (2023 - 2024)") << QStringLiteral("Zaza")
                           << QStringLiteral("VX24Q")
                           << base + QStringLiteral("/EXPEQ2.php?pseudo=Zaza&mdp=VX24Q");
    // Unescaped, the & in this password would end the value and "mdp=b" would arrive as a further
    // item. As %26 and %3D the characters stay inside the one value.
    QTest::newRow("blank and &")
        << QStringLiteral(" Vexlo 2 (2023 - 2024)") << QStringLiteral("Jean Luc & Co")
        << QStringLiteral("a&mdp=b")
        << base + QStringLiteral("/EXPEQ2.php?pseudo=Jean%20Luc%20%26%20Co&mdp=a%26mdp%3Db");
    // UTF-8, whatever the code page of the files.
    QTest::newRow("accents, plus, hash")
        << QStringLiteral(" Vexlo 2 (2023 - 2024)") << QStringLiteral("Hélène+1")
        << QStringLiteral("#ç%")
        << base + QStringLiteral("/EXPEQ2.php?pseudo=H%C3%A9l%C3%A8ne%2B1&mdp=%23%C3%A7%25");
    QTest::newRow("other edition")
        << QStringLiteral(" Vexlo 1 (2023 - 2024)") << QStringLiteral("Zaza") << QStringLiteral("x")
        << base + QStringLiteral("/EXPEQ1.php?pseudo=Zaza&mdp=x");
    QTest::newRow("edition name, case counting")
        << QStringLiteral(" VEXLO 2 (2023 - 2024)") << QStringLiteral("Zaza") << QStringLiteral("x")
        << base + QStringLiteral("/EXPEQ1.php?pseudo=Zaza&mdp=x");
}

void TstSendingCore::address() {
    QFETCH(QString, title);
    QFETCH(QString, pseudo);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    // The server address ends with a slash and the expected address has a single one before
    // Vexlo2024, so joining the two must not double it.
    const QString address =
        panel::sendingAddress(QStringLiteral("http://serveur.example/"), title, pseudo, password);
    QCOMPARE(address, expected);

    // The page receives exactly the two values.
    const QUrl url(address);
    QVERIFY(url.isValid());
    const QUrlQuery query(url);
    // Parsing the address again and decoding it shows what a reader of the query gets. A value
    // escaped twice, or cut at & or #, would differ from what was typed.
    const auto items = query.queryItems(QUrl::FullyDecoded);
    // Checked before the items are read by index: a failure returns here, so items[1] is never
    // read from a shorter list.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0].first, QStringLiteral("pseudo"));
    QCOMPARE(items[0].second, pseudo);
    QCOMPARE(items[1].first, QStringLiteral("mdp"));
    QCOMPARE(items[1].second, password);
}

void TstSendingCore::backupSameDayThenNextDay() {
    QTemporaryDir dir;
    const QString results = dir.filePath(QStringLiteral("ResultatsQ22024.ini"));
    // The name carries day, month and two-digit year: 1 October 2023 gives 011023.
    QCOMPARE(panel::backupName(day(1)), QStringLiteral("ResultatsQ22024-011023.ini"));

    write(results, "[Maj]\r\nMaj=01 oct. 10:00\r\n");
    QVERIFY(panel::makeDatedBackup(dir.path(), day(1, 10)));
    write(results, "[Maj]\r\nMaj=01 oct. 18:00\r\n");
    QVERIFY(panel::makeDatedBackup(dir.path(), day(1, 18)));
    // One copy for the day, the later content.
    const QString first = dir.filePath(QStringLiteral("ResultatsQ22024-011023.ini"));
    QCOMPARE(read(first), QByteArray("[Maj]\r\nMaj=01 oct. 18:00\r\n"));

    write(results, "[Maj]\r\nMaj=02 oct. 09:00\r\n");
    QVERIFY(panel::makeDatedBackup(dir.path(), day(2, 9)));
    // The copy for 2 October goes to a file of its own, so the one for the day before still holds
    // its evening content.
    QCOMPARE(read(first), QByteArray("[Maj]\r\nMaj=01 oct. 18:00\r\n"));
    QCOMPARE(read(dir.filePath(QStringLiteral("ResultatsQ22024-021023.ini"))),
             QByteArray("[Maj]\r\nMaj=02 oct. 09:00\r\n"));
    QCOMPARE(read(results), QByteArray("[Maj]\r\nMaj=02 oct. 09:00\r\n"));
    // The results file and the two dated copies. Hidden files are counted too, so a temporary file
    // left by the copying would be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void TstSendingCore::backupThatFailsChangesNothing_data() {
    QTest::addColumn<bool>("withResults");
    // The earlier copy of the day stays as it was.
    QTest::newRow("no results file") << false;
    // A folder holds the copy's name: the copy cannot be made.
    QTest::newRow("copy cannot be written") << true;
}

// Each row blocks the copy in its own way and then compares the folder with its state before the
// call. The final count is 1 without results, the earlier copy alone, and 2 with them, the results
// file and the folder that has the copy's name.
void TstSendingCore::backupThatFailsChangesNothing() {
    QFETCH(bool, withResults);
    QTemporaryDir dir;
    const QString results = dir.filePath(QStringLiteral("ResultatsQ22024.ini"));
    const QString copy = dir.filePath(QStringLiteral("ResultatsQ22024-011023.ini"));
    const QByteArray content = "[Resultats]\r\n0100=A|||1|0|||B\r\n";
    if (withResults) {
        write(results, content);
        // A folder with this name makes it impossible to create or replace a file there, and
        // unlike removed write permissions it also stops a user with full rights.
        QVERIFY(QDir(dir.path()).mkdir(QFileInfo(copy).fileName()));
    } else {
        write(copy, "earlier copy");
    }

    // The failure has to be reported through the return value; the checks below then show that it
    // had no side effect.
    QVERIFY(!panel::makeDatedBackup(dir.path(), day(1)));

    if (withResults) {
        QCOMPARE(read(results), content);
        QVERIFY(QFileInfo(copy).isDir());
    } else {
        QVERIFY(!QFile::exists(results));
        QCOMPARE(read(copy), QByteArray("earlier copy"));
    }
    // Nothing left beside them.
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
        1 + int(withResults));
}

// Runs the slots with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TstSendingCore)
#include "tst_sending_core.moc"
