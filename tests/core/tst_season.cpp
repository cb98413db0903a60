/*
 * Checks how ChargeSaison turns a text file of tagged lines (EQU, JOU, CAL, VERSION) into the
 * tables of a Season, and how the Season looks clubs up by letter and by name. Most cases go the
 * same way: lines are encoded as Windows-1252, written to a temporary file, loaded and compared
 * with the expected tables, including the slots that must stay empty. Each case loads its own
 * Season, so none depends on another. The last case reads the shipped season instead and checks
 * that its calendar is complete and balanced.
 */
#include <QStringEncoder>
#include <QtTest>
#include <set>

#include "app/Season.h"

using app::Season;
using platform::DateValue;

namespace {

// Expected dates go through the platform's own conversion, so no raw date numbers appear in the
// cases. The default time is midnight, which is also what a match day line without a time must
// give.
DateValue at(int y, int mo, int d, int h = 0, int mi = 0) {
    return platform::toDateValue(QDateTime(QDate(y, mo, d), QTime(h, mi)));
}

// Every line gets the line end, the last one too. The encoder returns an intermediate object, so
// the cast to QByteArray has to come before the line end is added.
QByteArray ansi(const QStringList& lines, const char* eol = "\r\n") {
    QStringEncoder encoder("windows-1252");
    QByteArray bytes;
    for (const QString& line : lines) bytes += QByteArray(encoder.encode(line)) + eol;
    return bytes;
}

Season load(const QByteArray& content) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2024.txt"));
    QFile file(path);
    // A short write counts as a failure too. The empty Season returned then makes the cases that
    // expect filled tables fail, with the warning to explain it.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        qWarning("cannot write the fixture");
        return {};
    }
    // QFile buffers what is written, and ChargeSaison opens the file again by its path, so it must
    // be closed first. The folder disappears on return; the Season keeps its own values.
    file.close();
    Season season;
    app::ChargeSaison(season, path);
    return season;
}

Season load(const QStringList& lines) { return load(ansi(lines)); }

// The non-empty fixture lists, as "5:AB,CD 6:EF".
QString lists(const Season& s) {
    QStringList out;
    // The index in LiMatch is the match day itself, so it is printed as it stands. Days without
    // fixtures are skipped to keep the expected texts short.
    for (int j = 0; j < int(s.LiMatch.size()); ++j) {
        if (!s.LiMatch[j].isEmpty())
            out << QString::number(j) + QLatin1Char(':') + s.LiMatch[j].join(QLatin1Char(','));
    }
    return out.join(QLatin1Char(' '));
}

// Dates are compared exactly here, without a tolerance, because equal date texts go through the
// same conversion in both loads.
bool sameTables(const Season& a, const Season& b) {
    return a.NomEQU == b.NomEQU && a.DateJOU == b.DateJOU && a.MatchCAL == b.MatchCAL &&
           a.LiMatch == b.LiMatch && a.VersionEQU == b.VersionEQU;
}

// The same names in the same order as in the shipped file, which shippedSeason checks one by one.
// The position gives the letter: index 0 is A and 19 is T. The accents in the second and last
// names exercise the code page.
const QStringList kClubs = {"AS Corvelle",     "FC Brémont",    "US Valmoreau", "Stade Pellerac",
                            "OL Arvenac",      "SC Morvennes",  "RC Lantiers",  "AC Ostrevant",
                            "FC Kerbaluc",     "ES Tournevel",  "AS Fontbriac", "US Saint-Ivrac",
                            "Stade Sauveline", "FC Mirecombe",  "SO Vaudrelle", "AC Esterlac",
                            "RC Dunmarais",    "US Roquefaure", "FC Grandvaux", "SP Cléronde"};

QStringList clubLines() {
    QStringList lines;
    for (const QString& name : kClubs) lines << QStringLiteral("EQU|") + name;
    return lines;
}

}  // namespace

