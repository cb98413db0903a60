// The season's records and the cards report, over results files made for
// each case and the season the program ships with (match day 1 on 11/08/2023).
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Season.h"
#include "app/Storage.h"
#include "standings/RecordsCore.h"

namespace {

// Dates of match days 1 and 2 in the shipped season, written as the records print them. The first
// two digits of a result key are the match day, so 0100 is dated Day1 and 0200 Day2. A change of
// these dates in the data file must be repeated here.
const QString Day1 = QStringLiteral("11/08/2023");
const QString Day2 = QStringLiteral("19/08/2023");

// One case's world: the shipped season and a temporary folder with its own results file.
// QTemporaryDir deletes the folder when it is destroyed, so a Folder must outlive the reads made
// through its storage().
struct Folder {
    QTemporaryDir dir;
    app::Season season;
    Folder(const QByteArray& results) {
        app::ChargeSaison(season, QStringLiteral(CHAMPIONNAT_SOURCE_DIR "/data/2024.txt"));
        QFile f(dir.filePath(QStringLiteral("ResultatsQ22024.ini")));
        // The section header is added here; the given lines must bring their own line ends. The
        // file is closed when f goes out of scope, so the text is on disk before storage() is
        // used.
        if (f.open(QIODevice::WriteOnly)) f.write("[Resultats]\r\n" + results);
    }
    app::Storage storage() const { return app::Storage(dir.path()); }
    // Letters index the club table from 'A' = 0, so 'T' is the twentieth club.
    QString name(char letter) const { return season.NomEQU[size_t(letter - 'A')]; }
    QString everyName() const {
        // Only the first twenty entries are clubs. The table has one more slot, empty in the
        // shipped season, which would leave a trailing blank in the joined text.
        QStringList names(season.NomEQU.begin(), season.NomEQU.begin() + 20);
        return names.join(u' ');
    }
};

}  // namespace

class TstRecordsCore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void records_data();
    void records();
    void cards_data();
    void cards();
};

// A result is "day and match=home|red|yellow|score|score|yellow|red|away", eight fields, with the
// card fields mirrored around the scores. The index picks the text: 0 most goals in a match, 1
// biggest difference, 2 most cards, 3 most goals in a day, 4 unbeaten runs, 5 winless runs.
void TstRecordsCore::records_data() {
    // Results, then the record index and its text; names by letter as {A}.
    QTest::addColumn<QByteArray>("results");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    for (int k = 0; k < 4; ++k)
        QTest::addRow("no result, record %d empty", k) << QByteArray() << k << QString();
    // With no match counted, all clubs tie on a run of no length, and the number is left out of
    // the text. That is why two blanks stand before "matches".
    QTest::newRow("no result, every club unbeaten")
        << QByteArray() << 4 << QStringLiteral("{all}:  matches.");
    QTest::newRow("no result, every club winless")
        << QByteArray() << 5 << QStringLiteral("{all}:  matches.");

    // Both matches have 3 goals, so the first stays for index 0, while the differences of 1 and 3
    // make the second win index 1.
    const QByteArray equal = "0100=A|||2|1|||B\r\n0101=C|||3|0|||D\r\n";
    QTest::newRow("equal goals: the first key keeps it")
        << equal << 0 << QStringLiteral("{A}-{B} le %1: 3 (2 à 1)").arg(Day1);
    QTest::newRow("the biggest difference")
        << equal << 1 << QStringLiteral("{C}-{D} le %1: 3 à 0").arg(Day1);
    QTest::newRow("equal differences: the first key keeps it")
        << QByteArray("0100=A|||2|0|||B\r\n0200=C|||3|1|||D\r\n") << 1
        << QStringLiteral("{A}-{B} le %1: 2 à 0").arg(Day1);
    // Day 1 has 2 + 1 = 3 goals and day 2 has 3 + 1 = 4, so the sum over a day decides and not its
    // best match.
    QTest::newRow("most goals in a day")
        << QByteArray("0100=A|||2|1|||B\r\n0200=C|||3|0|||D\r\n0201=E|||1|0|||F\r\n") << 3
        << QStringLiteral("Le %1: 4 buts marqués").arg(Day2);
    QTest::newRow("a day of equal goals keeps the first")
        << QByteArray("0100=A|||2|1|||B\r\n0200=C|||3|0|||D\r\n") << 3
        << QStringLiteral("Le %1: 3 buts marqués").arg(Day1);
    // Two reds weigh 6 against 3 + 1 = 4 yellows. The text still gives the plain numbers of cards,
    // not the weight.
    QTest::newRow("most cards, reds count three")
        << QByteArray("0100=A|0|3|1|0|1|0|B\r\n0101=C|1|0|0|0|0|1|D\r\n") << 2
        << QStringLiteral("{C}-{D} le %1: \r\n2 Carton(s) Rouge(s) et 0 Carton(s) jaune(s).")
               .arg(Day1);
    QTest::newRow("equal card weights: the first key keeps it")
        << QByteArray("0100=A|1|0|1|0|0|0|B\r\n0101=C|0|2|0|0|1|0|D\r\n") << 2
        << QStringLiteral("{A}-{B} le %1: \r\n1 Carton(s) Rouge(s) et 0 Carton(s) jaune(s).")
               .arg(Day1);
    QTest::newRow("a card field of a number and letters")
        << QByteArray("0100=A||2x|0|0|||B\r\n") << 2
        << QStringLiteral("{A}-{B} le %1: \r\n0 Carton(s) Rouge(s) et 2 Carton(s) jaune(s).")
               .arg(Day1);

    QTest::newRow("both scores \"-\": a draw for the unbeaten runs")
        << QByteArray("0100=A|||-|-|||B\r\n") << 4 << QStringLiteral("{A} {B}: 1 matches.");
    QTest::newRow("both scores \"-\": a draw for the winless runs")
        << QByteArray("0100=A|||-|-|||B\r\n") << 5 << QStringLiteral("{A} {B}: 1 matches.");
    QTest::newRow("both scores \"-\": no goals")
        << QByteArray("0100=A|||-|-|||B\r\n") << 0 << QString();
    QTest::newRow("both scores empty change no run")
        << QByteArray("0100=A|||||||B\r\n") << 4 << QStringLiteral("{all}:  matches.");
    // The missing away score counts as less than 2, and the goals record prints it as an empty
    // text, "(2 à )".
    QTest::newRow("a one-sided score is a home win")
        << QByteArray("0100=A|||2||||B\r\n") << 4 << QStringLiteral("{A}: 1 matches.");
    QTest::newRow("a one-sided score: the loser's winless run")
        << QByteArray("0100=A|||2||||B\r\n") << 5 << QStringLiteral("{B}: 1 matches.");
    QTest::newRow("a one-sided score counts its goals")
        << QByteArray("0100=A|||2||||B\r\n") << 0
        << QStringLiteral("{A}-{B} le %1: 2 (2 à )").arg(Day1);
    // A wins, draws, loses to D and then wins again. Its earlier run of 2 is not reported: the
    // text shows the runs still going on, which are 1 for A, C and D.
    QTest::newRow("runs follow key order, a loss ends one")
        << QByteArray(
               "0100=A|||1|0|||B\r\n0200=A|||1|1|||C\r\n0300=D|||2|0|||A\r\n"
               "0400=A|||3|0|||E\r\n")
        << 4 << QStringLiteral("{A} {C} {D}: 1 matches.");
    // A's two losses are wiped out by its win over D, and B and C won their matches, so D alone
    // has a winless run.
    QTest::newRow("a win ends the winless run")
        << QByteArray("0100=A|||0|1|||B\r\n0200=A|||0|1|||C\r\n0300=A|||1|0|||D\r\n") << 5
        << QStringLiteral("{D}: 1 matches.");
    QTest::newRow("a record of seven fields is none")
        << QByteArray("0100=A|||5|0||B\r\n") << 0 << QString();
}