class TstSeason : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void fixtureLines_data();
    void fixtureLines();
    void fixturesBeyond380KeepTheirLists();
    void matchDayLines_data();
    void matchDayLines();
    void clubLinesUseUpIndexes();
    void nomDeLettre_data();
    void nomDeLettre();
    void indexEquipe_data();
    void indexEquipe();
    void versionLines_data();
    void versionLines();
    void mixedOrderGivesTheSameTables();
    void lineEndsAndCodePage_data();
    void lineEndsAndCodePage();
    void unreadableFileLeavesEmptyTables();
    void shippedSeason();
};

// A slot of MatchCAL reads "day|number|clubs", both numbers padded to two digits. The number
// counts the CAL lines of a run from 00, while LiMatch gathers the clubs under the day whatever
// the run.
void TstSeason::fixtureLines_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("matchCal");  // slots 1.. in order; the rest stay ""
    QTest::addColumn<QString>("lists");

    QTest::newRow("one run") << QStringList{"CAL|7|AB", "CAL|7|CD", "CAL|7|EF"}
                             << QStringList{"07|00|AB", "07|01|CD", "07|02|EF"} << "7:AB,CD,EF";
    // Day 6 in between ends the run, so GH is 00 again and not 02. The list of day 5 still holds
    // all four fixtures in file order.
    QTest::newRow("split runs number again from 00")
        << QStringList{"CAL|5|AB", "CAL|5|CD", "CAL|6|EF", "CAL|5|GH", "CAL|5|IJ"}
        << QStringList{"05|00|AB", "05|01|CD", "06|00|EF", "05|00|GH", "05|01|IJ"}
        << "5:AB,CD,GH,IJ 6:EF";
    // Runs are told apart by the text of the day field, not its value: "7" after "07" restarts at
    // 00 although both are padded to 07 and share list 7.
    QTest::newRow("7 after 07 starts a new count")
        << QStringList{"CAL|07|AB", "CAL|07|DE", "CAL|7|CK"}
        << QStringList{"07|00|AB", "07|01|DE", "07|00|CK"} << "7:AB,DE,CK";
    QTest::newRow("blank before the day is another text")
        << QStringList{"CAL| 4|AB", "CAL|4|CD"} << QStringList{"04|00|AB", "04|00|CD"} << "4:AB,CD";
    // The incomplete line uses up slot 2 and number 01, so CD lands in slot 3 with number 02.
    // Skipping such lines would shift all later slots.
    QTest::newRow("tag alone takes a number")
        << QStringList{"CAL|3|AB", "CAL", "CAL|3|CD"} << QStringList{"03|00|AB", "", "03|02|CD"}
        << "3:AB,CD";
    QTest::newRow("no clubs field") << QStringList{"CAL|3|AB", "CAL|3", "CAL|3|CD"}
                                    << QStringList{"03|00|AB", "", "03|02|CD"} << "3:AB,CD";
    // An empty day is a text of its own: it breaks the run, so CD starts at 00 again. Its slot is
    // still filled, with nothing before the first bar, but EF joins no list.
    QTest::newRow("empty day field") << QStringList{"CAL|3|AB", "CAL||EF", "CAL|3|CD"}
                                     << QStringList{"03|00|AB", "|00|EF", "03|00|CD"} << "3:AB,CD";
    // A day that is no number is kept as text in the slot and gets no list. JOU lines differ here:
    // there "x" counts as slot 0.
    QTest::newRow("day that is no number")
        << QStringList{"CAL|x|AB", "CAL|x|CD"} << QStringList{"x|00|AB", "x|01|CD"} << "";
    QTest::newRow("fractions round halves to even")
        << QStringList{"CAL|2.5|AB", "CAL|3.5|CD"} << QStringList{"02|00|AB", "04|00|CD"}
        << "2:AB 4:CD";
    // The range limits the lists only. Days 40 and -1 still fill their MatchCAL slots, the latter
    // padded as "-01".
    QTest::newRow("days outside 0..39 get no list")
        << QStringList{"CAL|0|AB", "CAL|39|CD", "CAL|40|EF", "CAL|-1|GH"}
        << QStringList{"00|00|AB", "39|00|CD", "40|00|EF", "-01|00|GH"} << "0:AB 39:CD";
    // A tag matches when the line begins with CAL in capitals, so CALENDRIER counts and its extra
    // field is ignored. The lower-case line takes no number: EF follows as 01.
    QTest::newRow("longer tag, more fields, lower case")
        << QStringList{"CALENDRIER|4|AB|extra", "cal|4|CD", "CAL|4|EF"}
        << QStringList{"04|00|AB", "04|01|EF"} << "4:AB,EF";
}

void TstSeason::fixtureLines() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, matchCal);
    QFETCH(QString, lists);
    const Season s = load(lines);
    // Checks the whole table, so a text in slot 0 or after the last expected one fails as well.
    for (int k = 0; k < int(s.MatchCAL.size()); ++k) {
        const QString expected = (k >= 1 && k <= matchCal.size()) ? matchCal[k - 1] : QString();
        QVERIFY2(s.MatchCAL[k] == expected,
                 qPrintable(QStringLiteral("slot %1: %2").arg(k).arg(s.MatchCAL[k])));
    }
    // The fetched variable hides the helper of the same name, hence the leading colons.
    QCOMPARE(::lists(s), lists);
}

void TstSeason::fixturesBeyond380KeepTheirLists() {
    QStringList lines;
    // 380 is a full season, 20 clubs times 19 opponents; two lines more go past it. They find no
    // slot in MatchCAL but still join the list of day 1.
    for (int i = 0; i < 382; ++i) lines << QStringLiteral("CAL|1|AB");
    const Season s = load(lines);
    QCOMPARE(s.MatchCAL[0], QString());
    QCOMPARE(s.MatchCAL[1], QStringLiteral("01|00|AB"));
    // Slot 380 has number 379 because slots count from 1 and numbers from 0. The padding to two
    // digits is a minimum, so three digits are not cut.
    QCOMPARE(s.MatchCAL[380], QStringLiteral("01|379|AB"));
    QCOMPARE(s.LiMatch[1].size(), 382);
}

void TstSeason::matchDayLines_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("slot");  // -1: no slot set
    QTest::addColumn<double>("date");

    QTest::newRow("date and time")
        << QStringList{"JOU|3|29/07/2023 20:45"} << 3 << at(2023, 7, 29, 20, 45);
    QTest::newRow("date only") << QStringList{"JOU|38|25/05/2024"} << 38 << at(2024, 5, 25);
    QTest::newRow("text that is no date") << QStringList{"JOU|3|pas une date"} << -1 << 0.0;
    QTest::newRow("impossible date") << QStringList{"JOU|3|31/02/2024"} << -1 << 0.0;
    // Without a valid date nothing is stored, and the slot keeps the 0.0 that stands for no date.
    QTest::newRow("no date field") << QStringList{"JOU|3"} << -1 << 0.0;
    QTest::newRow("no field at all") << QStringList{"JOU"} << -1 << 0.0;
    // Halves round to the even neighbour, as in the CAL lines: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("2.5 is day 2") << QStringList{"JOU|2.5|29/07/2023"} << 2 << at(2023, 7, 29);
    QTest::newRow("3.5 is day 4") << QStringList{"JOU|3.5|29/07/2023"} << 4 << at(2023, 7, 29);
    QTest::newRow("x is slot 0") << QStringList{"JOU|x|29/07/2023"} << 0 << at(2023, 7, 29);
    QTest::newRow("leading number") << QStringList{"JOU|12abc|29/07/2023"} << 12 << at(2023, 7, 29);
    // DateJOU ends at day 38, one short of the fixture lists, which still accept day 39.
    QTest::newRow("day 39 dropped") << QStringList{"JOU|39|29/07/2023"} << -1 << 0.0;
    QTest::newRow("negative day dropped") << QStringList{"JOU|-1|29/07/2023"} << -1 << 0.0;
    QTest::newRow("second line replaces")
        << QStringList{"JOU|5|01/09/2023 20:00", "JOU|5|02/09/2023 17:00"} << 5
        << at(2023, 9, 2, 17, 0);
    // A line that cannot be read leaves the slot alone, so the earlier date survives instead of
    // being reset to 0.0.
    QTest::newRow("bad line keeps the earlier date")
        << QStringList{"JOU|5|01/09/2023 20:00", "JOU|5|demain"} << 5 << at(2023, 9, 1, 20, 0);
    QTest::newRow("longer tag") << QStringList{"JOURNEE|6|01/09/2023"} << 6 << at(2023, 9, 1);
    QTest::newRow("lower case tag") << QStringList{"jou|6|01/09/2023"} << -1 << 0.0;
}