void TstRecordsCore::records() {
    QFETCH(QByteArray, results);
    QFETCH(int, index);
    QFETCH(QString, expected);
    Folder f(results);
    QString want = expected;
    // The placeholders are replaced here and not in the data rows, because the club names are
    // known only once the season is loaded.
    want.replace(QStringLiteral("{all}"), f.everyName());
    for (char c = 'A'; c <= 'T'; ++c)
        want.replace(QStringLiteral("{%1}").arg(QLatin1Char(c)), f.name(c));
    QCOMPARE(standings::seasonRecords(f.season, f.storage())[size_t(index)], want);
}

void TstRecordsCore::cards_data() {
    QTest::addColumn<QByteArray>("results");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no result") << QByteArray() << QStringLiteral("Cumul CJ 0\r\nCumul CR 0");
    // Day 1 has 2 + 1 + 2 = 5 yellows ("2x" reads as 2) and 1 + 1 = 2 reds. On day 12, "x" and the
    // empty fields count as 0, which leaves 3 yellows. Day 2 has no card and gets no line.
    QTest::newRow("a day without cards has no line")
        << QByteArray(
               "0100=A|1|2|1|0|1|0|B\r\n0101=C|0|0|1|0|2x|1|D\r\n0200=A|||1|0|||B\r\n"
               "1201=C||x|1|0|3||D\r\n")
        << QStringLiteral("Jour 01: Cj:5. CR:2\r\nJour 12: Cj:3. CR:0\r\nCumul CJ 8\r\nCumul CR 2");
    QTest::newRow("a day of red cards only")
        << QByteArray("0300=A|1|0|1|0|0|0|B\r\n")
        << QStringLiteral("Jour 03: Cj:0. CR:1\r\nCumul CJ 0\r\nCumul CR 1");
    // Key 3809 is the tenth match of day 38, the top end of the days the report has to cover.
    QTest::newRow("the last match day")
        << QByteArray("3809=C|0|2|0|0|0|0|D\r\n")
        << QStringLiteral("Jour 38: Cj:2. CR:0\r\nCumul CJ 2\r\nCumul CR 0");
    QTest::newRow("a record of seven fields is none")
        << QByteArray("0100=A|1|2|1|0|1|B\r\n") << QStringLiteral("Cumul CJ 0\r\nCumul CR 0");
}

void TstRecordsCore::cards() {
    QFETCH(QByteArray, results);
    QFETCH(QString, expected);
    // The report needs the storage alone; the season loaded by Folder plays no part in it.
    Folder f(results);
    QCOMPARE(standings::cardsReport(f.storage()), expected);
}

QTEST_MAIN(TstRecordsCore)
#include "tst_records_core.moc"