void TstSeason::matchDayLines() {
    QFETCH(QStringList, lines);
    QFETCH(int, slot);
    QFETCH(double, date);
    const Season s = load(lines);
    for (int j = 0; j < int(s.DateJOU.size()); ++j) {
        // A slot of -1 matches no index, so such a case requires every date to be 0.0.
        const double expected = j == slot ? date : 0.0;
        QVERIFY2(qAbs(s.DateJOU[j] - expected) < 1e-9, qPrintable(QString::number(j)));
    }
}

void TstSeason::clubLinesUseUpIndexes() {
    // A bare EQU line uses up index 1 and leaves the name empty; the lower-case line uses none.
    // Gamma therefore lands on 2, the loop fills 3 to 19, Extra takes slot 20 and Dropped finds no
    // room.
    QStringList lines{"EQU|Alpha", "EQU", "EQUIPE|Gamma", "equ|Ignored"};
    for (int i = 3; i < 20; ++i) lines << QStringLiteral("EQU|Club %1").arg(i);
    lines << "EQU|Extra"
          << "EQU|Dropped";
    const Season s = load(lines);
    QCOMPARE(s.NomEQU[0], QStringLiteral("Alpha"));
    QCOMPARE(s.NomEQU[1], QString());
    QCOMPARE(s.NomEQU[2], QStringLiteral("Gamma"));
    QCOMPARE(s.NomEQU[3], QStringLiteral("Club 3"));
    QCOMPARE(s.NomEQU[19], QStringLiteral("Club 19"));
    QCOMPARE(s.NomEQU[20], QStringLiteral("Extra"));
    QCOMPARE(s.NomDeLettre("U"), std::optional<QString>(QStringLiteral("Extra")));
    QCOMPARE(s.IndexEquipe("Extra"), 20);
    QCOMPARE(s.LettreEquipe("Extra"), QStringLiteral("U"));
    // 20 is also the answer for a name that is not found. Once slot 20 is filled, the index alone
    // does not tell Extra from an unknown club.
    QCOMPARE(s.IndexEquipe("Dropped"), 20);
    QCOMPARE(s.IndexEquipe("Club 19"), 19);
}

void TstSeason::nomDeLettre_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::newRow("A") << "A" << true << kClubs[0];
    QTest::newRow("T") << "T" << true << kClubs[19];
    // Only the first character counts, so a fixture's pair such as "CK" can be passed as it is to
    // get its home club.
    QTest::newRow("first of two letters") << "CK" << true << kClubs[2];
    // U points to the slot after the twenty clubs. It is a valid letter with an empty name, unlike
    // V or "@", which give no value at all.
    QTest::newRow("U is no club") << "U" << true << "";
    QTest::newRow("lower case") << "a" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("after U") << "V" << false << "";
    QTest::newRow("before A") << "@" << false << "";
    QTest::newRow("accented") << QString::fromUtf8("É") << false << "";
}

void TstSeason::nomDeLettre() {
    QFETCH(QString, letter);
    QFETCH(bool, found);
    QFETCH(QString, name);
    const Season s = load(clubLines());
    const std::optional<QString> result = s.NomDeLettre(letter);
    QCOMPARE(result.has_value(), found);
    // The value is read only when one is expected; the comparison above has already ended the case
    // if result is empty then.
    if (found) QCOMPARE(*result, name);
}

void TstSeason::indexEquipe_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("letter");
    QTest::newRow("first") << kClubs[0] << 0 << "A";
    QTest::newRow("accented") << QString::fromUtf8("FC Brémont") << 1 << "B";
    QTest::newRow("last") << kClubs[19] << 19 << "T";
    // Names must match exactly: capitals, accents and blanks all count. A miss gives index 20 and
    // letter U, not an error.
    QTest::newRow("other capitals") << QString::fromUtf8("FC BRÉMONT") << 20 << "U";
    QTest::newRow("without accent") << "FC Bremont" << 20 << "U";
    QTest::newRow("trailing blank") << "AS Corvelle " << 20 << "U";
    QTest::newRow("empty") << "" << 20 << "U";
}

void TstSeason::indexEquipe() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, letter);
    const Season s = load(clubLines());
    QCOMPARE(s.IndexEquipe(name), index);
    QCOMPARE(s.LettreEquipe(name), letter);
}

void TstSeason::versionLines_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("version");
    QTest::newRow("12") << QStringList{"VERSION|12"} << 12;
    QTest::newRow("x keeps the earlier value") << QStringList{"VERSION|3", "VERSION|x"} << 3;
    QTest::newRow("the last valid one counts") << QStringList{"VERSION|3", "VERSION|5"} << 5;
    // The version must fit a signed 16-bit number, -32768 to 32767. A value outside is ignored and
    // the earlier one stays.
    QTest::newRow("too large") << QStringList{"VERSION|3", "VERSION|32768"} << 3;
    QTest::newRow("lowest") << QStringList{"VERSION|-32768"} << -32768;
    QTest::newRow("leading zero") << QStringList{"VERSION|07"} << 7;
    // Stricter than the day fields: "4a" is refused as a whole, while "12abc" as a match day reads
    // as 12.
    QTest::newRow("trailing letters") << QStringList{"VERSION|3", "VERSION|4a"} << 3;
    QTest::newRow("no field") << QStringList{"VERSION"} << 0;
    // The line must begin with the full word VERSION; more letters after it do no harm, one letter
    // less does.
    QTest::newRow("longer tag") << QStringList{"VERSIONS|4"} << 4;
    QTest::newRow("shorter tag") << QStringList{"VERSIO|4"} << 0;
}

void TstSeason::versionLines() {
    QFETCH(QStringList, lines);
    QFETCH(int, version);
    QCOMPARE(int(load(lines).VersionEQU), version);
}

void TstSeason::mixedOrderGivesTheSameTables() {
    const QStringList straight{"VERSION|4",
                               "EQU|Alpha",
                               "EQU|Beta",
                               "EQU|Gamma",
                               "JOU|1|04/08/2023 20:00",
                               "JOU|2|11/08/2023 20:00",
                               "JOU|3|19/08/2023 17:00",
                               "CAL|1|AB",
                               "CAL|1|CD",
                               "CAL|2|BC",
                               "CAL|2|DA",
                               "CAL|3|AC",
                               "CAL|3|BD"};
    // The same lines, with the tags mixed and with a title, blank lines and a remark between them.
    // EQU and CAL lines keep their own order, since that gives the index and the number; JOU lines
    // may swap because each names its slot. The lines between two CAL lines of a day must not
    // break the run.
    const QStringList mixed{"Saison 2023 - 2024",
                            "CAL|1|AB",
                            "EQU|Alpha",
                            "",
                            "CAL|1|CD",
                            "JOU|3|19/08/2023 17:00",
                            "VERSION|4",
                            "CAL|2|BC",
                            "EQU|Beta",
                            "# commentaire",
                            "CAL|2|DA",
                            "JOU|1|04/08/2023 20:00",
                            "   ",
                            "CAL|3|AC",
                            "EQU|Gamma",
                            "CAL|3|BD",
                            "JOU|2|11/08/2023 20:00"};
    const Season a = load(straight);
    const Season b = load(mixed);
    // Two empty seasons would also be equal, so two known values are checked first.
    QCOMPARE(a.MatchCAL[6], QStringLiteral("03|01|BD"));
    QCOMPARE(a.NomEQU[2], QStringLiteral("Gamma"));
    QVERIFY(sameTables(a, b));
}

void TstSeason::lineEndsAndCodePage_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("third");  // the third club's name as read
    // Builds the file from raw bytes instead of through ansi(), so the expected bytes do not
    // depend on the encoder. Only the third club and the line end vary.
    const auto file = [](const QByteArray& third, const char* eol) {
        const QByteArray body[] = {"EQU|AS Corvelle",        "EQU|FC Br\xe9mont", "EQU|" + third,
                                   "JOU|1|04/08/2023 20:00", "CAL|1|AB",          "VERSION|3"};
        QByteArray out;
        for (const QByteArray& line : body) out += line + eol;
        return out;
    };
    const QString coeur = QString::fromUtf8("FC Cœur");
    QTest::newRow("LF") << file("FC C\x9cur", "\n") << coeur;
    QTest::newRow("CR LF") << file("FC C\x9cur", "\r\n") << coeur;
    // Cutting the final CR LF makes VERSION|3 end with the file, and the version must still be
    // read as 3.
    QTest::newRow("last line unterminated") << file("FC C\x9cur", "\r\n").chopped(2) << coeur;
    // Bytes 0x80..0x9F are no Latin-1 controls: ’ œ € read as Windows shows them.
    QTest::newRow("quote, oe and euro sign") << file(
                                                    "Union d\x92"
                                                    "Arvenac \x9c \x80",
                                                    "\r\n")
                                             << QString::fromUtf8("Union d’Arvenac œ €");
}

void TstSeason::lineEndsAndCodePage() {
    QFETCH(QByteArray, content);
    QFETCH(QString, third);
    const Season s = load(content);
    QCOMPARE(s.NomEQU[1], QString::fromUtf8("FC Brémont"));
    QCOMPARE(s.NomEQU[2], third);
    QCOMPARE(s.MatchCAL[1], QStringLiteral("01|00|AB"));
    QCOMPARE(s.LiMatch[1], QStringList{"AB"});
    QVERIFY(qAbs(s.DateJOU[1] - at(2023, 8, 4, 20, 0)) < 1e-9);
    QCOMPARE(int(s.VersionEQU), 3);
}

void TstSeason::unreadableFileLeavesEmptyTables() {
    QTemporaryDir dir;
    const Season empty;
    Season s;
    // A leftover name shows that loading clears the tables even when the file cannot be read,
    // rather than leaving the old season in place.
    s.NomEQU[0] = QStringLiteral("stale");
    app::ChargeSaison(s, dir.path());  // a folder where the file should be
    QVERIFY(sameTables(s, empty));
    app::ChargeSaison(s, dir.filePath(QStringLiteral("absent.txt")));
    QVERIFY(sameTables(s, empty));
}

void TstSeason::shippedSeason() {
    const QString path = QStringLiteral(CHAMPIONNAT_SOURCE_DIR "/data/2024.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    // Equal counts mean that no line ends in a bare LF.
    QCOMPARE(raw.count('\n'), raw.count("\r\n"));
    QVERIFY(raw.endsWith("\r\n"));
    QVERIFY(raw.contains("Br\xe9mont"));  // Windows-1252, not UTF-8

    Season s;
    app::ChargeSaison(s, path);
    for (int i = 0; i < 20; ++i) QCOMPARE(s.NomEQU[i], kClubs[i]);
    QCOMPARE(s.NomEQU[20], QString());
    QCOMPARE(int(s.VersionEQU), 1);

    QCOMPARE(s.DateJOU[0], 0.0);
    QVERIFY(qAbs(s.DateJOU[1] - at(2023, 8, 11, 20, 0)) < 1e-9);
    // Starts at 2 because day 1 is compared with day 0, which has no date, nowhere else than in
    // the check above.
    for (int j = 2; j <= 38; ++j)
        QVERIFY2(s.DateJOU[j] > s.DateJOU[j - 1], qPrintable(QString::number(j)));
    const QDate last = platform::fromDateValue(s.DateJOU[38]).date();
    QCOMPARE(last.year(), 2024);
    QCOMPARE(last.month(), 5);
    bool winterBreak = false;
    // Stops at 37 because each step looks at the next day too. One pair of neighbouring match days
    // must span both 25 December and 1 January and lie at least 18 days apart.
    for (int j = 1; j < 38; ++j) {
        if (s.DateJOU[j] < at(2023, 12, 25) && s.DateJOU[j + 1] > at(2024, 1, 1) &&
            s.DateJOU[j + 1] - s.DateJOU[j] >= 18)
            winterBreak = true;
    }
    QVERIFY(winterBreak);

    QVERIFY(s.LiMatch[0].isEmpty());
    QVERIFY(s.LiMatch[39].isEmpty());
    QCOMPARE(s.MatchCAL[0], QString());
    std::set<QString> pairs;
    for (int j = 1; j <= 38; ++j) {
        // Ends the case on a wrong size, so the ten reads below stay within the list.
        QCOMPARE(s.LiMatch[j].size(), 10);
        QSet<QChar> playing;
        for (int i = 0; i < 10; ++i) {
            const QString& pair = s.LiMatch[j][i];
            QCOMPARE(pair.size(), 2);
            QVERIFY(pair[0] >= QLatin1Char('A') && pair[0] <= QLatin1Char('T'));
            QVERIFY(pair[1] >= QLatin1Char('A') && pair[1] <= QLatin1Char('T'));
            playing << pair[0] << pair[1];
            pairs.insert(pair);
            // Ten fixtures a day fill the slots without gaps from 1: day 1 takes 1 to 10, day 2
            // begins at 11, and the last fixture of day 38 is slot 380.
            QCOMPARE(s.MatchCAL[10 * (j - 1) + i + 1], QStringLiteral("%1|%2|%3")
                                                           .arg(j, 2, 10, QLatin1Char('0'))
                                                           .arg(i, 2, 10, QLatin1Char('0'))
                                                           .arg(pair));
            if (j <= 19) {
                // The second half mirrors the first: the fixture at the same position nineteen
                // days later has home and away swapped, so AB on day 1 returns as BA on day 20.
                const QString back = s.LiMatch[j + 19][i];
                QCOMPARE(back, QString(pair[1]) + pair[0]);
            }
        }
        QCOMPARE(playing.size(), 20);  // every club once on the match day
    }
    // 380 is 20 times 19. No club meets itself, since twenty different letters are needed each
    // day, so 380 distinct pairs are all there can be.
    QCOMPARE(int(pairs.size()), 380);  // every ordered pair once

    // No club plays three home or three away matches in a row.
    for (int c = 0; c < 20; ++c) {
        const QChar letter(u'A' + c);
        QString pattern;
        for (int j = 1; j <= 38; ++j) {
            // Adds one letter a day, H or A, so the pattern lists the club's matches in order of
            // match day. Its length of 38 confirms that no day is missing or doubled before the
            // runs of three are looked for.
            for (const QString& pair : s.LiMatch[j]) {
                if (pair[0] == letter) pattern += QLatin1Char('H');
                if (pair[1] == letter) pattern += QLatin1Char('A');
            }
        }
        QCOMPARE(pattern.size(), 38);
        QVERIFY2(!pattern.contains(QLatin1String("HHH")) && !pattern.contains(QLatin1String("AAA")),
                 qPrintable(QString(letter) + QLatin1Char(' ') + pattern));
    }
}

QTEST_GUILESS_MAIN(TstSeason)
#include "tst_season.moc"
